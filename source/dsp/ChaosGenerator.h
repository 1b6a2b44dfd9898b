#pragma once

#include "dsp/RandomSource.h"

namespace quillmoor
{

/** A random ramp between 0 and 1. Once per period of its frequency (in hertz) it draws a target and
    sets off towards it, at a slope that then stays fixed until the period ends.
*/
struct ChaosGenerator
{
    void prepare (float sampleRate) noexcept;
    void reset() noexcept;
    void process (const float* frequency, float* output, int n) noexcept;

    float invSampleRate = 1.0f / 44100.0f;
    float phase = 0.0f;

    /** The share of the way to the target that one period covers. */
    float amount = 1.0f;

    bool restart = false;
    float value = 0.0f;
    float slope = 0.0f;

private:
    float drawSlope (float from, float frequency) noexcept;

    RandomSource random;
};

} // namespace quillmoor
