/*
 * Feeds broken, deeply nested and randomly damaged preset text to a processor. A document that is
 * turned down must leave the saved state as it was, and one that gets in must leave every
 * parameter within its range. The first three tests wrap their text with mixOf25With and send it
 * through eitherWay, which hands them the function to apply it with; the last calls restore and
 * load itself. What the processor holds is read back through get and state.
 */
#include "presets/UntrustedXml.h"
#include "support/PresetFixture.h"

#include <random>

using namespace support;

namespace
{
using UntrustedInput = PresetFixture;

// At this count the opening tags "<a>" alone come to 600000 characters, and their closing tags to
// another 800000.
constexpr int levels = 200000;

std::string repeat (const std::string& text, int times)
{
    std::string result;

    while (times-- > 0)
        result += text;

    return result;
}

// Puts the content beside a Mix of 25, away from the default of 100, so that a document that gets
// through shows by moving Mix.
std::string mixOf25With (const std::string& content)
{
    return document (parameters (entry ("Mix", "25") + content));
}
} // namespace

TEST_F (UntrustedInput, AValueThatIsNotANumberGivesTheDefaultAndIsNotSavedAgain)
{
    eitherWay (
        [this] (const auto& apply)
        {
            // The second time round no parameter moves, so nothing prompts the tree to correct itself.
            set (processor, { { "Scale", 25.0f }, { "LFO1Chaos", 1.0f } });

            for (int round = 0; round < 2; ++round)
                apply (mixOf25With (entry ("Scale", "nan") + entry ("LFO1Chaos", "-NaN") + entry ("Resonance", "inf")));

            // NaN gives the default whatever its case or sign, while an infinity is clamped:
            // Resonance ends at 100, the top of its range, not at its default of 50.
            EXPECT_EQ (get (processor, "Scale"), 50.0f);
            EXPECT_EQ (get (processor, "LFO1Chaos"), 0.0f);

            // The saved text must hold the numbers now in use, or the next load would meet "nan"
            // and "inf" again.
            for (const auto& saved :
                 { entry ("Scale", "50.0"), entry ("LFO1Chaos", "0.0"), entry ("Resonance", "100.0") })
                EXPECT_NE (state().find (saved), std::string::npos) << saved;
        });
}

TEST_F (UntrustedInput, ADocumentThatWouldCrashOrHangTheParserChangesNothing)
{
    // The root and the parameters element already take two levels, so maxXmlDepth - 1 nested
    // elements reach one level more than is allowed.
    const auto nested = [] (const std::string& opening, int times = levels)
    { return mixOf25With (repeat (opening, times) + repeat ("</a>", times)); };

    // The odd markup must not mislead a count of levels. In <a b="/>" c='"></a>'> the quoted "/>"
    // and "</a>" close nothing, so each repeat still opens one more level.
    const std::pair<const char*, std::string> cases[] = {
        { "deep", nested ("<a>") },
        { "one level too deep", nested ("<a>", quillmoor::maxXmlDepth - 1) },
        { "ends in attributes", nested ("<a b=\"/>\" c='\"></a>'>") },
        { "ends in comments", nested ("<a <!--/>--> ><!-- > </a> -->") },
        { "ends in CDATA", nested ("<a><![CDATA[ > </a>]]>") },
        { "ends in instructions", nested ("<a><? > </a> ?>") },
        { "ends in references", nested ("<a>&</a>;") },
        { "quotes in references", nested ("<a b=\"&\"/>;\">") },
        { "deep within an entity", "<!DOCTYPE Quillmoor [ <!ENTITY e \"" + repeat ("<a>", levels)
                                       + repeat ("</a>", levels) + "\"> ]>" + mixOf25With ("&e;") },
        { "text after an instruction", mixOf25With ("<?pi?>text") },
        { "cut short in a reference", "<Quillmoor presetPath=\"&#x" },
    };

    // Taken once for all cases, so a change made by any of them would show in those after it too.
    const auto before = state();

    eitherWay (
        [&] (const auto& apply)
        {
            for (const auto& [name, text] : cases)
            {
                apply (text);
                EXPECT_TRUE (state() == before) << name;
            }
        });

    // Turning a document down has to happen without a warning as well.
    EXPECT_TRUE (warnings.empty());
}

TEST_F (UntrustedInput, WhatOnlyLooksDangerousLoads)
{
    // Inside a quoted value, a comment or CDATA these 1000 tags are plain text and add no level.
    const auto openings = repeat ("<a>", 1000);

    // The first case reaches the depth limit exactly, counting the two levels around it. The
    // second holds 2000 elements, but they are siblings and go just one level down.
    const std::string cases[] = {
        repeat ("<a>", quillmoor::maxXmlDepth - 2) + repeat ("</a>", quillmoor::maxXmlDepth - 2),
        repeat ("<a></a><a/>", 1000),
        "<a b=\"" + openings + "\" c='" + openings + "'/>",
        "<!--" + openings + "-->",
        "<![CDATA[" + openings + "]]>",
        "<a base64:size=\"-1.\"/>",
    };

    eitherWay (
        [&] (const auto& apply)
        {
            for (const auto& content : cases)
            {
                // Without this, the 25 left by the case before would let a document that failed to
                // load pass the check.
                set (processor, { { "Mix", 100.0f } });
                apply (mixOf25With (content));
                EXPECT_EQ (get (processor, "Mix"), 25.0f) << content.substr (0, 20);
            }
        });
}

TEST_F (UntrustedInput, MutatedChunksAndPresetsLeaveEveryParameterInRange)
{
    // "\xc3" is the first byte of a two-byte UTF-8 character without its second. The zero byte is
    // written as a list of one char because the literal "\0" would make an empty string.
    const std::string splinters[] = { "nan", "-inf", "1e999", "-",    "\"",   "'",     "<",    ">",    "/",
                                      "&",   "&#0;", "<a>",   "</a>", "<!--", "<?x?>", "\\..", "\xc3", { '\0' } };
    // The fixed seed gives the same mutations on each run, so the round named in a failure can be
    // played again.
    std::mt19937 random (11);

    const auto mutate = [&] (std::string bytes)
    {
        // Makes one to three edits, and stops once nothing is left, since random() % 0 is
        // undefined.
        for (auto edits = 1 + random() % 3; edits > 0 && ! bytes.empty(); --edits)
        {
            // Half of the edits aim at the start of an attribute's value.
            auto at = random() % bytes.size();

            // If the text ends in =", this position equals its size, which replace still accepts
            // as a place to append.
            if (const auto value = bytes.find ("=\"", at); value != std::string::npos && random() % 2 == 0)
                at = value + 2;

            const auto& splinter = splinters[random() % std::size (splinters)];
            // The splinter stands here twice, so it is chosen half of the time, a random byte a
            // quarter and plain deletion a quarter. Up to 11 old bytes go with it.
            const std::string replacements[] = { splinter, splinter, { (char) random() }, "" };
            const auto& replacement = replacements[random() % 4];
            bytes.replace (at, random() % 2 == 0 ? 0 : random() % 12, replacement);
        }

        return bytes;
    };

    // Drops the eight-byte header and has chunk() write a new one that declares 2000 bytes, which
    // leaves room for what the edits insert. The header is open to mutation too.
    const auto validChunk = chunk (state().substr (8), 2000);
    const auto validPreset = readFile (sourceFile ("resources/presets/Factory/Default.qm"));
    auto accepted = 0;

    for (int round = 0; round < 6000; ++round)
    {
        // Nothing is put back between rounds, so each document lands on whatever the earlier ones
        // left behind.
        round % 2 == 0 ? restore (mutate (validChunk)) : load (mutate (validPreset));
        accepted += announcedChange() ? 1 : 0;
        // Called just to see that it copes with whatever path has come in.
        manager.getCurrentPresetName();

        for (auto* parameter : processor.getParameters())
        {
            const auto& ranged = static_cast<juce::RangedAudioParameter&> (*parameter);
            const auto value = get (processor, ranged.paramID);
            // Both comparisons are false for NaN, so this catches it as well as values out of
            // range.
            ASSERT_TRUE (value >= ranged.getNormalisableRange().start && value <= ranged.getNormalisableRange().end)
                << ranged.paramID << " in round " << round;
        }

        // Whatever got in must not spoil the next save.
        const auto saved = state();
        ASSERT_NE (quillmoor::parseUntrustedChunk (saved.data(), (int) saved.size()), nullptr) << saved;
    }

    EXPECT_GT (accepted, 1000) << "too few mutations get past the parser to test what lies behind it";
}
