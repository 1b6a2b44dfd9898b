/*
 * Turns vertical mouse movement into a parameter value and draws it as an angle. A drag updates
 * the knob's own value first and then the parameter, while changes from elsewhere come in through
 * parameterChanged(); both ways end in setValue(), which clamps and repaints.
 */
#include "kit/Quillmoor_Knob.h"

namespace quillmoor
{
namespace
{
// Shares of the whole range per pixel.
constexpr float normalSensitivity = 0.003f;
constexpr float fineSensitivity = 0.0003f;
constexpr float ringSensitivity = 0.008f;

constexpr float sweepRadians = 4.7f;
} // namespace

Quillmoor_Knob::Quillmoor_Knob (juce::AudioProcessorValueTreeState& state, juce::String parameterId)
    : Quillmoor_ParameterListener (state, std::move (parameterId))
{
    setColour (knobPointerColourId, juce::Colour (0xff808080));
    setColour (knobColourId, juce::Colour (0xffdcdcdc));
    parameterAttachment.setListener (this);
}

void Quillmoor_Knob::setValue (float normalised)
{
    value = juce::jlimit (0.0f, 1.0f, normalised);
    repaint();
}

void Quillmoor_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    setValue (parameter->convertTo0to1 (newValue));
}

void Quillmoor_Knob::mouseDown (const juce::MouseEvent& event)
{
    lastDragY = event.position.y;
    parameterAttachment.beginGesture();

    if (event.getNumberOfClicks() > 1 || event.mods.isAltDown())
    {
        // Holds until mouseUp(), so that a slight move before the release cannot pull the value
        // off the default again.
        ignoreDrag = true;
        parameterAttachment.resetToDefault();
    }
}

void Quillmoor_Knob::mouseDrag (const juce::MouseEvent& event)
{
    if (ignoreDrag)
        return;

    // Screen y grows downwards, so a move from 100 up to 90 gives 10 pixels, or 0.03 at normal
    // sensitivity. Measuring from the last event, not from the press, lets shift change the speed
    // midway without a jump.
    const auto pixelsUp = std::exchange (lastDragY, event.position.y) - event.position.y;
    const auto sensitivity =
        event.mods.isShiftDown() ? fineSensitivity : (ringStyle ? ringSensitivity : normalSensitivity);

    // The knob keeps the sum itself, so that moves too small for the parameter still add up.
    setValue (value + pixelsUp * sensitivity);
    parameterAttachment.setNormalisedValue (value);
}

void Quillmoor_Knob::mouseUp (const juce::MouseEvent&)
{
    ignoreDrag = false;
    parameterAttachment.endGesture();
}

float Quillmoor_Knob::getDrawnValue() const
{
    // Steps are positions and intervals the gaps between them: five steps leave four intervals, so
    // 0.6 is drawn at round (2.4) / 4 = 0.5. The stored value keeps its fraction for the next
    // drag.
    const auto intervals = (float) (parameterAttachment.getNumSteps() - 1);
    return stepped ? std::round (intervals * value) / intervals : value;
}

void Quillmoor_Knob::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const juce::Rectangle disc (7.0f, 7.0f, w - 14.0f, h - 14.0f);
    const auto drawMark = [&g] (float x, float y) { g.fillRoundedRectangle (x, y, 2.0f, 2.0f, 1.0f); };

    g.setColour (findColour (knobColourId));

    if (ringStyle)
    {
        g.drawEllipse (disc, 2.0f);
        return;
    }

    g.fillEllipse (disc);
    drawMark (9.0f, h - 13.0f);
    drawMark (w - 11.0f, h - 13.0f);

    if (centreTick)
        drawMark (w * 0.5f - 1.0f, 1.0f);

    g.setColour (findColour (knobPointerColourId));
    // The dot is placed at the bottom left and carried clockwise about the centre, by up to 4.7
    // radians or about 269 degrees. The transform affects all later drawing, so the fixed marks
    // must come before it.
    g.addTransform (juce::AffineTransform::rotation (getDrawnValue() * sweepRadians, w * 0.5f, h * 0.5f));
    g.fillEllipse (16.0f, h - 24.0f, 8.0f, 8.0f);
}

} // namespace quillmoor
