#pragma once

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

/** A picture of the diffuser, with a pair of bars for each of its sixteen lines. The first parameter lights
    the columns in groups of four, the second sets their height, the third pushes neighbours apart.
*/
class Quillmoor_Canvas final : public juce::Component, public Quillmoor_ParameterListener
{
public:
    enum ColourIds
    {
        activeColourId = 0x2000400
    };

    Quillmoor_Canvas (juce::AudioProcessorValueTreeState& state, juce::String dimensionId, juce::String scaleId,
                      juce::String expansionId);
    ~Quillmoor_Canvas() override;

    /** Each takes a value from 0 to 1. */
    void setDimensionValue (float normalised) { show (dimensionValue, normalised); }
    void setScaleValue (float normalised) { show (scaleValue, normalised); }
    void setExpansionValue (float normalised) { show (expansionValue, normalised); }

    void paint (juce::Graphics& g) override;
    void parameterChanged (juce::RangedAudioParameter* parameter, float value) override;

private:
    void show (float& field, float normalised);
    float getOpacity (int column) const noexcept;

    Quillmoor_ParameterAttachment scaleAttachment, expansionAttachment;
    float dimensionValue = 0.0f, scaleValue = 0.0f, expansionValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_Canvas)
};

} // namespace quillmoor
