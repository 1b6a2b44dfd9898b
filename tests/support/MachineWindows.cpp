/*
 * Uses the machine's fixed folders and sends pointer and key input through the Win32 API. Nothing
 * is redirected, so isolate() only checks that the environment marks the machine as disposable,
 * and the folder functions do not depend on it.
 */
#include "support/Machine.h"

#include <windows.h>

namespace machine
{
namespace
{
juce::File folderFromEnvironment (const char* name)
{
    return juce::File (juce::SystemStats::getEnvironmentVariable (name, {}));
}
} // namespace

bool isolate (const juce::File&)
{
    // The folders are fixed here, so the whole machine has to be one that can be thrown away.
    return juce::SystemStats::getEnvironmentVariable ("OSTRA_THROWAWAY_MACHINE", {}) == "1";
}

juce::File commonFilesFolder()
{
    return juce::File ("C:\\Program Files\\Common Files");
}

juce::File settingsRoot()
{
    return userRoot();
}

juce::File allUsersRoot()
{
    return folderFromEnvironment ("ProgramData");
}

juce::String allUsersScratchName()
{
    return "Quillmoor/Ostra";
}

juce::File userRoot()
{
    return folderFromEnvironment ("APPDATA");
}

void whileUnwritable (const juce::File& file, const std::function<void()>& action)
{
    // Share mode 0 makes other attempts to open the file fail until the handle is closed. The file
    // must exist already.
    const auto lock = CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    action();
    CloseHandle (lock);
}

void movePointer (juce::Point<int> position)
{
    SetCursorPos (position.x, position.y);
    mouse_event (MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void setLeftButton (bool down)
{
    mouse_event (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

juce::String activeWindowTitle()
{
    wchar_t title[100] = {};
    // Reads the title without sending the window a message. Longer titles are cut to 99
    // characters, and the zeroed array leaves an empty title if nothing is read.
    InternalGetWindowText (GetForegroundWindow(), title, (int) std::size (title));
    return title;
}

void pressReturn()
{
    keybd_event (VK_RETURN, 0, 0, 0);
    keybd_event (VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
}

} // namespace machine
