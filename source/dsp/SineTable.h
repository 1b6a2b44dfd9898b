#pragma once

namespace quillmoor
{

/** One cycle of a sine in 2048 entries. An angle in radians times `indexScale` is a position in it;
    a full turn ends on the last entry, so a read never has to wrap.
*/
struct SineTable
{
    SineTable() noexcept;

    static constexpr int size = 2048;
    float sinTable[size];
    static constexpr float indexScale = 325.79016f;
};

} // namespace quillmoor
