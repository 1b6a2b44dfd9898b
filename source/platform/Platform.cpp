#include "platform/Platform.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace quillmoor::platform
{
namespace
{
/** Follows a path with forward slashes down from `root`, which is empty or lacks its last separator.
    juce::File would let ".." climb above the root, and then assert that the path is relative.
*/
juce::File descend (const juce::String& root, const juce::String& path)
{
    juce::StringArray names;

    for (const auto& name : juce::StringArray::fromTokens (path, "/", ""))
    {
        if (name == "..")
            names.remove (names.size() - 1);
        else if (name.isNotEmpty() && name != ".")
            names.add (name);
    }

    const juce::String separator (juce::File::getSeparatorString());
    return root + separator + names.joinIntoString (separator);
}

bool startsWithDrive (const juce::String& path)
{
    return path.length() >= 2 && path[1] == ':';
}

/** Gives the path forward slashes, and puts the working directory before it if it is relative. */
juce::String makeAbsolute (const juce::String& path)
{
    const auto isAbsolute = path.startsWithChar ('/') || path.startsWithChar ('\\') || startsWithDrive (path);
    const auto absolute = isAbsolute ? path : juce::File::getCurrentWorkingDirectory().getFullPathName() + "/" + path;
    return absolute.replaceCharacter ('\\', '/');
}
} // namespace

#if JUCE_WINDOWS

juce::File fileFromStoredPath (const juce::String& path)
{
    if (path.isEmpty())
        return {};

    const auto absolute = makeAbsolute (path);

    if (absolute.startsWith ("//"))
        return descend ("\\", absolute);

    if (startsWithDrive (absolute))
        return descend (absolute.substring (0, 2), absolute.substring (2));

    const auto workingDirectory = makeAbsolute (".");
    return descend (startsWithDrive (workingDirectory) ? workingDirectory.substring (0, 2) : "C:", absolute);
}

juce::String settingsFolderName (const juce::String& folderName)
{
    return folderName;
}

void revealFile (const juce::File& file)
{
    if (file.existsAsFile())
        file.revealToUser();
}

void showMessageBox (const juce::MessageBoxOptions& options)
{
    // As it closes, the box returns into this module and into JUCE's message loop. The host may have removed
    // the last instance by then, so the module is pinned in memory and the callback keeps JUCE running.
    static const wchar_t insideThisModule = 0;
    HMODULE pinned = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, &insideThisModule,
                        &pinned);

    juce::NativeMessageBox::showAsync (options,
                                       [framework = std::make_shared<juce::ScopedJuceInitialiser_GUI>()] (int) {});
}

#else

juce::File fileFromStoredPath (const juce::String& path)
{
    if (path.isEmpty())
        return {};

    const juce::String commonFiles = "C:/Program Files/Common Files/";
    auto absolute = makeAbsolute (path);

    if (absolute.startsWithIgnoreCase (commonFiles))
    {
        auto dataFolder = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

        if (! dataFolder.startsWithChar ('/'))
            dataFolder = juce::File ("~/.local/share").getFullPathName();

        absolute = dataFolder + "/" + absolute.substring (commonFiles.length());
    }

    return descend ({}, absolute);
}

juce::String settingsFolderName (const juce::String& folderName)
{
    return ".config/" + folderName;
}

void revealFile (const juce::File& file)
{
    // Not revealToUser(), which hands the path to a shell. With setsid the browser is no child of the
    // host's, so there is nothing left for us to wait for.
    juce::ChildProcess launcher;

    if (file.existsAsFile()
        && launcher.start ({ "setsid", "--fork", "xdg-open", file.getParentDirectory().getFullPathName() }, 0))
        launcher.waitForProcessToFinish (2000);
}

void showMessageBox (const juce::MessageBoxOptions& options)
{
    // Here the box is a JUCE window, which goes when the last instance does.
    juce::NativeMessageBox::showAsync (options, nullptr);
}

#endif

} // namespace quillmoor::platform
