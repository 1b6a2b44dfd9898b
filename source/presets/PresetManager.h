#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillmoor
{

/** Moves the parameters to and from preset files and the host's state, and remembers which preset is the
    current one. Whenever that path is set, listeners get a change message. It belongs to the message thread.
*/
class PresetManager final : public juce::ChangeBroadcaster
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState& tree);

    /** The path is kept as given; its file is not read and need not exist. */
    void setCurrentPresetPath (juce::String path);
    juce::String getCurrentPresetPath() const { return currentPresetPath; }
    juce::File getCurrentPresetFile() const;
    juce::String getCurrentPresetName() const;

    /** Warns of a file made for another product, and ignores one it cannot read. */
    void loadPreset (juce::File file);

    /** Writes under exactly that name, into a folder that must exist, and warns if it cannot. */
    void savePreset (juce::File file);

    void showIncompatiblePresetAlert (juce::String presetName);

    juce::XmlElement createStateXml();

    /** Ignores null and anything that createStateXml() would not have made. */
    void restoreStateXml (const juce::XmlElement* xml);

    juce::File getCurrentPresetFolder() const;

    /** The presets in the current preset's folder, in no particular order. */
    juce::Array<juce::File> getAllPresets() const;

    /** These wrap around within the folder. If the current preset is not in it, they load the default one. */
    void loadNextPreset() { loadNeighbour (1); }
    void loadPreviousPreset() { loadNeighbour (-1); }

    /** Shows a warning and returns at once. */
    std::function<void (const juce::MessageBoxOptions&)> showMessageBox;

private:
    juce::XmlElement createRootWithParameters();
    bool applyParameters (const juce::XmlElement& root);
    void loadNeighbour (int direction);
    void showWarning (const juce::String& message);

    juce::AudioProcessorValueTreeState& apvts;
    juce::String currentPresetPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace quillmoor
