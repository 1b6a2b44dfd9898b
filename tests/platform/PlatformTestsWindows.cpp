/*
 * Checks that on Windows a stored path is resolved by the usual rules, whichever slashes it uses.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

TEST (Platform, AStoredPathMeansWhatItSaysOnWindows)
{
    // Its first two characters are the drive, which a path starting with a single slash takes
    // over; a bare name takes the whole folder.
    const auto here = juce::File::getCurrentWorkingDirectory().getFullPathName();

    const std::pair<const char*, juce::String> cases[] = {
        { "C:/Program Files/Common Files/Quillmoor/Pad.qm", "C:\\Program Files\\Common Files\\Quillmoor\\Pad.qm" },
        { "d:\\Sounds\\Old\\..\\Pad.qm", "d:\\Sounds\\Pad.qm" },
        { "\\\\server\\share\\Pad.qm", "\\\\server\\share\\Pad.qm" },
        { "/home/kim/Pad.qm", here.substring (0, 2) + "\\home\\kim\\Pad.qm" },
        { "Pad.qm", here + "\\Pad.qm" },
    };

    for (const auto& [stored, expected] : cases)
        EXPECT_EQ (quillmoor::platform::fileFromStoredPath (stored).getFullPathName(), expected);
}
