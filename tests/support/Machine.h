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

/** The folder below which JUCE looks for the all-users settings, and a place in it that tests may use. */
juce::File allUsersRoot();
juce::String allUsersScratchName();

/** The folder below which JUCE looks for a user's settings. */
juce::File userRoot();

/** Runs an action during which an existing file cannot be written. */
void whileUnwritable (const juce::File& file, const std::function<void()>& action);

/** Works the real pointer, in screen coordinates. */
void movePointer (juce::Point<int> position);
void setLeftButton (bool down);

/** The window that has the keyboard, and a real key press for it. */
juce::String activeWindowTitle();
void pressReturn();

} // namespace machine
