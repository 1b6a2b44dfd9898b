#include "platform/Platform.h"
#include "support/Files.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

using namespace quillmoor::platform;
using namespace support;

TEST (Platform, CommonFilesIsTheUsersDataFolder)
{
    const auto stored = "c:\\program files\\Common Files\\Quillmoor/Pad.qm";
    const auto byDefault = machine::commonFilesFolder().getChildFile ("Quillmoor/Pad.qm");

    setenv ("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ (fileFromStoredPath (stored).getFullPathName(), "/data/Quillmoor/Pad.qm");

    // An empty variable has to count as an unset one.
    setenv ("XDG_DATA_HOME", "", 1);
    EXPECT_EQ (fileFromStoredPath (stored), byDefault);

    unsetenv ("XDG_DATA_HOME");
    EXPECT_EQ (fileFromStoredPath (stored), byDefault);
}

TEST (Platform, RevealingOpensTheFolderOfAnExistingFileAndRunsNothingFromItsPath)
{
    const TemporaryFolder folder;
    const auto log = folder / "opened", evidence = folder / "evidence";
    const auto script = [&] (const char* name, const juce::String& command)
    { writeFile (folder / name, ("#!/bin/sh\n" + command).toStdString()).setExecutePermission (true); };

    // Logs one line per argument. The second script leaves evidence if a shell runs the commands
    // hidden in the folder name below.
    script ("xdg-open", "printf '%s\\n' \"$@\" >> " + log.getFullPathName());
    script ("program", "touch " + evidence.getFullPathName());

    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    setenv ("PATH", (folder.folder.getFullPathName() + ":" + path).toRawUTF8(), 1);

    const auto preset = writeFile (folder / "$(program) `program`\"; program; \"/Pad.qm", "");
    revealFile (folder / "program/Pad.qm");
    revealFile (folder / "Missing.qm");
    revealFile (preset);

    EXPECT_TRUE (runUntil ([&] { return log.getSize() > 0; }));
    // One line in the log means that the two missing files opened nothing.
    EXPECT_EQ (log.loadFileAsString(), preset.getParentDirectory().getFullPathName() + "\n");
    EXPECT_FALSE (evidence.exists());
    setenv ("PATH", path.toRawUTF8(), 1);
}
