#pragma once

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

/** A ring that is filled while its parameter is on. Every press flips the parameter. */
class Quillmoor_DotSwitch final : public juce::Component, public Quillmoor_ParameterListener
{
public:
    enum ColourIds
    {
        dotSwitchColourId = 0x2000801
    };

    Quillmoor_DotSwitch (juce::AudioProcessorValueTreeState& state, juce::String parameterId);

    /** Changes what is shown, without touching the parameter. */
    void setOn (bool shouldBeOn);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter*, float value) override { setOn (value != 0.0f); }

private:
    bool on = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_DotSwitch)
};

} // namespace quillmoor
