/*
 * Builds the parameters that the host sees. makeRange() joins the two conversions of a curve into
 * one JUCE range and guards both against NaN; createFloatParameter() puts such a range into a
 * float parameter, while the switch also has to mend its stored value itself. createParameters()
 * calls the two factories row by row.
 */
#include "processor/Parameters.h"

#include "shared/ParameterIds.h"

namespace quillmoor
{
namespace
{
// The fallback has to be in the units that the wrapped conversion returns: a plain value on the
// way from a proportion, a proportion on the way to one.
CurveFunction withFallback (CurveFunction convert, float resultForNaN)
{
    return [convert = std::move (convert), resultForNaN] (float start, float end, float value)
    { return std::isnan (value) ? resultForNaN : convert (start, end, value); };
}

juce::NormalisableRange<float> makeRange (float start, float end, float defaultValue, RangeCurve curve)
{
    const auto to0to1 = makeTo0to1Function (curve);

    // For a linear range from 100 to 400 with a default of 200, NaN gives 200 in one direction and
    // a third in the other.
    return { start, end, withFallback (makeFrom0to1Function (curve), defaultValue),
             withFallback (to0to1, to0to1 (start, end, defaultValue)) };
}

/** The framework's switch takes no range, and stores whatever it is given. */
class SwitchParameter final : public juce::AudioParameterBool
{
public:
    SwitchParameter (const juce::ParameterID& id, const juce::String& shownName)
        : AudioParameterBool (id, shownName, false)
    {
        // Makes the range snap to whole steps: 0.4 becomes 0 and 0.6 becomes 1.
        switchRange.interval = 1.0f;
    }

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return switchRange; }

private:
    // The framework calls this once the new value is stored, so a NaN is replaced afterwards.
    // Setting the default calls this method again, but the default is a number and the nesting
    // ends there.
    void valueChanged (bool) override
    {
        // AudioParameterBool makes these accessors private; through the base class they are
        // public.
        AudioProcessorParameter& parameter = *this;

        if (std::isnan (parameter.getValue()))
            parameter.setValue (parameter.getDefaultValue());
    }

    juce::NormalisableRange<float> switchRange = makeRange (0.0f, 1.0f, 0.0f, RangeCurve::linear);
};
} // namespace

std::unique_ptr<juce::AudioParameterFloat> createFloatParameter (const juce::String& id, const juce::String& name,
                                                                 float start, float end, float defaultValue,
                                                                 ValueTextType textType, RangeCurve curve)
{
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID (id, 0), name, makeRange (start, end, defaultValue, curve), defaultValue,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (makeValueToTextFunction (textType)));
}

std::unique_ptr<juce::AudioParameterBool> createBoolParameter (const juce::String& id, const juce::String& name)
{
    return std::make_unique<SwitchParameter> (juce::ParameterID (id, 0), name);
}

// The array's size is fixed: a row too many does not compile, but a missing one leaves a null
// pointer at the end. The engine finds its parameters by ID, so only the hosts' listing depends on
// the order of the rows.
std::array<std::unique_ptr<juce::RangedAudioParameter>, numParameters> createParameters()
{
    using namespace ParameterIds;
    using Text = ValueTextType;
    using Curve = RangeCurve;

    const auto number = createFloatParameter;
    const auto onOff = createBoolParameter;

    // clang-format off
    return {
        //      ID                  shown name           start   end default
        number (Dimension,          Dimension,             100,  400,  200, Text::percentText,           Curve::linear),
        number (Scale,              Scale,                   0,  100,   50, Text::percentText,           Curve::linear),
        number (Expansion,          Expansion,            -180,  180,    0, Text::signedDegreeText,      Curve::bipolarCubed),
        number (Resonance,          Resonance,               0,  100,   50, Text::percentText,           Curve::linear),
        number (LFO1Frequency,      "LFO1 Frequency",    0.05f,    5, 1.5f, Text::frequencyText,         Curve::linear),
        onOff  (LFO1Chaos,          "LFO1 Chaos"),
        number (LFO1DimensionDepth, "LFO1 Dimension D.",  -100,  100,    0, Text::signedPercentText,     Curve::bipolarSquared),
        number (LFO2Frequency,      "LFO2 Frequency",    0.05f,    5, 1.5f, Text::frequencyText,         Curve::linear),
        onOff  (LFO2Chaos,          "LFO2 Chaos"),
        number (LFO2ScaleDepth,     "LFO2 Scale D.",      -100,  100,    0, Text::signedPercentText,     Curve::bipolarSquared),
        number (LFO2ExpansionDepth, "LFO2 Expansion D.",  -100,  100,    0, Text::signedPercentText,     Curve::bipolarSquared),
        number (PreDelay,           "Pre Delay",         -1000, 1000,    0, Text::signedMillisecondText, Curve::bipolarSquared),
        number (Mix,                Mix,                     0,  100,  100, Text::percentText,           Curve::linear),
    };
    // clang-format on
}

} // namespace quillmoor
