/*
 * Checks when settings are read and written and which file wins. A value set is written at once to
 * the user's file; a value not found there comes from the file for all users, then from the
 * caller's default. Several tests put a store in a block of its own, because its destructor may
 * still write and must run before the file is examined.
 */
#include "support/Files.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

using namespace support;

namespace
{
std::string settingsWithScale (const std::string& scale)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  <VALUE name=\"EditorScale\" val=\""
           + scale + "\"/>\r\n</PROPERTIES>\r\n";
}
} // namespace

TEST (SettingsStore, WritesAtOnceAndReadsAtFirstUse)
{
    // Both exist before the file does, so the second can know 1.25 only by reading late.
    Processor first, second;
    EXPECT_EQ (first.getSettings().getSetting ("EditorScale", 1.0), 1.0);
    EXPECT_FALSE (settingsFile().getParentDirectory().exists());

    first.getSettings().setSetting ("EditorScale", 1.25);
    EXPECT_EQ (readFile (settingsFile()), settingsWithScale ("1.25"));

    EXPECT_EQ (second.getSettings().getSetting ("EditorScale", 1.0), 1.25);
    EXPECT_EQ (second.getSettings().getSetting ("editorscale", 1.0), 1.0);
}

TEST (SettingsStore, FallsBackOnTheAllUsersFileAndNeverChangesIt)
{
    const auto name = machine::allUsersScratchName();
    const auto allUsersFolder = machine::allUsersRoot().getChildFile (name);
    const auto allUsersFile = writeFile (allUsersFolder.getChildFile ("Ostra.settings"), settingsWithScale ("1.5"));

    // A new store per line makes the values travel through the files, not through memory.
    EXPECT_EQ (SettingsStore (name).getSetting ("EditorScale", 1.0), 1.5);
    SettingsStore (name).setSetting ("EditorScale", 2.0);
    EXPECT_EQ (SettingsStore (name).getSetting ("EditorScale", 1.0), 2.0);

    EXPECT_EQ (readFile (machine::userRoot().getChildFile (name + "/Ostra.settings")), settingsWithScale ("2.0"));
    EXPECT_EQ (readFile (allUsersFile), settingsWithScale ("1.5"));
    allUsersFolder.deleteRecursively();
}

TEST (SettingsStore, ADamagedFileGivesDefaultsAndIsNeverRewritten)
{
    writeFile (settingsFile(), "<PROPERTIES><VALUE na");

    {
        SettingsStore store;
        // With a damaged file the new value is not even kept in memory.
        store.setSetting ("EditorScale", 2.0);
        EXPECT_EQ (store.getSetting ("EditorScale", 1.0), 1.0);
    }

    EXPECT_EQ (readFile (settingsFile()), "<PROPERTIES><VALUE na");
}

TEST (SettingsStore, AValueThatCouldNotBeWrittenIsKeptAndWrittenAtTheEnd)
{
    // A file in the folder's place makes the first write fail. Removing it before the block ends
    // lets the destructor succeed.
    const auto inTheWay = writeFile (settingsFile().getParentDirectory(), "a file where the folder should be");

    {
        SettingsStore store;
        store.setSetting ("EditorScale", 2.0);
        EXPECT_EQ (store.getSetting ("EditorScale", 1.0), 2.0);
        inTheWay.deleteFile();
    }

    EXPECT_EQ (readFile (settingsFile()), settingsWithScale ("2.0"));
}
