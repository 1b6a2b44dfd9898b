#pragma once

#include "editor/EditorScaler.h"
#include "editor/PresetController.h"
#include "kit/Quillmoor_Canvas.h"
#include "kit/Quillmoor_Connector.h"
#include "kit/Quillmoor_DotSwitch.h"
#include "kit/Quillmoor_Knob.h"
#include "kit/Quillmoor_Label.h"
#include "processor/QuillmoorTemplateAudioProcessor.h"

#include <deque>

namespace quillmoor
{

/** The main panel: every control of the window, placed once in unzoomed pixels. It paints nothing itself
    and keeps no state; the controls follow the parameters.
*/
class Quillmoor_Editor final : public juce::Component, public juce::Button::Listener
{
public:
    Quillmoor_Editor (QuillmoorTemplateAudioProcessor& processor, EditorScaler* editorScaler);
    ~Quillmoor_Editor() override;

    void buttonClicked (juce::Button* button) override;

private:
    struct Control;

    void addZoomButton (Quillmoor_ShapeButton& button, int shape, int x, int y);
    void addKnob (const Control& control);
    void addConnector (const Control& depth);
    void addSwitch (const Control& control);
    void addCaption (const Control& control, int x, int y);
    void addLabel (juce::Label& label, juce::Rectangle<int> bounds, juce::Colour colour);

    juce::AudioProcessorValueTreeState& apvts;
    SettingsStore& settings;
    EditorScaler* const scaler;

    Quillmoor_Canvas canvas;
    Quillmoor_ShapeButton zoomOutButton, zoomInButton;
    juce::Label titleLabel;
    PresetController presetBar;

    // A deque never moves what it holds, and components cannot be moved.
    std::deque<Quillmoor_Knob> knobs;
    std::deque<juce::Label> captionLabels;
    std::deque<Quillmoor_Label> valueLabels;
    std::deque<Quillmoor_DotSwitch> chaosSwitches;
    std::deque<Quillmoor_Connector> connectors;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_Editor)
};

} // namespace quillmoor
