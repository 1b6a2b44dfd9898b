/*
 * Handles one channel at a time: it works out a delay time for each line and sample, runs the
 * lines in series and blends two neighbouring taps into the output. The channels share the delay
 * and tap buffers, so the left must be finished before the right begins. Only the lines carry
 * sound from one block to the next, which is why reset() clears nothing else.
 */
#include "dsp/AllpassNetwork.h"

#include <algorithm>

namespace quillmoor
{
namespace
{
constexpr int linesPerTap = AllpassNetwork::numLines / AllpassNetwork::numTaps;
constexpr float spreadSeconds = 0.005f;
} // namespace

bool AllpassNetwork::prepare (float sampleRate) noexcept
{
    // The &= does not stop at a failure, so each allocation is tried and one failure makes the
    // result false.
    auto complete = true;

    for (int k = 0; k < numLines; ++k)
    {
        complete &= linesLeft[k].prepare (sampleRate);
        complete &= linesRight[k].prepare (sampleRate);
        complete &= delayTimes[k].allocate (maxBlockSize);
    }

    for (auto& tap : taps)
        complete &= tap.allocate (maxBlockSize);

    return complete;
}

void AllpassNetwork::reset() noexcept
{
    for (int k = 0; k < numLines; ++k)
    {
        linesLeft[k].reset();
        linesRight[k].reset();
    }
}

void AllpassNetwork::process (const float* inputLeft, const float* inputRight, const float* selector,
                              const float* scale, const float* modulation, const float* coefficient, float* outputLeft,
                              float* outputRight, int n) noexcept
{
    writeDelayTimes (scale, modulation, spreadSeconds, n);
    runChain (linesLeft, inputLeft, coefficient, n);
    crossfadeTaps (selector, outputLeft, n);

    if (inputRight == nullptr || outputRight == nullptr)
        return;

    // The negative spread mirrors the right channel. The left output is already written by now, so
    // it must not share memory with the right input.
    writeDelayTimes (scale, modulation, -spreadSeconds, n);
    runChain (linesRight, inputRight, coefficient, n);
    crossfadeTaps (selector, outputRight, n);
}

void AllpassNetwork::writeDelayTimes (const float* scale, const float* modulation, float evenSpreadSeconds,
                                      int n) noexcept
{
    for (int k = 0; k < numLines; k += 2)
    {
        float* const even = delayTimes[k];
        float* const odd = delayTimes[k + 1];
        const auto evenBase = baseDelays[k];
        const auto oddBase = baseDelays[k + 1];

        for (int i = 0; i < n; ++i)
        {
            // At scale 0.5 the stretch is 5.5. With modulation 1 and a spread of 0.005, the first
            // pair gets 0.002915 + 0.005 = 0.007915 s and 0.004345 - 0.005 = -0.000655 s; the line
            // holds the negative time at 0.
            const auto stretch = 9.0f * scale[i] + 1.0f;
            const auto spread = evenSpreadSeconds * modulation[i];
            even[i] = stretch * evenBase + spread;
            odd[i] = stretch * oddBase - spread;
        }
    }
}

void AllpassNetwork::runChain (ModulatedAllpassLine* lines, const float* input, const float* coefficient,
                               int n) noexcept
{
    // Each group of four works in its own tap buffer, where its result then stays for the crossfade.
    for (int k = 0; k < numLines; ++k)
    {
        float* const tap = taps[k / linesPerTap];
        lines[k].process (input, delayTimes[k], coefficient, tap, n);
        input = tap;
    }
}

void AllpassNetwork::crossfadeTaps (const float* selector, float* output, int n) const noexcept
{
    for (int i = 0; i < n; ++i)
    {
        // Selector 2.25 gives j = 2 and f = 0.25, so 0.75 of taps[1] and 0.25 of taps[2]. At 4 the
        // min keeps the second index at 3. Below 1 the first index would be negative, so the
        // caller must keep to the range.
        const auto j = (int) selector[i];
        const auto f = selector[i] - (float) j;
        output[i] = (1.0f - f) * taps[j - 1][i] + f * taps[std::min (j, numTaps - 1)][i];
    }
}

} // namespace quillmoor
