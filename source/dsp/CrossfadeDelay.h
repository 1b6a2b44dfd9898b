#pragma once

#include "dsp/DelayRing.h"

namespace quillmoor
{

/** A delay of up to a second whose time can change without clicks or pitch glides. Three heads take
    turns, five times a second: one fades in, one fades out, and the silent one picks up the new time.
    A time of d samples is heard floor (d) + 1 samples late; negative times count as 0.
*/
struct CrossfadeDelay : DelayRing
{
    static constexpr int numHeads = 3;

    /** Returns false if the line is left without a ring. */
    bool prepare (float newSampleRate) noexcept;

    /** Silences the line; all heads take the first delay time of the next block. */
    void reset() noexcept;

    /** The output may be the input buffer. A line without a ring leaves the output as it is. */
    void process (const float* input, const float* delaySeconds, float* output, int n) noexcept;

    float headIncrement = 0.0f;
    bool captureDelays = true;

    /** From 0 to 3: silent, fading in, fading out. */
    float headPhase[numHeads] = {};

    /** In seconds. */
    float headDelay[numHeads] = {};

private:
    int processUntilPickUp (const float* input, float* output, int n) noexcept;
};

} // namespace quillmoor
