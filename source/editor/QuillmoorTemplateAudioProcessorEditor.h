#pragma once

#include "editor/Quillmoor_Editor.h"

/** The plug-in's window: a background behind the main panel, which is laid out once and drawn through the
    zoom. Only the zoom changes its size.
*/
class QuillmoorTemplateAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit QuillmoorTemplateAudioProcessorEditor (QuillmoorTemplateAudioProcessor& owner);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    QuillmoorTemplateAudioProcessor& processorRef;

    // Before the panel, whose constructor already zooms.
    EditorScaler scaler { this, 422, 520, 1.0f, 0.2f, 0.8f, 2.0f };
    quillmoor::Quillmoor_Editor panel { processorRef, &scaler };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillmoorTemplateAudioProcessorEditor)
};
