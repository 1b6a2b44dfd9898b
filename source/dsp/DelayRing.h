#pragma once

#include "dsp/FloatBuffer.h"

namespace quillmoor
{

/** The memory of a delay line: one second of samples and two more, written in a circle.
    Until allocate() has succeeded there is no buffer and `size` is 0.
*/
struct DelayRing
{
    /** Makes a silent ring for a rate in hertz. Returns false if the rate is unusable or memory is short. */
    bool allocate (float newSampleRate) noexcept;

    /** Silences the ring; the write position stays. */
    void clear() noexcept;

    /** Converts seconds to samples, held between 0 and `maxDelaySamples`. */
    float toSamples (float seconds) const noexcept
    {
        const auto samples = seconds * sampleRate;
        const auto longest = (float) maxDelaySamples;
        const auto notNegative = samples > 0.0f ? samples : 0.0f;
        return notNegative < longest ? notNegative : longest;
    }

    /** Brings an index that is less than one turn outside the ring back into it. */
    int wrap (int index) const noexcept { return index >= size ? index - size : (index < 0 ? index + size : index); }

    FloatBuffer buffer;
    int size = 0;
    int writeIndex = 0;
    float sampleRate = 0.0f;
    int maxDelaySamples = 0;
    float maxDelaySeconds = 1.0f;
};

} // namespace quillmoor
