/*
 * Moves the user's folders into a temporary home by changing the environment, and works the
 * pointer and keyboard through the xdotool program. isolate() must run first, since the folder
 * functions build on the `home` it stores.
 */
#include "support/Machine.h"

#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>

namespace machine
{
namespace
{
juce::File home;

juce::String xdotool (const juce::String& arguments)
{
    juce::ChildProcess process;
    process.start ("xdotool " + arguments);
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (10000);
    return output.trim();
}
} // namespace

bool isolate (const juce::File& emptyFolder)
{
    // JUCE unloads these as it shuts down, which would make the sanitizer take their caches for leaks.
    for (const auto* library :
         { "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1", "libXrandr.so.2" })
        dlopen (library, RTLD_LAZY);

    home = emptyFolder;

    // The XDG variables would take precedence over HOME and lead back to real folders.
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

juce::File allUsersRoot()
{
    return juce::File ("/var");
}

juce::String allUsersScratchName()
{
    // Together with allUsersRoot() this gives a folder below /var/tmp named after the temporary
    // home.
    return "tmp/" + home.getFileName();
}

juce::File userRoot()
{
    return home;
}

void whileUnwritable (const juce::File&, const std::function<void()>& action)
{
    // Permissions do not stop root, so the disk fills up after a few bytes instead.
    rlimit normal {};
    getrlimit (RLIMIT_FSIZE, &normal);
    // Only the soft limit drops; an ordinary process could not raise the hard one again.
    const rlimit tiny { 20, normal.rlim_max };

    // By default this signal ends the process. Ignored, it lets the write fail with an error, so
    // it must stay ignored until the limit is back.
    const auto handler = std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tiny);
    action();
    setrlimit (RLIMIT_FSIZE, &normal);
    std::signal (SIGXFSZ, handler);
}

void movePointer (juce::Point<int> position)
{
    xdotool ("mousemove " + juce::String (position.x) + " " + juce::String (position.y));
}

void setLeftButton (bool down)
{
    xdotool (down ? "mousedown 1" : "mouseup 1");
}

juce::String activeWindowTitle()
{
    return xdotool ("getactivewindow getwindowname");
}

void pressReturn()
{
    xdotool ("key Return");
}

} // namespace machine
