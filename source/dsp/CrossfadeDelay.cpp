#include "dsp/CrossfadeDelay.h"

#include <algorithm>

namespace quillmoor
{
namespace
{
constexpr float cycleLength = 3.0f;
constexpr float phasePerSecond = 15.0f;

float window (float phase) noexcept
{
    if (phase >= 2.0f)
        return cycleLength - phase;

    return phase >= 1.0f ? phase - 1.0f : 0.0f;
}
} // namespace

bool CrossfadeDelay::prepare (float newSampleRate) noexcept
{
    const auto allocated = allocate (newSampleRate);
    headIncrement = allocated ? phasePerSecond / sampleRate : 0.0f;
    reset();
    return allocated;
}

void CrossfadeDelay::reset() noexcept
{
    for (int h = 0; h < numHeads; ++h)
    {
        headPhase[h] = (float) (numHeads - 1 - h);
        headDelay[h] = 0.0f;
    }

    captureDelays = true;
    writeIndex = 0;
    clear();
}

void CrossfadeDelay::process (const float* input, const float* delaySeconds, float* output, int n) noexcept
{
    if (size == 0 || n < 1)
        return;

    if (captureDelays)
        std::fill_n (headDelay, numHeads, delaySeconds[0]);

    captureDelays = false;

    for (int done = 0; done < n;)
    {
        done += processUntilPickUp (input + done, output + done, n - done);

        for (int h = 0; h < numHeads; ++h)
        {
            if (headPhase[h] >= cycleLength)
            {
                headPhase[h] -= cycleLength;
                headDelay[h] = delaySeconds[done - 1];
            }
        }
    }
}

/** Runs until a head ends its cycle, a position reaches the end of the ring or `n` samples are done,
    and returns how many were.
*/
int CrossfadeDelay::processUntilPickUp (const float* input, float* output, int n) noexcept
{
    float* const written = buffer + writeIndex;
    const float* read[numHeads];
    float phase[numHeads];

    n = std::min (n, size - writeIndex);

    // The heads count in whole samples. A float position would round differently around the ring and click,
    // and an allpass interpolator settles on this very sample, but rings on the way for some delays.
    for (int h = 0; h < numHeads; ++h)
    {
        const auto readIndex = wrap (writeIndex - (int) toSamples (headDelay[h]) - 1);
        read[h] = buffer + readIndex;
        phase[h] = headPhase[h];
        n = std::min (n, size - readIndex);
    }

    const auto increment = headIncrement;
    auto i = 0;

    for (auto cycleEnded = false; i < n && ! cycleEnded; ++i)
    {
        written[i] = input[i];
        auto sum = 0.0f;

        for (int h = 0; h < numHeads; ++h)
        {
            sum += read[h][i] * window (phase[h]);
            phase[h] += increment;
            cycleEnded |= phase[h] >= cycleLength;
        }

        output[i] = sum;
    }

    std::copy_n (phase, numHeads, headPhase);
    writeIndex = wrap (writeIndex + i);
    return i;
}

} // namespace quillmoor
