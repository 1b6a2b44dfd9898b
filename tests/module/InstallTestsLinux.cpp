/*
 * Installs the build twice with CMake into a user's folder and checks where the module and presets
 * land, first with an empty XDG_DATA_HOME and then with one that moves the presets.
 */
#include "host/HostedPlugin.h"
#include "support/Files.h"

#include <gtest/gtest.h>

using namespace support;

TEST (Install, PutsTheModuleAndThePresetsWhereHostsAndThePluginLook)
{
    const auto home = machine::userRoot();
    const auto install = [&home] (const juce::String& dataHome)
    {
        juce::ChildProcess cmake;
        cmake.start ({ "env", "XDG_DATA_HOME=" + dataHome, OSTRA_CMAKE, "--install", OSTRA_BINARY_DIR, "--prefix",
                       home.getFullPathName() });
        return cmake.readAllProcessOutput();
    };

    // The installation runs while the trace message is built, so its output accompanies a failure
    // below.
    SCOPED_TRACE (install ({}));
    EXPECT_EQ (host::HostedPlugin (home.getChildFile (".vst3/Ostra.vst3"))->getName(), "Ostra");
    EXPECT_TRUE (presetRoot().getChildFile ("Factory/Default.qm").existsAsFile());
    EXPECT_TRUE (presetRoot().getChildFile ("User").isDirectory());

    SCOPED_TRACE (install (home.getChildFile ("data").getFullPathName()));
    EXPECT_TRUE (home.getChildFile ("data/Quillmoor/Ostra/Presets/Factory/Default.qm").existsAsFile());
}
