#pragma once

#include "dsp/ModulatedAllpassLine.h"

namespace quillmoor
{

/** The diffuser: per channel sixteen lines in series, tapped after every fourth. A selector (1 to 4)
    crossfades the taps, a scale (0 to 1) stretches every delay up to tenfold, and a modulation (-1 to 1)
    moves alternate lines apart by up to 5 ms, mirrored between the channels.
*/
struct AllpassNetwork
{
    static constexpr int numLines = 16;
    static constexpr int numTaps = 4;

    /** Set `maxBlockSize` first. After false the network must not be asked to process. */
    bool prepare (float sampleRate) noexcept;

    void reset() noexcept;

    /** The right channel runs only if it has both buffers. A channel may work in place, and `n` must
        not exceed `maxBlockSize`.
    */
    void process (const float* inputLeft, const float* inputRight, const float* selector, const float* scale,
                  const float* modulation, const float* coefficient, float* outputLeft, float* outputRight,
                  int n) noexcept;

    ModulatedAllpassLine linesLeft[numLines];
    ModulatedAllpassLine linesRight[numLines];

    // In seconds. They are primes in units of 10 microseconds, so that no two lines share their echoes.
    float baseDelays[numLines] = { 0.00053f, 0.00079f, 0.00107f, 0.00139f, 0.00173f, 0.00199f, 0.00239f, 0.00271f,
                                   0.00311f, 0.00349f, 0.00383f, 0.00421f, 0.00457f, 0.00491f, 0.00541f, 0.00577f };

    FloatBuffer delayTimes[numLines];
    FloatBuffer taps[numTaps];
    int maxBlockSize = 16384;

private:
    void writeDelayTimes (const float* scale, const float* modulation, float evenSpreadSeconds, int n) noexcept;
    void runChain (ModulatedAllpassLine* lines, const float* input, const float* coefficient, int n) noexcept;
    void crossfadeTaps (const float* selector, float* output, int n) const noexcept;
};

} // namespace quillmoor
