/*
 * A press sends the parameter the opposite of what is shown; the picture itself changes when the
 * attachment reports the new value back through parameterChanged() to setOn().
 */
#include "kit/Quillmoor_DotSwitch.h"

namespace quillmoor
{

Quillmoor_DotSwitch::Quillmoor_DotSwitch (juce::AudioProcessorValueTreeState& state, juce::String parameterId)
    : Quillmoor_ParameterListener (state, std::move (parameterId))
{
    setColour (dotSwitchColourId, juce::Colour (0xffdcdcdc));
    parameterAttachment.setListener (this);
}

void Quillmoor_DotSwitch::setOn (bool shouldBeOn)
{
    on = shouldBeOn;
    repaint();
}

void Quillmoor_DotSwitch::mouseDown (const juce::MouseEvent&)
{
    parameterAttachment.beginGesture();
    parameterAttachment.setNormalisedValue (on ? 0.0f : 1.0f);
}

void Quillmoor_DotSwitch::mouseUp (const juce::MouseEvent&)
{
    parameterAttachment.endGesture();
}

void Quillmoor_DotSwitch::paint (juce::Graphics& g)
{
    // Only the width sets the size. At 20 pixels the circle is 9 across, and its 2 pixel line
    // reaches from 4.5 to 15.5.
    const auto diameter = (float) getWidth() - 11.0f;
    const juce::Rectangle circle (5.5f, 5.5f, diameter, diameter);

    g.setColour (findColour (dotSwitchColourId));
    g.drawEllipse (circle, 2.0f);

    if (on)
        g.fillEllipse (circle);
}

} // namespace quillmoor
