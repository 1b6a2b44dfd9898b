/*
 * Checks how values turn into normalised positions and into text, and what parameters do when
 * given something that is not a number. The curves and the wording are tested by calling the
 * functions that makeTo0to1Function, makeFrom0to1Function and makeValueToTextFunction return, with
 * tables of expected results. The other tests go through a whole processor, once by automation and
 * once by typed text, and expect the default from both.
 */
#include "support/Noise.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace support;

namespace
{
// NaN equals nothing, not even itself, so a parameter that kept it would fail the comparisons with
// its default.
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();

/** JUCE asserts when a host breaks the rules, which is just what a test may want to do. */
struct ExpectedAssertions final : juce::Logger
{
    // JUCE keeps a bare pointer to the current logger and doesn't own it, so the destructor has to
    // clear it before this object is gone.
    ExpectedAssertions() { setCurrentLogger (this); }
    ~ExpectedAssertions() override { setCurrentLogger (nullptr); }
    void logMessage (const juce::String&) override {}
};
} // namespace

TEST (RangeCurve, MapsBothWaysAndClampsBeyondTheRange)
{
    struct Case
    {
        RangeCurve curve;
        float start, end, value, normalised;
    };

    // Squared from 10 to 110 puts 0.5 at 10 + 100 * 0.25 = 35. The bipolar curves bend away from
    // the middle of the range, not from zero: from 0 to 16 the middle is 8, and 7 lies 1/8 of the
    // half range below it. The cube root of 1/8 is 0.5, which gives 0.5 - 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        { RangeCurve::linear, 100, 400, 175, 0.25f },
        { RangeCurve::squared, 10, 110, 35, 0.5f },
        { RangeCurve::cubed, 10, 90, 20, 0.5f },
        { RangeCurve::bipolarSquared, -100, 100, 50, 0.853553f },
        { RangeCurve::bipolarSquared, -100, 100, -25, 0.25f },
        { RangeCurve::bipolarCubed, -180, 180, 22.5f, 0.75f },
        { RangeCurve::bipolarCubed, 0, 16, 7, 0.25f },
    };

    for (const auto& [curve, start, end, value, normalised] : cases)
    {
        SCOPED_TRACE (value);
        const auto to = makeTo0to1Function (curve), from = makeFrom0to1Function (curve);

        EXPECT_NEAR (to (start, end, value), normalised, 1.0e-6f);
        // The tolerance is in units of the value. Writing 0.853553 with six places already moves
        // the 50 by about 0.0001.
        EXPECT_NEAR (from (start, end, normalised), value, 2.0e-4f);

        // The ends are compared exactly, since a clamped result must not lie a rounding error
        // outside the range.
        EXPECT_EQ (to (start, end, start - 50), 0.0f);
        EXPECT_EQ (to (start, end, end + 50), 1.0f);
        EXPECT_EQ (from (start, end, 0.0f), start);
        EXPECT_EQ (from (start, end, 1.5f), end);

        // In a range that is symmetric about zero, the middle has to be exactly zero both ways.
        if (start == -end)
        {
            EXPECT_EQ (to (start, end, 0.0f), 0.5f);
            EXPECT_EQ (from (start, end, 0.5f), 0.0f);
            EXPECT_EQ (from (start, end, -0.5f), start);
        }
    }
}

// The tables hold values on both sides of each change of format. The number of decimals follows
// the value before rounding, so 4.999 reads "+ 5.00 deg" but 5 has one decimal. The sign does too:
// 0.04 percent reads "+ 0.0 %". Some formats cut digits off instead of rounding, as 9.99 degrees
// give "9.9 deg".
TEST (ValueText, WordsEveryType)
{
    using T = ValueTextType;

    // clang-format off
    const std::pair<T, std::vector<std::pair<float, const char*>>> cases[] = {
        { T::integerText,           { { -3.7f, "-3" }, { 12.9f, "12" } } },
        { T::decibelText,           { { 0.0f, "0.0 dB" }, { -6.02f, "- 6.0 dB" }, { 3.0f, "+ 3.0 dB" } } },
        { T::degreeText,            { { 4.99f, "4.99 deg" }, { 5.0f, "5.0 deg" }, { 9.99f, "9.9 deg" }, { 10.0f, "10 deg" },
                                      { -30.0f, "30.00 deg" } } },
        { T::signedDegreeText,      { { -0.0f, "0.00 deg" }, { notANumber, "0.00 deg" }, { 4.999f, "+ 5.00 deg" },
                                      { -7.46f, "- 7.4 deg" }, { 19.996f, "+ 20.0 deg" }, { 20.0f, "+ 20 deg" },
                                      { 25.5f, "+ 25 deg" }, { -180.0f, "- 180 deg" } } },
        { T::frequencyText,         { { 0.05f, "0.05 Hz" }, { 9.999f, "10.00 Hz" }, { 10.5f, "11 Hz" }, { 999.4f, "999 Hz" },
                                      { 999.5f, "1.0 kHz" }, { 1500.0f, "1.5 kHz" } } },
        { T::millisecondText,       { { 49.9f, "49.9 ms" }, { 50.7f, "50 ms" }, { -60.0f, "-60.0 ms" } } },
        { T::signedMillisecondText, { { 0.0f, "0.0 ms" }, { -0.04f, "- 0.0 ms" }, { 49.96f, "+ 50.0 ms" }, { 50.0f, "+ 50 ms" },
                                      { 99.96f, "+ 100 ms" }, { -1000.0f, "- 1000 ms" } } },
        { T::percentText,           { { 200.0f, "200.0 %" }, { 0.05f, "0.1 %" } } },
        { T::signedPercentText,     { { 0.0f, "0.0 %" }, { -100.0f, "- 100.0 %" }, { 0.04f, "+ 0.0 %" } } },
        { T::semitoneText,          { { 0.0f, "0 st" }, { 12.5f, "+ 12.5 st" }, { -24.0f, "- 24 st" } } },
        { T::speedText,             { { 0.0f, "STOP" }, { 1.5f, "+ 1.50 x FWD" }, { -2.0f, "- 2.00 x REV" } } },
        { T::characterText,         { { 0.0f, "Lo-Fi" }, { 1.0f, "Vintage" }, { 2.0f, "Modern" }, { 0.5f, "" } } },
    };
    // clang-format on

    for (const auto& [type, texts] : cases)
        for (const auto& [value, text] : texts)
            EXPECT_EQ (makeValueToTextFunction (type) (value, 1), text);
}

TEST (Parameters, AutomationThatIsNotANumberSoundsAsTheDefault)
{
    // Prepares and resets after the parameters have been set, so that both processors start
    // playing from their final values.
    const auto render = [] (Processor& processor)
    {
        auto sound = noise (2, 8000);
        juce::MidiBuffer midi;
        processor.prepareToPlay (48000.0, 512);
        processor.reset();
        processor.processBlock (sound, midi);
        return sound;
    };

    Processor untouched, automated;
    // Has to exist before the loop sends its first NaN, and lasts to the end of the test.
    const ExpectedAssertions expectedAssertions;

    for (auto* parameter : automated.getParameters())
    {
        // Moves the parameter to its top first, so that a NaN that was merely ignored would leave
        // it there and not at a lower default.
        parameter->setValueNotifyingHost (1.0f);
        parameter->setValueNotifyingHost (notANumber);
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue()) << parameter->getName (100);
    }

    // Stops here if the values differ, since comparing the sound would then tell nothing more.
    ASSERT_EQ (getAll (automated), getAll (untouched));
    EXPECT_EQ (largestDifference (render (automated), render (untouched)), 0.0f);
}

TEST (Parameters, TypedTextThatIsNotANumberGivesTheDefault)
{
    Processor processor;

    // Both sides are normalised values from 0 to 1, so they can be compared directly.
    for (auto* parameter : processor.getParameters())
        EXPECT_EQ (parameter->getValueForText ("nan"), parameter->getDefaultValue()) << parameter->getName (100);
}
