/*
 * Compares the allpass code with results known in advance. A single line has to equal a plain
 * sample-by-sample model bit for bit, with the same input cut into random blocks. The whole
 * network is given a click, whose arrival time must be the sum of the delays it passed through.
 * Both are processed in place, with input and output in the same buffer.
 */
#include "dsp/AllpassNetwork.h"
#include "support/LiteralModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace quillmoor;
using literal::Signal;

TEST (ModulatedAllpassLine, MatchesTheLiteralLineToTheBitHoweverTheDelayMoves)
{
    // A short ring, so that every case crosses its end many times.
    constexpr float rate = 2048.0f;
    constexpr size_t length = 30000;

    std::mt19937 random (1);
    // The seed is fixed and this one generator feeds samples, delays, coefficients and block
    // lengths, so adding or moving a case changes the numbers of those after it.
    const auto upTo = [&random] (float most) { return std::uniform_real_distribution (0.0f, most) (random); };

    const std::pair<const char*, std::function<float (float)>> delaysInSamples[] = {
        { "negative", [] (float) { return -3.0f; } },
        { "under one sample", [] (float) { return 0.4f; } },
        { "whole", [] (float) { return 16.0f; } },
        { "just above whole", [] (float) { return 7.00002f; } },
        { "the longest and beyond", [] (float i) { return 2030.0f + i / 1000.0f; } },
        { "rising from zero", [] (float i) { return i / 100.0f; } },
        { "swinging fast", [] (float i) { return 60.0f + 60.0f * std::sin (i / 30.0f); } },
        { "jittering", [&] (float) { return 20.0f + upTo (4.0f); } },
        { "with rare dips", [&] (float) { return upTo (1.0f) < 0.01f ? upTo (200.0f) : 200.0f; } },
    };

    for (const auto& [name, delayAt] : delaysInSamples)
    {
        literal::Line model (rate);
        Signal samples, seconds, coefficients, expected;

        for (size_t i = 0; i < length; ++i)
        {
            samples.push_back (upTo (2.0f) - 1.0f);
            seconds.push_back (delayAt ((float) i) / rate);
            coefficients.push_back (upTo (0.55f));
            // The model has to run first, because the line later overwrites the samples with its
            // output.
            expected.push_back (model.tick (samples[i], seconds[i], coefficients[i]));
        }

        ModulatedAllpassLine line;
        line.prepare (rate);

        for (size_t start = 0, n = 0; start < length; start += n)
        {
            // Blocks hold 0 to 399 samples, so empty ones occur too; the minimum keeps the last
            // block inside the signal.
            n = std::min<size_t> (random() % 400, length - start);
            line.process (&samples[start], &seconds[start], &coefficients[start], &samples[start], (int) n);
        }

        EXPECT_TRUE (samples == expected) << name;
    }
}

TEST (ModulatedAllpassLine, LeavesTheOutputAloneWithoutARing)
{
    const auto one = 1.0f;
    auto output = 7.0f;
    // One value serves as input, delay and coefficient, since nothing may be computed before
    // prepare.
    ModulatedAllpassLine().process (&one, &one, &one, &output, 1);

    EXPECT_EQ (output, 7.0f);
}

TEST (AllpassNetwork, WithoutResonanceAClickArrivesAtTheSumsOfTheDelays)
{
    // At this rate the base delays are the primes themselves; the first 4, 8, 12 and 16 sum to 378, 1260,
    // 2724 and 4790. A modulation of -0.2 takes 100 samples from the even lines on the left, which leaves line 0
    // at 0 instead of -47, and from the odd lines on the right, which leaves line 1 at 0 instead of -21.
    constexpr float rate = 100000.0f;
    constexpr int n = 5000;

    struct Case
    {
        // The whole part of the selector counts groups of four lines and its fraction blends
        // towards the next group: 3.25 leaves 0.75 of the click at 2724, the sum of 12 lines. A
        // scale of 1 makes the delays ten times as long, 378 becoming 3780.
        float selector, scale, modulation;
        size_t leftAt, rightAt;
        float height;
    };

    // In the last case the other four lines gain the 100 samples that their neighbours lose, so
    // the sum of 1260 changes just by what the stop at 0 holds back: 47 on the left gives 1307, 21
    // on the right gives 1281.
    for (const auto& c : { Case { 1.0f, 0.0f, 0.0f, 378, 378, 1.0f }, Case { 4.0f, 0.0f, 0.0f, 4790, 4790, 1.0f },
                           Case { 3.25f, 0.0f, 0.0f, 2724, 2724, 0.75f }, Case { 1.0f, 1.0f, 0.0f, 3780, 3780, 1.0f },
                           Case { 2.0f, 0.0f, -0.2f, 1307, 1281, 1.0f } })
    {
        AllpassNetwork network;
        network.prepare (rate);

        Signal left (n), right (n);
        left[0] = right[0] = 1.0f;
        // The temporary signals live until the end of this full expression, so their pointers hold
        // for the whole call.
        network.process (left.data(), right.data(), Signal (n, c.selector).data(), Signal (n, c.scale).data(),
                         Signal (n, c.modulation).data(), Signal (n, 0.0f).data(), left.data(), right.data(), n);

        EXPECT_NEAR (left[c.leftAt], c.height, 0.001f) << c.leftAt;
        EXPECT_NEAR (right[c.rightAt], c.height, 0.001f) << c.rightAt;
    }
}
