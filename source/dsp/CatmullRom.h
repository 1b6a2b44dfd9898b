#pragma once

namespace quillmoor
{

/** Reads the Catmull-Rom spline through four neighbouring samples, at `t` (0 to 1) of the way from x1 to x2. */
inline float catmullRom (float x0, float x1, float x2, float x3, float t) noexcept
{
    const auto c1 = 0.5f * (x2 - x0);
    const auto c2 = x0 - 2.5f * x1 + 2.0f * x2 - 0.5f * x3;
    const auto c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
    return ((c3 * t + c2) * t + c1) * t + x1;
}

} // namespace quillmoor
