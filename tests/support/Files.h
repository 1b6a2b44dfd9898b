#pragma once

#include "support/Machine.h"

namespace support
{

/** An empty folder that goes with this object. */
struct TemporaryFolder
{
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder() { folder.deleteRecursively(); }

    juce::File operator/ (const juce::String& path) const { return folder.getChildFile (path); }

    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("ostra-" + juce::Uuid().toString());
};

/** Writes exactly these bytes, making the folders on the way. */
inline juce::File writeFile (const juce::File& file, const std::string& bytes)
{
    file.deleteFile();

    if (file.create().failed() || (! bytes.empty() && ! file.appendData (bytes.data(), bytes.size())))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    return file;
}

inline std::string readFile (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

/** A path of the machine that built the tests. Under Wine it lies on the drive of the working directory. */
inline juce::File buildMachineFile (const juce::String& path)
{
    juce::File root = juce::File::getCurrentWorkingDirectory();

    while (! root.isRoot())
        root = root.getParentDirectory();

    return root.getChildFile (path.trimCharactersAtStart ("/"));
}

inline juce::File sourceFile (const juce::String& path)
{
    return buildMachineFile (OSTRA_SOURCE_DIR).getChildFile (path);
}

inline juce::File builtFile (const juce::String& path)
{
    return buildMachineFile (OSTRA_BINARY_DIR).getChildFile (path);
}

inline juce::File presetRoot()
{
    return machine::commonFilesFolder().getChildFile ("Quillmoor/Ostra/Presets");
}

inline juce::File settingsFile()
{
    return machine::settingsRoot().getChildFile ("Quillmoor/Ostra/Ostra.settings");
}

} // namespace support
