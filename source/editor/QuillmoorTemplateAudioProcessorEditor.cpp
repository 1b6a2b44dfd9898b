#include "editor/QuillmoorTemplateAudioProcessorEditor.h"

#include "editor/Palette.h"

QuillmoorTemplateAudioProcessorEditor::QuillmoorTemplateAudioProcessorEditor (QuillmoorTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner)
{
    panel.setBounds (0, 0, scaler.baseWidth, scaler.baseHeight);
    addAndMakeVisible (panel);
    scaler.restoreScale (processorRef.getSettings());
}

void QuillmoorTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.setColour (quillmoor::palette::backgroundColour);
    g.fillAll();
}

void QuillmoorTemplateAudioProcessorEditor::resized()
{
    panel.setTransform (juce::AffineTransform::scale (scaler.scale));
}
