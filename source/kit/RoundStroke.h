#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quillmoor
{

/** The kit's pen, with round joints and ends. */
inline juce::PathStrokeType roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

} // namespace quillmoor
