/*
 * Sets up a centred label and renews its text at each value the attachment reports, beginning with
 * the one that setListener() sends from the constructor.
 */
#include "kit/Quillmoor_Label.h"

#include "kit/KitFonts.h"

namespace quillmoor
{

Quillmoor_Label::Quillmoor_Label (juce::AudioProcessorValueTreeState& state, juce::String parameterId)
    : Quillmoor_ParameterListener (state, std::move (parameterId))
{
    setFont (kitFont10());
    setColour (textColourId, juce::Colour (0xffdcdcdc));
    setJustificationType (juce::Justification::centred);
    parameterAttachment.setListener (this);
}

void Quillmoor_Label::parameterChanged (juce::RangedAudioParameter* parameter, float value)
{
    // getText() takes a normalised value, hence the conversion; 100 is the longest text asked for.
    setText (parameter->getText (parameter->convertTo0to1 (value), 100), juce::dontSendNotification);
}

} // namespace quillmoor
