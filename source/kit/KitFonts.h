#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The embedded typeface at 10, 12 and 13 points, shared by all instances. The fonts are made at first use
    and released with the last instance, because JUCE's own font code exists only between those two moments.
    For the message thread only.
*/
namespace quillmoor
{

const juce::Font& kitFont10();
const juce::Font& kitFont12();
const juce::Font& kitFont13();

} // namespace quillmoor
