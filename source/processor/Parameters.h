#pragma once

#include "processor/RangeCurve.h"
#include "processor/ValueText.h"

#include <juce_audio_processors/juce_audio_processors.h>

/*  Ostra's thirteen parameters and the two factories that make them.

    A value that is not a number passes every clamp and would end as a ring index or a coordinate. These
    parameters read it as their default, so the engine, the editor and the saved state never meet one.
*/
namespace quillmoor
{

std::unique_ptr<juce::AudioParameterFloat> createFloatParameter (const juce::String& id, const juce::String& name,
                                                                 float start, float end, float defaultValue,
                                                                 ValueTextType textType, RangeCurve curve);

/** The switch starts off. */
std::unique_ptr<juce::AudioParameterBool> createBoolParameter (const juce::String& id, const juce::String& name);

constexpr size_t numParameters = 13;

/** In the order in which hosts list them. */
std::array<std::unique_ptr<juce::RangedAudioParameter>, numParameters> createParameters();

} // namespace quillmoor
