#include "dsp/CrossfadeDelay.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillmoor;

namespace
{
constexpr int rate = 44100;

/** A line fed with a signal that swings widely from each sample to the next, so that a slip of one shows. */
struct FedLine
{
    FedLine() { line.prepare (rate); }

    static float source (int time)
    {
        return time < 0 ? 0.0f : (time % 2 == 0 ? 0.5f : -0.5f) + (float) (time % 1009) / 2018.0f;
    }

    /** Plays `n` samples and returns how far they are at worst from the source, `lateBy` samples late. */
    float play (int n, float delaySamples, int lateBy = 0)
    {
        std::vector<float> samples, delays ((size_t) n, delaySamples / rate);

        for (int i = 0; i < n; ++i)
            samples.push_back (source (now + i));

        line.process (samples.data(), delays.data(), samples.data(), n);
        auto worst = 0.0f;

        for (const auto sample : samples)
            worst = std::max (worst, std::abs (sample - source (now++ - lateBy)));

        return worst;
    }

    CrossfadeDelay line;
    int now = 0;
};

// The heads' phases are sums of floats, so their windows add up to 1 only this closely.
constexpr float windowError = 0.001f;
} // namespace

TEST (CrossfadeDelay, AFixedTimeGivesOneWholeDelayAllAroundTheRing)
{
    const std::pair<float, int> cases[] = { { -50.0f, 1 },       { 0.0f, 1 },           { 10.3f, 11 },
                                            { 10.9999f, 11 },    { 11024.999f, 11025 }, { 11025.0f, 11026 },
                                            { 44100.0f, 44101 }, { 90000.0f, 44101 } };

    for (const auto& [delay, lateBy] : cases)
        EXPECT_LT (FedLine().play (3 * rate, delay, lateBy), windowError) << delay;
}

TEST (CrossfadeDelay, ANewTimeFadesInAndLeavesNoRingingAfterAFifthOfASecond)
{
    for (const auto& [delay, lateBy] : { std::pair { 300.5f, 301 }, { 300.9999f, 301 }, { 11024.999f, 11025 } })
    {
        FedLine fed;
        fed.play (rate + 100, 21.5f);

        EXPECT_LT (fed.play (rate / 15, delay, 22), windowError) << "the old time is still heard alone";
        fed.play (rate * 2 / 15, delay);
        EXPECT_LT (fed.play (rate, delay, lateBy), windowError) << delay;
    }
}

TEST (CrossfadeDelay, AnEmptyBlockCapturesNoDelayTime)
{
    FedLine fed;
    const auto neverWritten = 0.7f;
    fed.line.process (nullptr, &neverWritten, nullptr, 0);

    EXPECT_LT (fed.play (1000, 100.5f, 101), windowError);
}

TEST (CrossfadeDelay, LeavesTheOutputAloneWithoutARing)
{
    const auto input = 1.0f, delay = 0.0f;
    auto output = 7.0f;
    CrossfadeDelay().process (&input, &delay, &output, 1);

    EXPECT_EQ (output, 7.0f);
}
