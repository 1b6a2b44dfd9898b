#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the tests need of the operating system. The paths are worked out here, apart from the product's code. */
namespace machine
{

/** Makes sure that no real user's files are within reach, with the help of an empty folder; false if it cannot. */
bool isolate (const juce::File& emptyFolder);

/** The folder that stands for "C:/Program Files/Common Files". */
juce::File commonFilesFolder();

/** The folder that holds the user's "Quillmoor/Ostra/Ostra.settings". */
juce::File settingsRoot();

/** Works the real pointer, in screen coordinates. */
void movePointer (juce::Point<int> position);
void setLeftButton (bool down);

} // namespace machine
