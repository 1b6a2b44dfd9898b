#pragma once

#include "dsp/SineTable.h"

namespace quillmoor
{

/** A sine from -1 to 1 whose frequency, in hertz, may change with every sample and may be negative.
    After reset() the next block starts at phase 0.
*/
struct TableLfo
{
    void prepare (float sampleRate) noexcept;
    void reset() noexcept;
    void process (const float* frequency, float* output, int n) noexcept;

    /** From 0 up to, but never reaching, 1. */
    float phase = 0.0f;
    float phaseIncrement = 1.0f / 44100.0f;

    /** The sample of the next block at which the phase restarts, or -1. */
    int resetAt = -1;

    SineTable table;
};

} // namespace quillmoor
