#include "editor/Quillmoor_Editor.h"

#include "editor/Palette.h"
#include "kit/KitFonts.h"
#include "shared/ParameterIds.h"
#include "shared/ProductInfo.h"

namespace quillmoor
{
namespace
{
using namespace palette;

constexpr int knobSize = 66;
constexpr int rowPitch = 96;
constexpr int labelHeight = 20;
constexpr int buttonSize = 20;

enum class Kind
{
    knob,
    centredKnob, // its range is symmetric about zero
    depthKnob,   // centred too, and connected to the knob above it
    dotSwitch
};
} // namespace

struct Quillmoor_Editor::Control
{
    Kind kind;
    juce::String id;
    const char* caption;
    int x, y;
    juce::Colour colour;
};

Quillmoor_Editor::Quillmoor_Editor (QuillmoorTemplateAudioProcessor& processor, EditorScaler* editorScaler)
    : apvts (processor.getAPVTS()),
      settings (processor.getSettings()),
      scaler (editorScaler),
      canvas (apvts, ParameterIds::Dimension, ParameterIds::Scale, ParameterIds::Expansion),
      presetBar (this, &processor.getPresetManager(), scaler->baseWidth)
{
    using namespace ParameterIds;

    scaler->restoreScale (settings);

    addZoomButton (zoomOutButton, Quillmoor_ShapeButton::cornerTopLeft, 0, 0);
    addZoomButton (zoomInButton, Quillmoor_ShapeButton::cornerBottomRight, scaler->baseWidth - buttonSize,
                   scaler->baseHeight - buttonSize);

    titleLabel.setText (ProductInfo::productName + " " + ProductInfo::productVersion, juce::dontSendNotification);
    titleLabel.setFont (kitFont13());
    titleLabel.setJustificationType (juce::Justification::left);
    addLabel (titleLabel, { 15, 15, 150, labelHeight }, greyColour);

    canvas.setBounds (20, 50, scaler->baseWidth - 40, 150);
    canvas.setColour (Quillmoor_Canvas::activeColourId, networkColour);
    addAndMakeVisible (canvas);

    const auto rowC = scaler->baseHeight - 114;
    const auto rowB = rowC - rowPitch;
    const auto rowA = rowB - rowPitch;

    // clang-format off
    const Control controls[] = {
        { Kind::knob,        Dimension,          "Dimension",  40, rowA,      networkColour },
        { Kind::knob,        Scale,              "Scale",     132, rowA,      networkColour },
        { Kind::centredKnob, Expansion,          "Expansion", 224, rowA,      networkColour },
        { Kind::knob,        Resonance,          "Resonance", 316, rowA,      networkColour },
        { Kind::depthKnob,   LFO1DimensionDepth, "Depth",      40, rowB,      lfo1Colour },
        { Kind::depthKnob,   LFO2ScaleDepth,     "Depth",     132, rowB,      lfo2Colour },
        { Kind::depthKnob,   LFO2ExpansionDepth, "Depth",     224, rowB,      lfo2Colour },
        { Kind::centredKnob, PreDelay,           "Pre Delay", 316, rowB,      outputColour },
        { Kind::knob,        LFO1Frequency,      "Frequency",  40, rowC,      lfo1Colour },
        { Kind::dotSwitch,   LFO1Chaos,          "Chaos",     128, rowC + 20, lfo1Colour },
        { Kind::dotSwitch,   LFO2Chaos,          "Chaos",     178, rowC + 20, lfo2Colour },
        { Kind::knob,        LFO2Frequency,      "Frequency", 224, rowC,      lfo2Colour },
        { Kind::knob,        Mix,                "Mix",       316, rowC,      outputColour },
    };
    // clang-format on

    for (const auto& control : controls)
    {
        if (control.kind == Kind::dotSwitch)
            addSwitch (control);
        else
            addKnob (control);

        if (control.kind == Kind::depthKnob)
            addConnector (control);
    }
}

Quillmoor_Editor::~Quillmoor_Editor()
{
    zoomInButton.removeListener (this);
    zoomOutButton.removeListener (this);
}

void Quillmoor_Editor::buttonClicked (juce::Button* button)
{
    scaler->setScale (button == &zoomOutButton ? scaler->scale - scaler->step : scaler->scale + scaler->step);
    scaler->storeScale (settings);
}

void Quillmoor_Editor::addZoomButton (Quillmoor_ShapeButton& button, int shape, int x, int y)
{
    button.setBounds (x, y, buttonSize, buttonSize);
    button.setShape (shape);
    button.setColour (buttonColourId, greyColour);
    button.setColour (buttonDownColourId, lightGreyColour);
    button.addListener (this);
    addAndMakeVisible (button);
}

void Quillmoor_Editor::addKnob (const Control& control)
{
    auto& knob = knobs.emplace_back (apvts, control.id);
    knob.setBounds (control.x, control.y, knobSize, knobSize);

    if (control.kind != Kind::knob)
        knob.showCentreTick();

    knob.setColour (Quillmoor_Knob::knobColourId, control.colour);
    knob.setColour (Quillmoor_Knob::knobPointerColourId, backgroundColour);
    addAndMakeVisible (knob);

    addCaption (control, control.x, control.y + 60);
    addLabel (valueLabels.emplace_back (apvts, control.id), { control.x, control.y + 74, knobSize, labelHeight },
              control.colour);
}

void Quillmoor_Editor::addConnector (const Control& depth)
{
    auto& connector = connectors.emplace_back (apvts, depth.id);
    connector.setBounds (depth.x - 6, depth.y - rowPitch / 2 - 17, 9, 100);
    connector.setColour (Quillmoor_Connector::activeColourId, depth.colour);
    connector.setColour (Quillmoor_Connector::inactiveColourId, depth.colour.withAlpha ((juce::uint8) 0x20));
    addAndMakeVisible (connector);
}

void Quillmoor_Editor::addSwitch (const Control& control)
{
    auto& dotSwitch = chaosSwitches.emplace_back (apvts, control.id);
    dotSwitch.setBounds (control.x, control.y, 24, 26);
    dotSwitch.setColour (Quillmoor_DotSwitch::dotSwitchColourId, control.colour);
    addAndMakeVisible (dotSwitch);

    addCaption (control, control.x - 20, control.y + 40);
}

void Quillmoor_Editor::addCaption (const Control& control, int x, int y)
{
    auto& caption = captionLabels.emplace_back (juce::String(), control.caption);
    caption.setFont (kitFont12());
    caption.setJustificationType (juce::Justification::centred);

    // "Resonance" and "Dimension" need the room that a label would keep free at its sides.
    caption.setBorderSize ({ 1, 0, 1, 0 });
    addLabel (caption, { x, y, knobSize, labelHeight }, control.colour);
}

void Quillmoor_Editor::addLabel (juce::Label& label, juce::Rectangle<int> bounds, juce::Colour colour)
{
    label.setBounds (bounds);
    label.setColour (juce::Label::textColourId, colour);
    addAndMakeVisible (label);
}

} // namespace quillmoor
