#pragma once

#include "support/Files.h"
#include "support/ProcessorAccess.h"

#include <gtest/gtest.h>

namespace support
{

inline std::string entry (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

inline std::string parameters (const std::string& content)
{
    return "<Parameters>" + content + "</Parameters>";
}

/** A document that passes both as a preset file and as the text of a host's chunk. */
inline std::string document (const std::string& content)
{
    return R"(<Quillmoor product="Ostra" presetPath="C:\Stored.qm">)" + content + "</Quillmoor>";
}

inline std::string presetWithMix (int mix)
{
    return document (parameters (entry ("Mix", std::to_string (mix))));
}

inline std::string chunk (const std::string& text, std::optional<juce::uint32> declaredLength = {})
{
    std::string bytes = "VC2!";

    for (const auto shift : { 0, 8, 16, 24 })
        bytes += (char) (declaredLength.value_or ((juce::uint32) text.size()) >> shift);

    return bytes + text + '\0';
}

/** A processor whose warnings and change messages are counted rather than shown. */
struct PresetFixture : testing::Test, juce::ChangeListener
{
    PresetFixture()
    {
        manager.addChangeListener (this);
        manager.showMessageBox = [this] (const juce::MessageBoxOptions& box) { warnings.push_back (box); };
    }

    ~PresetFixture() override { manager.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }

    /** Whether a change message was sent since the last call. */
    bool announcedChange()
    {
        manager.dispatchPendingMessages();
        return std::exchange (changes, 0) > 0;
    }

    void load (const std::string& bytes, const juce::String& name = "Loaded.qm")
    {
        manager.loadPreset (writeFile (folder / name, bytes));
    }

    void restore (const std::string& bytes)
    {
        // A block of exactly this size, so that the sanitizer sees any read past its end.
        const std::vector<char> block (bytes.begin(), bytes.end());
        processor.setStateInformation (block.data(), (int) block.size());
    }

    std::string state()
    {
        juce::MemoryBlock block (5000);
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    /** Runs a check once with documents that arrive as preset files and once with chunks. */
    void eitherWay (const std::function<void (const std::function<void (const std::string&)>& apply)>& check)
    {
        {
            SCOPED_TRACE ("as a preset");
            check ([this] (const std::string& text) { load (text); });
        }

        SCOPED_TRACE ("as a chunk");
        check ([this] (const std::string& text) { restore (chunk (text)); });
    }

    TemporaryFolder folder;
    Processor processor;
    quillmoor::PresetManager& manager = processor.getPresetManager();
    std::vector<juce::MessageBoxOptions> warnings;
    int changes = 0;
};

} // namespace support
