/*
 * Checks the signals that move the parameters: a smoother's glide, a table oscillator's sine and a
 * random ramp generator. The two generators are played through one helper at a constant frequency,
 * with rates chosen so that a period is a whole number of samples. The expected values then follow
 * from arithmetic on sample positions.
 */
#include "dsp/ChaosGenerator.h"
#include "dsp/ParameterSmoother.h"
#include "dsp/TableLfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace quillmoor;

namespace
{
using Signal = std::vector<float>;

// Works with any source whose process takes frequencies, output and a count. With n at 0 it still
// makes the call, which the restart test relies on.
template <typename Source>
Signal run (Source& source, float frequency, size_t n)
{
    const Signal frequencies (n, frequency);
    Signal output (n);
    source.process (frequencies.data(), output.data(), (int) n);
    return output;
}
} // namespace

TEST (ParameterSmoother, GlidesUpFromZeroAndJumpsOnlyOnceAfterAReset)
{
    ParameterSmoother smoother;
    smoother.prepare (44100.0f);
    Signal output (1755);

    smoother.process (1.0f, output.data(), 1755);
    // The first step is about 1/1755 of the way, so 1755 samples make one time constant and reach
    // 1 - 1/e = 0.632.
    EXPECT_NEAR (output.front(), 0.00056974f, 1.0e-8f);
    EXPECT_NEAR (output.back(), 0.632f, 0.001f);

    smoother.reset();
    smoother.process (-3.0f, output.data(), 1755);
    EXPECT_EQ (output, Signal (1755, -3.0f));

    smoother.process (0.0f, output.data(), 1755);
    // One time constant later 1/e = 0.368 of the old value is left.
    EXPECT_NEAR (output.back(), -3.0f * 0.368f, 0.003f);
}

TEST (TableLfo, RunsASineInEitherDirectionAndRestartsAfterAReset)
{
    for (const auto direction : { 1.0f, -1.0f })
    {
        TableLfo lfo;
        lfo.prepare (1024.0f);
        // Moves the phase away from zero, as otherwise the reset would have nothing to undo.
        run (lfo, 3.0f, 77);
        lfo.reset();

        const auto output = run (lfo, direction * 8.0f, 300);
        EXPECT_EQ (output[0], 0.0f);

        // One cycle spans 2047 of the 2048 entries, which is worth up to 0.0031.
        for (size_t i = 0; i < output.size(); ++i)
            ASSERT_NEAR (output[i], direction * std::sin ((double) i * 6.283185307 / 128.0), 0.0032) << i;
    }
}

TEST (TableLfo, PhaseStaysBelowOneWhenANegativeFrequencyCrossesZero)
{
    TableLfo lfo;
    // Adding 1 to a tiny negative float can round to exactly 1.0f, so a phase wrapped that way
    // would leave its range.
    run (lfo, -1.0e-5f, 1);

    EXPECT_LT (lfo.phase, 1.0f);
    EXPECT_NEAR (run (lfo, -1.0e-5f, 1)[0], 0.0f, 0.0032f);
}

TEST (ChaosGenerator, RampsStraightTowardsAUniformTargetOncePerPeriod)
{
    constexpr size_t period = 128, periods = 4000;

    for (const auto amount : { 1.0f, 0.5f })
    {
        ChaosGenerator chaos;
        chaos.prepare (1024.0f);
        chaos.amount = amount;
        const auto output = run (chaos, 8.0f, period * periods);
        int targetsPerQuarter[4] = {};

        for (size_t end = 2 * period - 1; end < output.size(); end += period)
        {
            const auto from = output[end - period], to = output[end];
            ASSERT_NEAR (output[end - period / 2], (from + to) / 2.0f, 1.0e-4f);

            // An amount of 0.5 covers half the way to the target, so dividing the distance by the
            // amount recovers the target itself.
            const auto target = from + (to - from) / amount;
            ASSERT_NEAR (target, 0.5f, 0.5001f);
            // A target of exactly 1 would give index 4, hence the clamp.
            ++targetsPerQuarter[std::clamp ((int) (target * 4.0f), 0, 3)];
        }

        // Seven standard deviations.
        for (const auto count : targetsPerQuarter)
            EXPECT_NEAR (count, 1000, 190) << "amount " << amount;
    }
}

TEST (ChaosGenerator, StaysWithinItsRangeWhenTheFrequencyFalls)
{
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        ChaosGenerator chaos;
        chaos.prepare (1000.0f);
        // Stops 10 samples into a period of 200. The next period is 20000 samples long, so a ramp
        // that kept its old step would run far out of range.
        run (chaos, 5.0f, 10);

        const auto output = run (chaos, 0.05f, 20000);
        EXPECT_GE (*std::min_element (output.begin(), output.end()), 0.0f);
        EXPECT_LE (*std::max_element (output.begin(), output.end()), 1.0f);
    }
}

TEST (ChaosGenerator, NoTwoGeneratorsAndNoTwoRestartsRunAlike)
{
    std::set<Signal> runs;

    for (int i = 0; i < 50; ++i)
    {
        ChaosGenerator chaos;
        chaos.prepare (100.0f);
        runs.insert (run (chaos, 5.0f, 110));

        chaos.reset();
        // An empty block must not use up the pending restart.
        run (chaos, 5.0f, 0);
        ASSERT_TRUE (chaos.restart);
        runs.insert (run (chaos, 5.0f, 110));
        // 110 samples at 20 per period are five and a half periods.
        EXPECT_NEAR (chaos.phase, 0.5f, 0.001f);
    }

    EXPECT_EQ (runs.size(), 100u);
}
