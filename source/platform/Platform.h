#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The little that differs off Windows. */
namespace quillmoor::platform
{

/** Turns a path as Ostra stores it into a file. The text may come from any machine's project, so it may
    use either slash, be relative or make no sense at all.

    Off Windows, the user's data folder stands in for "C:/Program Files/Common Files".
*/
juce::File fileFromStoredPath (const juce::String& path);

/** The folder name that makes a juce::PropertiesFile put `folderName` where this system keeps settings. */
juce::String settingsFolderName (const juce::String& folderName);

/** Shows a file in the system's file browser, if it exists. */
void revealFile (const juce::File& file);

/** Opens the system's message box and returns at once. The box may outlive the last instance. */
void showMessageBox (const juce::MessageBoxOptions& options);

} // namespace quillmoor::platform
