#pragma once

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

/** A bracket from an LFO's depth knob to the knob it modulates. It lights up unless the depth is zero. */
class Quillmoor_Connector final : public juce::Component, public Quillmoor_ParameterListener
{
public:
    enum ColourIds
    {
        activeColourId = 0x2000400,
        inactiveColourId = 0x2000401
    };

    Quillmoor_Connector (juce::AudioProcessorValueTreeState& state, juce::String depthId);

    /** From 0 to 1; a depth of zero is 0.5. */
    void setValue (float normalised);

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float depth) override;

private:
    float value = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_Connector)
};

} // namespace quillmoor
