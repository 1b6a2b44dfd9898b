/*
 * Drives the preset manager through saving, loading and stepping, and checks four things after it:
 * the parameter values, the current path, the warnings collected by the fixture and whether a
 * change was announced. A refused file or failed save must leave values and path as they were.
 * Tests that expect several warnings in turn empty the list in between, since the check for a
 * warning demands exactly one.
 */
#include "support/PresetFixture.h"

using namespace support;

namespace
{
using Presets = PresetFixture;

// The assertion on the size leaves this function early, so an empty list is not indexed; the
// calling test carries on.
void expectOneWarning (const std::vector<juce::MessageBoxOptions>& warnings, const juce::String& message)
{
    ASSERT_EQ (warnings.size(), 1u);
    EXPECT_EQ (warnings[0].getTitle(), "Quillmoor Ostra");
    EXPECT_EQ (warnings[0].getMessage(), message);
    EXPECT_EQ (warnings[0].getIconType(), juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (warnings[0].getNumButtons(), 1);
    EXPECT_EQ (warnings[0].getButtonText (0), "OK");
}

struct Stepping : PresetFixture
{
    /** Steps forwards for each ">" and back for each "<", and lists where it lands. */
    juce::String step (const std::string& directions)
    {
        juce::StringArray names;

        for (const auto direction : directions)
        {
            // The name is noted whether or not the step loaded something, so a refused step shows
            // up as a repeated name.
            direction == '>' ? manager.loadNextPreset() : manager.loadPreviousPreset();
            names.add (manager.getCurrentPresetName());
        }

        return names.joinIntoString (",");
    }
};
} // namespace

TEST_F (Presets, SavesTheValuesOfThisMomentInExactlyTheseBytes)
{
    set (processor, { { "Dimension", 325.0f }, { "LFO2Chaos", 1.0f }, { "PreDelay", -250.0f }, { "Mix", 12.5f } });

    // The old content is longer than a preset, so bytes left over from it would show at the end.
    // The name stays without an extension, and the entries are sorted by ID, not by parameter
    // index.
    const auto file = writeFile (folder / "No extension", std::string (5000, 'x'));
    manager.savePreset (file);

    EXPECT_EQ (readFile (file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "\r\n"
                                "<Quillmoor product=\"Ostra\" version=\"1.0.2\">\r\n"
                                "  <Parameters>\r\n"
                                "    <PARAM id=\"Dimension\" value=\"325.0\"/>\r\n"
                                "    <PARAM id=\"Expansion\" value=\"0.0\"/>\r\n"
                                "    <PARAM id=\"LFO1Chaos\" value=\"0.0\"/>\r\n"
                                "    <PARAM id=\"LFO1DimensionDepth\" value=\"0.0\"/>\r\n"
                                "    <PARAM id=\"LFO1Frequency\" value=\"1.5\"/>\r\n"
                                "    <PARAM id=\"LFO2Chaos\" value=\"1.0\"/>\r\n"
                                "    <PARAM id=\"LFO2ExpansionDepth\" value=\"0.0\"/>\r\n"
                                "    <PARAM id=\"LFO2Frequency\" value=\"1.5\"/>\r\n"
                                "    <PARAM id=\"LFO2ScaleDepth\" value=\"0.0\"/>\r\n"
                                "    <PARAM id=\"Mix\" value=\"12.5\"/>\r\n"
                                "    <PARAM id=\"PreDelay\" value=\"-250.0\"/>\r\n"
                                "    <PARAM id=\"Resonance\" value=\"50.0\"/>\r\n"
                                "    <PARAM id=\"Scale\" value=\"50.0\"/>\r\n"
                                "  </Parameters>\r\n"
                                "</Quillmoor>\r\n");

    EXPECT_EQ (manager.getCurrentPresetPath(), file.getFullPathName());
    EXPECT_TRUE (announcedChange());
    EXPECT_TRUE (warnings.empty());
}

TEST_F (Presets, TheShippedDefaultIsWhatANewInstanceSaves)
{
    manager.savePreset (folder / "New.qm");
    EXPECT_EQ (readFile (folder / "New.qm"), readFile (sourceFile ("resources/presets/Factory/Default.qm")));
}

TEST_F (Presets, LoadingBringsBackEverySavedValue)
{
    juce::Random random (3);

    // The fixed seed repeats the same values in each run. Switches are set to 1 because the reset
    // below sets them to 0, and a switch that was not restored would otherwise go unnoticed.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->isBoolean() ? 1.0f : random.nextFloat());

    const auto saved = getAll (processor);
    manager.savePreset (folder / "Wide.pad.qm");
    // Takes up the announcement made by saving, so that the one expected at the end comes from
    // loading.
    announcedChange();

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (0.0f);

    manager.loadPreset (folder / "Wide.pad.qm");

    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_NEAR (getAll (processor)[i], saved[i], 1.0e-4f) << i;

    // Just the last extension is dropped, so a dot within the name survives.
    EXPECT_EQ (manager.getCurrentPresetName(), "Wide.pad");
    EXPECT_TRUE (announcedChange());
}

TEST_F (Presets, ASaveThatFailsWarnsAndKeepsThePathAndTheOldFile)
{
    const auto before = manager.getCurrentPresetPath();
    const auto message = R"(Unable to save preset "My pad": the file could not be written.)";

    manager.savePreset (folder / "Missing/My pad.qm");
    // Empties the list while checking it, so that the second failure is again a single warning.
    expectOneWarning (std::exchange (warnings, {}), message);

    const auto existing = writeFile (folder / "My pad.qm", "precious");
    machine::whileUnwritable (existing, [&] { manager.savePreset (existing); });
    expectOneWarning (warnings, message);

    EXPECT_EQ (readFile (existing), "precious");
    // The search includes subfolders: the first attempt has created nothing, and the second has
    // left no further preset file behind.
    EXPECT_EQ (folder.folder.findChildFiles (juce::File::findFiles, true, "*.qm").size(), 1);
    EXPECT_EQ (manager.getCurrentPresetPath(), before);
    EXPECT_FALSE (announcedChange());
}

TEST_F (Presets, ARejectedFileChangesNothingAndOnlyAForeignOneWarns)
{
    const auto body = parameters (entry ("Mix", "25"));

    // The flag says whether the text also warns. Broken XML is refused silently, while a foreign
    // root or product warns. Case counts in both, so "quillmoor" and "ostra" are foreign.
    const std::pair<std::string, bool> cases[] = {
        { "", false },
        { "not XML", false },
        { presetWithMix (25).substr (0, 90), false },
        { document ("<Other>" + body + "</Other>"), false },
        { "<Other product=\"Ostra\">" + body + "</Other>", true },
        { "<quillmoor product=\"Ostra\">" + body + "</quillmoor>", true },
        { "<Quillmoor product=\"ostra\">" + body + "</Quillmoor>", true },
        { "<Quillmoor presetPath=\"x\">" + body + "</Quillmoor>", true },
    };

    const auto before = state();
    // A missing file and a folder are refused without a warning; the checks in the first round of
    // the loop cover these two as well.
    manager.loadPreset (folder / "Missing.qm");
    manager.loadPreset (folder.folder);

    for (const auto& [text, warns] : cases)
    {
        SCOPED_TRACE (text);
        load (text, "Old pad.qm");

        if (warns)
            expectOneWarning (std::exchange (warnings, {}),
                              R"(Unable to read data from preset "Old pad": incompatible format. )"
                              "Please remove this file from the preset folder.");

        EXPECT_TRUE (warnings.empty());
        EXPECT_EQ (state(), before);
        EXPECT_FALSE (announcedChange());
    }
}

TEST_F (Presets, LoadsWhatOtherEditorsMakeOfAPreset)
{
    std::string utf16 = "\xff\xfe";

    // Follows the little-endian byte order mark with two bytes per character, "<" becoming 3C 00.
    // That is right for ASCII, which is what the preset text needs.
    for (const auto character : presetWithMix (25))
        utf16 += { character, '\0' };

    // In the third text the byte E9 is valid in the declared encoding but not in UTF-8, and junk
    // follows the root. In the last, "&#97;" spells the final "a" of the product, and the first of
    // two parameter blocks must win, 25 over 75.
    const std::string cases[] = {
        "\xef\xbb\xbf" + presetWithMix (25),
        utf16,
        "<?xml version='1.0' encoding=\"ISO-8859-1\"?><!-- caf\xe9 --><!DOCTYPE Quillmoor>" + presetWithMix (25)
            + "junk",
        "<Quillmoor version='9' product = 'Ostr&#97;'>R&amp;B<Notes/><?note?>\n<Parameters>text<PARAM value='25' "
        "id='Mix'>"
        "</PARAM></Parameters>"
            + parameters (entry ("Mix", "75")) + "</Quillmoor>",
    };

    for (const auto& text : cases)
    {
        // Without this, the 25 left by the previous text would hide one that failed to load.
        set (processor, { { "Mix", 100.0f } });
        load (text);
        EXPECT_EQ (get (processor, "Mix"), 25.0f) << text;
    }
}

TEST_F (Stepping, GoesThroughTheFolderByNameIgnoringCaseAndWrapsAround)
{
    // A search path would fall apart at the semicolon.
    const auto here = folder / "Pads; keys";

    for (const auto* name : { "Pad.qm", "C.QM", "pad 2.qm", "b.qm", "Pad-2.qm", "A.qm", "notes.txt", "x.qm/Inner.qm" })
        writeFile (here.getChildFile (name), presetWithMix (25));

    // Differs in case from the file b.qm, which must still be recognised as the starting point.
    manager.setCurrentPresetPath (here.getChildFile ("B.qm").getFullPathName());
    // Whole file names are compared, extension included: a space sorts before "-", and "-" before
    // ".", so "pad 2.qm" and "Pad-2.qm" precede "Pad.qm". The text file and the folder x.qm are
    // passed over, and six steps through six presets end at the start.
    EXPECT_EQ (step (">>>>>>"), "C,pad 2,Pad-2,Pad,A,b");
    EXPECT_EQ (step ("<<<"), "A,Pad,Pad-2");
}

TEST_F (Stepping, ReloadsALonePresetAndStopsAtARejectedNeighbour)
{
    load (presetWithMix (25), "B.qm");
    set (processor, { { "Mix", 100.0f } });
    // The lone preset is its own neighbour in both directions, and stepping to it reads the file
    // again, which undoes the change to Mix.
    EXPECT_EQ (step ("<>"), "B,B");
    EXPECT_EQ (get (processor, "Mix"), 25.0f);

    writeFile (folder / "A.qm", presetWithMix (50));
    writeFile (folder / "C.qm", "<Foreign/>");
    // Both forward steps try C, warn and stay at B; the step back therefore reaches A.
    EXPECT_EQ (step (">><"), "B,B,A");
    EXPECT_EQ (warnings.size(), 2u);
}

TEST_F (Stepping, StartsInTheFactoryFolderAndReturnsThereFromAPresetThatIsGone)
{
    // With no preset folder there is nothing to load, so the name stays, no change is announced
    // and the folder is not created.
    EXPECT_EQ (step ("><"), "Default,Default");
    EXPECT_FALSE (announcedChange());
    EXPECT_FALSE (presetRoot().exists());

    const auto defaultPreset = writeFile (presetRoot().getChildFile ("Factory/Default.qm"), presetWithMix (75));
    writeFile (presetRoot().getChildFile ("Factory/Echo.qm"), presetWithMix (25));
    EXPECT_EQ (step (">"), "Echo");

    for (const auto* direction : { "<", ">" })
    {
        // A lost path has no neighbours, so both directions lead to the default preset itself and
        // not to the one beside it.
        manager.setCurrentPresetPath ("D:\\Elsewhere\\Gone.qm");
        step (direction);
        EXPECT_EQ (manager.getCurrentPresetPath(), defaultPreset.getFullPathName());
        EXPECT_EQ (get (processor, "Mix"), 75.0f);
    }
}
