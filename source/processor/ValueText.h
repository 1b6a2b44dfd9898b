#pragma once

#include <juce_core/juce_core.h>

namespace quillmoor
{

/** The wording of a parameter's value. A unit follows one blank; signed types start with "+ " or "- "
    unless the value is exactly zero.
*/
enum class ValueTextType
{
    integerText,
    decibelText,
    degreeText,
    signedDegreeText,
    frequencyText,
    millisecondText,
    signedMillisecondText,
    percentText,
    signedPercentText,
    semitoneText,
    speedText,
    characterText
};

/** The text is always whole, whatever maximum length is asked for. */
using TextFunction = std::function<juce::String (float value, int maximumLength)>;

TextFunction makeValueToTextFunction (ValueTextType type);

} // namespace quillmoor
