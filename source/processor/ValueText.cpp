/*
 * Turns a parameter's number into the text a user reads. The function handed out keeps the chosen
 * type, and on each call a switch works out sign and magnitude once and passes them to a small
 * formatter per unit. Nothing is stored between calls.
 */
#include "processor/ValueText.h"

namespace quillmoor
{
namespace
{
/** Larger values show fewer digits. Those are cut from the rounded text, not rounded again. */
juce::String degrees (float magnitude, float size, float wholeFrom)
{
    // The point goes with the two decimals: 12.35 loses three characters and reads "12", while
    // 7.46 loses one and reads "7.4".
    return juce::String (magnitude, 2).dropLastCharacters (size >= wholeFrom ? 3 : (size >= 5.0f ? 1 : 0)) + " deg";
}

juce::String milliseconds (float value)
{
    // 99.96 is first rounded to "100.0" and then reads "100", but 99.9 reads "99".
    return juce::String (value, 1).dropLastCharacters (value >= 50.0f ? 2 : 0) + " ms";
}

juce::String percent (float value)
{
    return juce::String (value, 1) + " %";
}

juce::String frequency (float hertz)
{
    const auto whole = hertz >= 10.0f && hertz < 1000.0f;

    // Rounding comes before the kilohertz test, so that 999.7 becomes 1000 and reads "1.0 kHz"
    // instead of "1000 Hz".
    if (whole)
        hertz = std::round (hertz);

    if (hertz >= 1000.0f)
        return juce::String (hertz * 0.001f, 1) + " kHz";

    return juce::String (hertz, whole ? 0 : 2) + " Hz";
}

juce::String toText (ValueTextType type, float value)
{
    const juce::String sign = value > 0.0f ? "+ " : (value < 0.0f ? "- " : "");
    const auto magnitude = std::abs (value);
    // A NaN is neither above nor below zero, so it gets no sign and the types that use this value
    // show it as 0.
    const auto magnitudeOrZero = sign.isEmpty() ? 0.0f : magnitude;

    switch (type)
    {
        case ValueTextType::integerText:
            return juce::String ((int) value);
        case ValueTextType::decibelText:
            return sign + juce::String (magnitude, 1) + " dB";
        case ValueTextType::degreeText:
            return degrees (magnitude, value, 10.0f);
        case ValueTextType::signedDegreeText:
            return sign + degrees (magnitudeOrZero, magnitudeOrZero, 20.0f);
        case ValueTextType::frequencyText:
            return frequency (value);
        case ValueTextType::millisecondText:
            return milliseconds (value);
        case ValueTextType::signedMillisecondText:
            return sign + milliseconds (magnitudeOrZero);
        case ValueTextType::percentText:
            return percent (value);
        case ValueTextType::signedPercentText:
            return sign + percent (magnitudeOrZero);
        case ValueTextType::semitoneText:
            return sign + juce::String (magnitude, 0) + " st";
        case ValueTextType::speedText:
            return sign.isEmpty() ? "STOP" : sign + juce::String (magnitude, 2) + (value > 0.0f ? " x FWD" : " x REV");
        case ValueTextType::characterText:
            // The values are compared exactly; one between the steps, such as 0.5, gives an empty
            // text.
            return value == 0.0f ? "Lo-Fi" : (value == 1.0f ? "Vintage" : (value == 2.0f ? "Modern" : ""));
    }

    return {};
}
} // namespace

TextFunction makeValueToTextFunction (ValueTextType type)
{
    return [type] (float value, int) { return toText (type, value); };
}

} // namespace quillmoor
