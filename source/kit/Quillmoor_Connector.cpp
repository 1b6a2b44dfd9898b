/*
 * Draws a three-sided bracket, open on the right, whose colour follows one parameter. Each change
 * arrives through the attachment, is turned into a value from 0 to 1 and asks for a repaint;
 * paint() then works from that stored value alone.
 */
#include "kit/Quillmoor_Connector.h"

#include "kit/RoundStroke.h"

namespace quillmoor
{

Quillmoor_Connector::Quillmoor_Connector (juce::AudioProcessorValueTreeState& state, juce::String depthId)
    : Quillmoor_ParameterListener (state, std::move (depthId))
{
    for (const auto id : { activeColourId, inactiveColourId })
        setColour (id, juce::Colour (0xff808080));

    parameterAttachment.setListener (this);
}

void Quillmoor_Connector::setValue (float normalised)
{
    value = juce::jlimit (0.0f, 1.0f, normalised);
    repaint();
}

void Quillmoor_Connector::parameterChanged (juce::RangedAudioParameter* parameter, float depth)
{
    if (parameter->paramID == parameterAttachment.getParameterID())
        setValue (parameter->convertTo0to1 (depth));
}

void Quillmoor_Connector::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (2.0f);

    juce::Path bracket;
    bracket.startNewSubPath (area.getTopRight());
    bracket.lineTo (area.getTopLeft());
    bracket.lineTo (area.getBottomLeft());
    bracket.lineTo (area.getBottomRight());

    // The comparison is exact. With an even range of -1 to 1, a depth of 0 arrives as 0.5, while
    // 0.01 arrives as 0.505 and lights the bracket.
    g.setColour (findColour (value != 0.5f ? activeColourId : inactiveColourId));
    g.strokePath (bracket.createPathWithRoundedCorners (2.0f), roundStroke (1.0f));
}

} // namespace quillmoor
