#include "dsp/TableLfo.h"

#include "dsp/MathConstants.h"

#include <algorithm>
#include <limits>

namespace quillmoor
{
namespace
{
constexpr float lastPhase = 1.0f - std::numeric_limits<float>::epsilon() / 2.0f;

float wrapPhase (float phase) noexcept
{
    if (phase >= 0.0f && phase < 1.0f)
        return phase;

    // Just below 0, adding 1 rounds to exactly 1, which lies past the table.
    return std::clamp (phase < 0.0f ? phase + 1.0f : phase - 1.0f, 0.0f, lastPhase);
}
} // namespace

void TableLfo::prepare (float sampleRate) noexcept
{
    phaseIncrement = 1.0f / sampleRate;
}

void TableLfo::reset() noexcept
{
    resetAt = 0;
}

void TableLfo::process (const float* frequency, float* output, int n) noexcept
{
    // A local copy stays in a register; the field would be reloaded after every write to the output.
    auto now = phase;

    for (int i = 0; i < n; ++i)
    {
        if (i == resetAt)
        {
            now = 0.0f;
            resetAt = -1;
        }

        const auto position = (float) ((double) now * twoPi) * SineTable::indexScale;
        const auto k = (int) position;

        output[i] = (table.sinTable[k + 1] - table.sinTable[k]) * (position - (float) k) + table.sinTable[k];
        now = wrapPhase (frequency[i] * phaseIncrement + now);
    }

    phase = now;
}

} // namespace quillmoor
