#include "support/Machine.h"

namespace machine
{
namespace
{
juce::File home;

void xdotool (const juce::String& arguments)
{
    juce::ChildProcess process;

    if (! process.start ("xdotool " + arguments) || process.readAllProcessOutput().isNotEmpty())
        throw std::runtime_error ("xdotool failed");
}
} // namespace

bool isolate (const juce::File& emptyFolder)
{
    home = emptyFolder;

    return setenv ("HOME", home.getFullPathName().toRawUTF8(), 1) == 0 && unsetenv ("XDG_DATA_HOME") == 0
           && unsetenv ("XDG_CONFIG_HOME") == 0;
}

juce::File commonFilesFolder()
{
    return home.getChildFile (".local/share");
}

juce::File settingsRoot()
{
    return home.getChildFile (".config");
}

void movePointer (juce::Point<int> position)
{
    xdotool ("mousemove " + juce::String (position.x) + " " + juce::String (position.y));
}

void setLeftButton (bool down)
{
    xdotool (down ? "mousedown 1" : "mouseup 1");
}

} // namespace machine
