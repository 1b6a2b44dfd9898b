#pragma once

#include <cstdint>

namespace quillmoor
{

/** Uniform random numbers without a lock. Every source starts at its own place in a cycle of 2^64,
    so no two run the same sequence.
*/
class RandomSource
{
public:
    RandomSource() noexcept;

    /** One of 32768 even steps from 0 to 1, both included. */
    float next() noexcept;

private:
    std::uint64_t state;
};

} // namespace quillmoor
