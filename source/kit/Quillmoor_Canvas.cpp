#include "kit/Quillmoor_Canvas.h"

namespace quillmoor
{
namespace
{
constexpr int numColumns = 16;
constexpr int columnsPerTap = 4;
constexpr float inset = 4.0f;
constexpr float largestShift = 8.0f;

void drawBar (juce::Graphics& g, juce::Rectangle<float> bar, float opacity)
{
    g.setOpacity (opacity);
    g.fillRoundedRectangle (bar, 1.0f);
    g.setOpacity (1.0f);
    g.drawRoundedRectangle (bar, 1.0f, 1.0f);
}
} // namespace

Quillmoor_Canvas::Quillmoor_Canvas (juce::AudioProcessorValueTreeState& state, juce::String dimensionId,
                                    juce::String scaleId, juce::String expansionId)
    : Quillmoor_ParameterListener (state, std::move (dimensionId)),
      scaleAttachment (state, std::move (scaleId)),
      expansionAttachment (state, std::move (expansionId))
{
    setColour (activeColourId, juce::Colour (0xff808080));

    for (auto* attachment : { &parameterAttachment, &scaleAttachment, &expansionAttachment })
        attachment->setListener (this);
}

Quillmoor_Canvas::~Quillmoor_Canvas()
{
    for (auto* attachment : { &parameterAttachment, &scaleAttachment, &expansionAttachment })
        attachment->setListener (nullptr);
}

void Quillmoor_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float value)
{
    const auto normalised = parameter->convertTo0to1 (value);

    if (parameter->paramID == parameterAttachment.getParameterID())
        setDimensionValue (normalised);
    else if (parameter->paramID == scaleAttachment.getParameterID())
        setScaleValue (normalised);
    else if (parameter->paramID == expansionAttachment.getParameterID())
        setExpansionValue (normalised);
}

void Quillmoor_Canvas::show (float& field, float normalised)
{
    field = juce::jlimit (0.0f, 1.0f, normalised);
    repaint();
}

/** A group of columns lights up as its tap fades in. */
float Quillmoor_Canvas::getOpacity (int column) const noexcept
{
    const auto taps = dimensionValue * 3.0f + 1.0f;
    const auto wholeTaps = (int) taps;
    const auto group = column / columnsPerTap;

    if (group == wholeTaps)
        return (taps - (float) wholeTaps) * 0.35f + 0.1f;

    return group < wholeTaps ? 0.45f : 0.1f;
}

void Quillmoor_Canvas::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat().reduced (inset);
    const auto pitch = area.getWidth() / numColumns;
    const auto barWidth = pitch - 2.0f;
    const auto slope = scaleValue * 0.52f + 0.3f;
    const auto evenShift = largestShift * (2.0f * expansionValue - 1.0f);

    const auto barHeight = [&] (int rank)
    { return ((float) rank * slope / numColumns + 0.18f) * (area.getHeight() * 0.45f); };

    g.setColour (findColour (activeColourId));

    for (int column = 0; column < numColumns; ++column)
    {
        const auto x = (float) column * pitch + inset + 1.0f;
        const auto shift = column % 2 == 0 ? evenShift : -evenShift;
        const auto lower = barHeight (numColumns - 1 - column);
        const auto upper = barHeight (column);
        const auto opacity = getOpacity (column);

        drawBar (g, { x, area.getCentreY() + 1.0f + shift, barWidth, lower }, opacity);
        drawBar (g, { x, (area.getCentreY() - 1.0f + shift) - upper, barWidth, upper }, opacity);
    }
}

} // namespace quillmoor
