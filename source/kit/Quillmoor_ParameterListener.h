#pragma once

#include "kit/Quillmoor_ParameterAttachment.h"

namespace quillmoor
{

/** The second base of every control that shows or sets a parameter. */
class Quillmoor_ParameterListener
{
public:
    virtual ~Quillmoor_ParameterListener() { parameterAttachment.setListener (nullptr); }

    /** `value` is in the parameter's own units and within its range. */
    virtual void parameterChanged (juce::RangedAudioParameter* parameter, float value) = 0;

protected:
    Quillmoor_ParameterListener (juce::AudioProcessorValueTreeState& state, juce::String parameterId)
        : parameterAttachment (state, std::move (parameterId))
    {
    }

    Quillmoor_ParameterAttachment parameterAttachment;
};

} // namespace quillmoor
