/*
 * Compares what the processor plays with a literal model, with the same sound cut into other
 * blocks, with its own input, and with limits on how far and how fast the LFOs swing. SideBySide
 * sends equal noise through processor and model; prepare and process drive a processor on its own.
 * A processor is prepared before it is expected to change the sound, and reset() follows new
 * settings where a test wants a fresh start, but is left out where it wants to hear the change
 * itself.
 */
#include "support/Noise.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

using namespace support;
using Buffer = juce::AudioBuffer<float>;

namespace
{
// Announced to the processor and the model alike, and also the longest block that SideBySide
// plays.
constexpr int maxBlock = 512;

// The layout is set before prepareToPlay, as JUCE expects of a host, so that preparation already
// sees the channel counts in use.
void prepare (Processor& processor, int inputs, int outputs, double rate, int blockSize = maxBlock)
{
    ASSERT_TRUE (processor.setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (inputs) },
                                             { juce::AudioChannelSet::canonicalChannelSet (outputs) } }));
    processor.prepareToPlay (rate, blockSize);
}

// Takes the sound by value because processBlock overwrites its buffer, so the caller keeps the
// input to compare with.
Buffer process (Processor& processor, Buffer sound)
{
    juce::MidiBuffer midi;
    processor.processBlock (sound, midi);
    return sound;
}

/** The processor and the literal model, hearing the same sound in the same uneven blocks. */
struct SideBySide
{
    // Leaves out the reset on purpose: a test that calls play() at once hears the processor just
    // as preparation left it.
    SideBySide (int inputsToUse, int outputsToUse, float rateToUse)
        : inputs (inputsToUse),
          outputs (outputsToUse),
          rate (rateToUse)
    {
        prepare (processor, inputs, outputs, rate);
    }

    void reset()
    {
        processor.reset();
        model.reset();
    }

    /** Returns the largest difference, as a share of the peak. */
    float play (float seconds)
    {
        // There is a channel for each output, so with one input and two outputs the second starts
        // out with noise that is not input.
        auto actual = noise (outputs, (int) (seconds * rate));
        auto expected = actual;
        juce::MidiBuffer midi;
        // Covers the model as well, so that tiny values are flushed to zero alike on both sides
        // and can't spoil an exact match.
        const juce::ScopedNoDenormals noDenormals;

        for (int start = 0, n = 0; start < actual.getNumSamples(); start += n)
        {
            // Draws 0 to 512 samples, so empty blocks occur too; they leave start where it is and
            // the loop draws again. The last block is cut to fit: at 57500 of 57600 samples it has
            // at most 100.
            n = std::min (random.nextInt (maxBlock + 1), actual.getNumSamples() - start);
            // Both blocks only refer to the long buffers, so the results land in actual and
            // expected without copying.
            Buffer block (actual.getArrayOfWritePointers(), outputs, start, n);
            Buffer modelBlock (expected.getArrayOfWritePointers(), outputs, start, n);

            processor.processBlock (block, midi);
            model.process (getAll (processor), modelBlock.getArrayOfWritePointers(), inputs, outputs, n);
        }

        // The result is 0 just when all samples agree. If the model were silent, the division
        // would give NaN or infinity, which fails the checks below.
        return largestDifference (actual, expected) / expected.getMagnitude (0, expected.getNumSamples());
    }

    // The order matters: model is initialised from rate, so rate has to be declared before it.
    int inputs, outputs;
    float rate;
    Processor processor;
    literal::Model model { rate, maxBlock };
    juce::Random random { 1 };
};

const Settings deepLfos = { { "Dimension", 260.0f },      { "Expansion", -70.0f },          { "Mix", 70.0f },
                            { "LFO1Frequency", 3.3f },    { "LFO1DimensionDepth", 100.0f }, { "LFO2Frequency", 5.0f },
                            { "LFO2ScaleDepth", 100.0f }, { "LFO2ExpansionDepth", -100.0f } };
} // namespace

TEST (BlockProcessing, MatchesTheLiteralModelToTheBitAcrossTheRingsWrap)
{
    struct Case
    {
        const char* name;
        int inputs, outputs;
        float rate;
        Settings settings;
    };

    // clang-format off
    const Case cases[] = {
        { "defaults",           2, 2,  44100, {} },
        { "deep LFOs",          2, 2,  48000, deepLfos },
        { "deep LFOs, mono in", 1, 2, 192000, deepLfos },
        { "shortest",           2, 2,  48000, { { "Dimension", 400.0f }, { "Scale", 0.0f }, { "Expansion", 180.0f },
                                                { "LFO2ScaleDepth", -100.0f }, { "LFO2ExpansionDepth", 60.0f } } },
        { "longest",            1, 1,  96000, { { "Dimension", 400.0f }, { "Scale", 100.0f }, { "Resonance", 100.0f },
                                                { "LFO2ScaleDepth", 100.0f }, { "PreDelay", 250.0f } } },
        { "dry waits",          1, 2,  88200, { { "Dimension", 100.0f }, { "PreDelay", -1000.0f }, { "Mix", 40.0f } } },
        { "least pre-delay",    2, 2,  44100, { { "PreDelay", 0.4f }, { "Mix", 50.0f } } },
        { "least dry delay",    1, 1,  44100, { { "PreDelay", -0.2f }, { "Mix", 0.0f } } },
    };
    // clang-format on

    for (const auto& c : cases)
    {
        SideBySide both (c.inputs, c.outputs, c.rate);
        set (both.processor, c.settings);
        // Both sides start afresh once the settings stand, so that each case tests these settings
        // and not the move towards them. The next test covers the move.
        both.reset();

        // Asks for equality, not closeness: the processor has to arrive at the very same floats as
        // the model.
        EXPECT_EQ (both.play (1.2f), 0.0f) << c.name;
    }
}

TEST (BlockProcessing, GlidesFromZeroFollowsChangesAndResetsAsTheLiteralModelDoes)
{
    SideBySide both (2, 2, 48000.0f);
    EXPECT_EQ (both.play (0.8f), 0.0f) << "before the first reset";

    set (both.processor, deepLfos);
    EXPECT_EQ (both.play (0.5f), 0.0f) << "after a change";

    // The model's interpolators have all but settled by the time their head is heard.
    for (const auto milliseconds : { 130.01f, -40.01f })
    {
        set (both.processor, { { "PreDelay", milliseconds } });
        EXPECT_LT (both.play (0.5f), 1.0e-6f) << milliseconds;
    }

    // The reset drops what is left of the glides, so after this change of PreDelay the match has
    // to be exact again.
    set (both.processor, { { "Scale", 10.0f }, { "PreDelay", 62.51f } });
    both.reset();
    EXPECT_EQ (both.play (0.5f), 0.0f) << "after a reset";
}

TEST (BlockProcessing, ABlockLongerThanAnnouncedSoundsLikeSmallBlocks)
{
    Processor small, large;

    // Both are told to expect 64 samples. One then gets 200 blocks of 50, the other a single block
    // of 10000.
    for (auto* processor : { &small, &large })
    {
        set (*processor, deepLfos);
        prepare (*processor, 2, 2, 48000.0, 64);
    }

    auto inPieces = noise (2, 10000);
    juce::MidiBuffer midi;

    for (int start = 0; start < 10000; start += 50)
    {
        Buffer block (inPieces.getArrayOfWritePointers(), 2, start, 50);
        small.processBlock (block, midi);
    }

    // Relies on noise() giving the same samples each time it is called with the same size.
    EXPECT_EQ (largestDifference (process (large, noise (2, 10000)), inPieces), 0.0f);
}

TEST (BlockProcessing, PassesTheInputThroughWhileItHasNoBuffers)
{
    const auto input = noise (2, 300);
    Processor processor;
    // Resetting has to work even before the first preparation.
    processor.reset();
    EXPECT_EQ (largestDifference (process (processor, input), input), 0.0f) << "never prepared";

    // Each pair has a block size or a rate that can't be used. 1.0e12 is positive and finite, yet
    // has to be turned down like the rest.
    for (const auto& [rate, blockSize] : { std::pair { 48000.0, 0 },
                                           { 48000.0, -1 },
                                           { 0.0, 512 },
                                           { -44100.0, 512 },
                                           { std::nan (""), 512 },
                                           { 1.0e12, 512 } })
    {
        // A good preparation comes first, and the check below shows that it took effect. Buffers
        // kept from it would be heard after the bad one.
        processor.prepareToPlay (48000.0, 512);
        processor.reset();
        EXPECT_GT (largestDifference (process (processor, input), input), 0.1f);

        processor.prepareToPlay (rate, blockSize);
        processor.reset();
        EXPECT_EQ (largestDifference (process (processor, input), input), 0.0f) << rate << ", " << blockSize;
    }
}

TEST (BlockProcessing, ChaosVariesTheRateAndDepthOfItsOwnLfoWithinLimits)
{
    // Without resonance the network only delays, so a ramp comes out lower by just the momentary delay.
    // Either LFO below moves that delay in proportion to its own signal.
    constexpr int rate = 8000, length = 30 * rate, nominalHalfCycle = rate / 10;

    // The smallest and largest values over all half cycles, as shares of the nominal ones. A
    // halfCycle of 1 means 800 samples, half of a 5 Hz cycle at 8000 Hz.
    struct Extremes
    {
        juce::Range<float> peak, halfCycle;
    };

    // Recovers the LFO from the sound. It plays a ramp wet and dry, takes their difference as the
    // delay, scales that so that the nominal swing runs from -1 to 1, and then notes the peak and
    // length of each half cycle.
    const auto measure = [] (const Settings& settings, float centreSeconds, float swingSeconds)
    {
        Processor processor;
        set (processor, { { "Resonance", 0.0f }, { "LFO1Frequency", 5.0f }, { "LFO2Frequency", 5.0f } });
        set (processor, settings);
        prepare (processor, 1, 1, rate);
        processor.reset();

        Buffer ramp (1, length);

        // Rises by 1 per sample, so a delay of 1593.6 samples lowers it by 1593.6. Centring it on
        // zero keeps the values smaller and their float rounding finer.
        for (int i = 0; i < length; ++i)
            ramp.setSample (0, i, (float) (i - length / 2));

        const auto wet = process (processor, ramp);

        // The dry path is the fair reference: it shares the slight ripple of the pre-delay's windows.
        set (processor, { { "Mix", 0.0f } });
        processor.reset();
        const auto dry = process (processor, ramp);

        std::vector<float> peaks, halfCycles;
        auto side = 0.0f, peak = 0.0f;

        // Skips the first second, in which the delays are still filling up.
        for (int i = rate, lastCrossing = 0; i < length; ++i)
        {
            // A difference of 1593.6 is a delay of 0.1992 seconds, which in the first case below
            // is the centre and gives an LFO of 0.
            const auto delay = (dry.getSample (0, i) - wet.getSample (0, i)) / rate;
            const auto lfo = (delay - centreSeconds) / swingSeconds;
            peak = std::max (peak, std::abs (lfo));

            // A new half cycle counts only once the signal is at least 0.05 past zero on the other
            // side, so ripple around zero isn't taken for crossings.
            if (std::abs (lfo) < 0.05f || lfo * side > 0.0f)
                continue;

            // The half cycle already under way when measuring begins is incomplete, so it is left
            // out.
            if (lastCrossing > rate)
            {
                peaks.push_back (peak);
                halfCycles.push_back ((float) (i - lastCrossing) / nominalHalfCycle);
            }

            side = lfo;
            peak = 0.0f;
            lastCrossing = i;
        }

        return Extremes { juce::Range<float>::findMinAndMax (peaks.data(), (int) peaks.size()),
                          juce::Range<float>::findMinAndMax (halfCycles.data(), (int) halfCycles.size()) };
    };

    struct Case
    {
        // The delay runs from centre minus swing to centre plus swing: 0.1992 and 0.0732 stand for
        // 0.126 to 0.2724 seconds.
        Settings settings;
        float centreSeconds, swingSeconds;
        const char *ownChaos, *otherChaos;
    };

    // LFO 1 swings between the second and third tap, LFO 2 the scale of the first from 1 to 1.15.
    const Case cases[] = {
        { { { "Dimension", 250.0f }, { "Scale", 100.0f }, { "LFO1DimensionDepth", 25.0f } },
          0.1992f,
          0.0732f,
          "LFO1Chaos",
          "LFO2Chaos" },
        { { { "Dimension", 100.0f }, { "Scale", 100.0f }, { "LFO2ScaleDepth", 100.0f } },
          0.0403515f,
          0.0025515f,
          "LFO2Chaos",
          "LFO1Chaos" },
    };

    // Copies each case, since its settings grow below.
    for (auto c : cases)
    {
        SCOPED_TRACE (c.ownChaos);

        // The other LFO's chaos stays on in both measurements, and the steady one shows that it
        // doesn't reach this LFO.
        c.settings.emplace_back (c.otherChaos, 1.0f);
        const auto steady = measure (c.settings, c.centreSeconds, c.swingSeconds);
        EXPECT_LT (steady.peak.getLength(), 0.05f);
        EXPECT_LT (steady.halfCycle.getLength(), 0.1f);

        c.settings.emplace_back (c.ownChaos, 1.0f);
        const auto wild = measure (c.settings, c.centreSeconds, c.swingSeconds);
        // The limits hold for both ends of the range: half cycles may last from 0.62 to 2.1 times
        // 800 samples, that is 496 to 1680.
        EXPECT_TRUE (juce::Range (0.31f, 1.03f).contains (wild.peak));
        EXPECT_TRUE (juce::Range (0.62f, 2.1f).contains (wild.halfCycle));
        // The spread must also be wide enough, or chaos that did nothing would pass.
        EXPECT_GT (wild.peak.getLength(), 0.25f);
        EXPECT_GT (wild.halfCycle.getLength(), 0.5f);
    }
}

TEST (BlockProcessing, StaysFiniteUnderRandomAutomationResetsAndPreparations)
{
    juce::Random random (7);
    Processor processor;

    for (int round = 0; round < 24; ++round)
    {
        // Rounds go through one in and one out, one in and two out, and two in and two out. The
        // same processor serves them all, so each preparation follows a used one.
        const auto outputs = round % 3 == 0 ? 1 : 2;
        const double rates[] = { 8000.0, 44100.0, 48000.0, 96000.0, 192000.0 };
        prepare (processor, round % 3 == 2 ? 2 : 1, outputs, rates[random.nextInt (5)], 1 + random.nextInt (600));

        for (int block = 0; block < 80; ++block)
        {
            // A third of the values lie on an end of their range.
            for (auto* parameter : processor.getParameters())
                if (random.nextInt (5) == 0)
                    parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, random.nextFloat() * 1.5f - 0.25f));

            // Happens about twice in the 80 blocks of a round.
            if (random.nextInt (40) == 0)
                processor.reset();

            // Up to 899 samples, so a block may be empty or longer than the 1 to 600 that were
            // announced.
            const auto input = noise (outputs, random.nextInt (900));
            ASSERT_TRUE (std::isfinite (largestDifference (process (processor, input), input)));
        }
    }
}
