#include "dsp/ChaosGenerator.h"

#include <algorithm>

namespace quillmoor
{

void ChaosGenerator::prepare (float sampleRate) noexcept
{
    invSampleRate = 1.0f / sampleRate;
    reset();
}

void ChaosGenerator::reset() noexcept
{
    restart = true;
}

void ChaosGenerator::process (const float* frequency, float* output, int n) noexcept
{
    if (n < 1)
        return;

    if (restart)
    {
        phase = 0.0f;
        value = random.next();
        slope = drawSlope (value, frequency[0]);
        restart = false;
    }

    // Local copies stay in registers; the fields would be reloaded after every write to the output.
    auto level = value;
    auto now = phase;

    for (int i = 0; i < n; ++i)
    {
        level += slope;
        now = invSampleRate * frequency[i] + now;

        // A falling frequency lengthens the period but keeps the slope, so the ramp can pass its target by far.
        if (level < 0.0f || level > 1.0f)
            level = std::clamp (level, 0.0f, 1.0f);

        if (now >= 1.0f)
        {
            now -= 1.0f;
            slope = drawSlope (level, frequency[i]);
        }

        output[i] = level;
    }

    value = level;
    phase = now;
}

float ChaosGenerator::drawSlope (float from, float frequency) noexcept
{
    return (random.next() - from) * frequency * amount * invSampleRate;
}

} // namespace quillmoor
