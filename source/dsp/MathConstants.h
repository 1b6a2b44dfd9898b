#pragma once

namespace quillmoor
{

constexpr double twoPi = 6.283185307179586;

} // namespace quillmoor
