#include "dsp/RandomSource.h"

#include <atomic>
#include <chrono>

namespace quillmoor
{
namespace
{
/** Spreads every bit of a number over all the bits of the result; no two numbers give the same one. */
std::uint64_t scramble (std::uint64_t bits) noexcept
{
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    return bits ^ (bits >> 31);
}

std::uint64_t nextSeed() noexcept
{
    // Counted from the clock, because some hosts give each instance a process of its own.
    static std::atomic<std::uint64_t> count { scramble (
        (std::uint64_t) std::chrono::steady_clock::now().time_since_epoch().count()) };

    return scramble (count++);
}
} // namespace

RandomSource::RandomSource() noexcept : state (nextSeed()) {}

float RandomSource::next() noexcept
{
    state += 0x9e3779b97f4a7c15u;
    return (float) (int) (scramble (state) >> 49) / 32767.0f;
}

} // namespace quillmoor
