#pragma once

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

/** Shows a parameter's value in the parameter's own wording. It cannot be edited. */
class Quillmoor_Label final : public juce::Label, public Quillmoor_ParameterListener
{
public:
    Quillmoor_Label (juce::AudioProcessorValueTreeState& state, juce::String parameterId);

    void mouseUp (const juce::MouseEvent&) override {}
    void parameterChanged (juce::RangedAudioParameter* parameter, float value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_Label)
};

} // namespace quillmoor
