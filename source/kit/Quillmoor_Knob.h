#pragma once

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

/** A disc with a pointer dot. Dragging up raises the value, with shift ten times more finely; a double click
    or an alt-click returns to the default. Each press and release is one gesture for the host.
*/
class Quillmoor_Knob final : public juce::Component, public Quillmoor_ParameterListener
{
public:
    enum ColourIds
    {
        knobPointerColourId = 0x2000300,
        knobColourId = 0x2000301
    };

    Quillmoor_Knob (juce::AudioProcessorValueTreeState& state, juce::String parameterId);

    void showCentreTick() noexcept { centreTick = true; }

    /** Turns the knob to a position from 0 to 1, without touching the parameter. */
    void setValue (float normalised);

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float newValue) override;

    /** Draws a bare ring, and makes dragging coarser. */
    bool ringStyle = false;

    /** Draws the pointer at the parameter's nearest step. */
    bool stepped = false;

private:
    float getDrawnValue() const;

    bool centreTick = false;
    float value = 0.0f;
    float lastDragY = 0.0f;
    bool ignoreDrag = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_Knob)
};

} // namespace quillmoor
