/*
 * Pins down the bytes in which a processor saves itself and what it makes of such bytes when they
 * come back. The fixture's state() saves and restore() loads, while chunk() builds the bytes from
 * XML text, with an eight-byte header that ends in the text's length. A chunk may be turned down
 * as a whole, or may carry just some of the values, and the tests check what stays as it was in
 * either case.
 */
#include "support/PresetFixture.h"

using namespace support;
using HostState = PresetFixture;

TEST_F (HostState, HoldsTheValuesOfThisMomentInExactlyTheseBytes)
{
    // Just two values move. The expected text still lists all parameters, sorted by ID, so those
    // at their defaults have to be saved too.
    set (processor, { { "Scale", 12.5f }, { "LFO1Chaos", 1.0f } });

    EXPECT_EQ (
        state(),
        chunk (R"(<?xml version="1.0" encoding="UTF-8"?> <Quillmoor presetPath="C:/Program Files/Common Files/)"
               R"(Quillmoor/Ostra/Presets/Factory/Default.qm">)"
               + parameters (entry ("Dimension", "200.0") + entry ("Expansion", "0.0") + entry ("LFO1Chaos", "1.0")
                             + entry ("LFO1DimensionDepth", "0.0") + entry ("LFO1Frequency", "1.5")
                             + entry ("LFO2Chaos", "0.0") + entry ("LFO2ExpansionDepth", "0.0")
                             + entry ("LFO2Frequency", "1.5") + entry ("LFO2ScaleDepth", "0.0") + entry ("Mix", "100.0")
                             + entry ("PreDelay", "0.0") + entry ("Resonance", "50.0") + entry ("Scale", "12.5"))
               + "</Quillmoor>"));
}

TEST_F (HostState, ARejectedChunkChangesNothing)
{
    const auto text = presetWithMix (25);
    const auto before = state();

    // In order: nothing, a header alone, text cut off, a wrong mark at the start, and declared
    // lengths of 0, of 100, which cuts the text short, and of more than a signed 32-bit number
    // holds. The last case is whole, but its root has a small q.
    const std::string cases[] = {
        "",
        chunk (text).substr (0, 8),
        chunk (text).substr (0, 100),
        "VC3!" + chunk (text).substr (4),
        chunk (text, 0),
        chunk (text, 100),
        chunk (text, 0x80000000u + (juce::uint32) text.size()),
        chunk ("<quillmoor presetPath=\"x\">" + parameters (entry ("Mix", "25")) + "</quillmoor>"),
    };

    for (const auto& bytes : cases)
    {
        restore (bytes);
        EXPECT_EQ (state(), before) << bytes;
        // A host or listener must not be told of a change that didn't happen.
        EXPECT_FALSE (announcedChange());
    }
}

TEST_F (HostState, TheTextEndsAtItsDeclaredLengthOrWithTheChunk)
{
    // Declares far more than the chunk holds, so the text has to end where the bytes do. It must
    // load without its last byte, too.
    auto overlong = chunk (presetWithMix (25), 0x7fffffffu);
    overlong.pop_back();
    restore (overlong);
    EXPECT_EQ (get (processor, "Mix"), 25.0f);

    // Bytes after the declared length must be ignored; as part of the XML they would spoil it.
    restore (chunk (presetWithMix (75)) + "\xff<junk");
    EXPECT_EQ (get (processor, "Mix"), 75.0f);
}

TEST_F (HostState, RestoresPathAndParametersEachWithoutTheOther)
{
    // The file holds a Mix of 75, but Mix has to stay at 100: restoring a path must not load the
    // preset it points to.
    const auto file = writeFile (folder / "Unread.qm", presetWithMix (75)).getFullPathName();
    restore (chunk ("<Quillmoor presetPath=\"" + file.toStdString() + "\"/>"));
    EXPECT_EQ (manager.getCurrentPresetPath(), file);
    EXPECT_EQ (get (processor, "Mix"), 100.0f);
    EXPECT_TRUE (announcedChange());

    // An empty path leaves the old one in place, and no change is announced although Mix moves.
    restore (chunk ("<Quillmoor presetPath=\"\">" + parameters (entry ("Mix", "25")) + "</Quillmoor>"));
    EXPECT_EQ (manager.getCurrentPresetPath(), file);
    EXPECT_EQ (get (processor, "Mix"), 25.0f);
    EXPECT_FALSE (announcedChange());
}

TEST_F (HostState, APathFromAnyMachineIsKeptAsItStandsAndShowsItsName)
{
    // Pairs a path with the name to show for it. The literals are split after \xa4 because a hex
    // escape takes in every hex digit that follows, and the c of "che" is one. A file called just
    // ".qm" shows its whole name.
    const std::pair<const char*, const char*> cases[] = {
        { "D:\\Sounds\\R&B <\"1\">.qm", "R&B <\"1\">" },
        { "/home/kim/Fl\xc3\xa4"
          "che \xf0\x9f\x8e\xb9.qm",
          "Fl\xc3\xa4"
          "che \xf0\x9f\x8e\xb9" },
        { "\\\\server\\share\\Pad.qm", "Pad" },
        { "relative\\Pad.qm", "Pad" },
        { "C:\\..\\..\\Pad.qm", "Pad" },
        { "///../Pad.qm", "Pad" },
        { "~nobody/.qm", ".qm" },
    };

    for (const auto& [path, name] : cases)
    {
        // A second processor writes the chunk, so characters such as & and < pass through the real
        // saving code before they are restored.
        Processor other;
        other.getPresetManager().setCurrentPresetPath (juce::String::fromUTF8 (path));
        juce::MemoryBlock block;
        other.getStateInformation (block);

        restore ({ block.begin(), block.end() });
        EXPECT_EQ (manager.getCurrentPresetPath().toStdString(), path);
        EXPECT_EQ (manager.getCurrentPresetName().toStdString(), name);
    }
}

TEST_F (HostState, AMissingEntryKeepsItsValueAndAMissingValueGivesTheDefault)
{
    eitherWay (
        [this] (const auto& apply)
        {
            // Mix starts at 25, so the 100 below has to come from clamping 999. Scale has an entry
            // without a value and falls back to 50, while Dimension and LFO1Chaos have no entry
            // and stay.
            set (processor, { { "Dimension", 325.0f }, { "LFO1Chaos", 1.0f }, { "Scale", 25.0f }, { "Mix", 25.0f } });
            apply (document ("<parameters><PARAM id=\"Scale\"/>" + entry ("Mix", "999") + entry ("Future", "7")
                             + "</parameters>"));

            EXPECT_EQ (get (processor, "Dimension"), 325.0f);
            EXPECT_EQ (get (processor, "LFO1Chaos"), 1.0f);
            EXPECT_EQ (get (processor, "Scale"), 50.0f);
            EXPECT_EQ (get (processor, "Mix"), 100.0f);

            // The entry for a parameter that doesn't exist here has to survive into the next save.
            for (const auto& kept :
                 { std::string ("<parameters>"), entry ("Future", "7"), entry ("Dimension", "325.0") })
                EXPECT_NE (state().find (kept), std::string::npos) << kept;
        });
}
