#include "dsp/DelayRing.h"

#include <algorithm>

namespace quillmoor
{

bool DelayRing::allocate (float newSampleRate) noexcept
{
    // Read positions are floats, which count whole samples only this far.
    constexpr auto longestRing = 16777216.0f;

    const auto length = newSampleRate * maxDelaySeconds;
    const auto usable = length >= 1.0f && length < longestRing;

    sampleRate = newSampleRate;
    maxDelaySamples = usable ? (int) length : 0;
    writeIndex = 0;
    buffer.release();
    size = usable && buffer.allocate (maxDelaySamples + 2) ? maxDelaySamples + 2 : 0;

    clear();
    return size > 0;
}

void DelayRing::clear() noexcept
{
    std::fill_n (buffer.data(), size, 0.0f);
}

} // namespace quillmoor
