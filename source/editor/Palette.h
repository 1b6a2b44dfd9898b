#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's colours. The four bright ones group the controls by what they act on. */
namespace quillmoor::palette
{

const juce::Colour backgroundColour { 0xff2a2a2a };
const juce::Colour greyColour { 0xff808080 };
const juce::Colour lightGreyColour { 0xffdcdcdc };

const juce::Colour networkColour { 0xff52b4eb };
const juce::Colour lfo1Colour { 0xffd9e360 };
const juce::Colour lfo2Colour { 0xfff4824b };
const juce::Colour outputColour { 0xffe65758 };

} // namespace quillmoor::palette
