#pragma once

#include "dsp/DelayRing.h"

namespace quillmoor
{

/** One stage of the diffuser: a delay of up to a second, read between samples, with a feedback and a
    feed-forward path of opposite sign. Delay time (in seconds) and coefficient may change with every sample.
*/
struct ModulatedAllpassLine : DelayRing
{
    /** Returns false if the line is left without a ring. */
    bool prepare (float newSampleRate) noexcept;

    /** Silences the line; the write position stays. */
    void reset() noexcept;

    /** The output may be the input buffer. A line without a ring leaves the output as it is. */
    void process (const float* input, const float* delaySeconds, const float* coefficient, float* output,
                  int n) noexcept;

    // The feedback is the previous sample's read, so the line is not flat: this tilt is the sound of Resonance.
    float lastDelayed = 0.0f;

private:
    struct Reads;

    Reads locateReads (const float* delaySeconds, int n) const noexcept;
    void processSpan (const float* input, const int* index, const float* fraction, const float* coefficient,
                      float* output, int n) noexcept;
    void processSamples (const float* input, const float* delaySeconds, const float* coefficient, float* output,
                         int n) noexcept;
};

} // namespace quillmoor
