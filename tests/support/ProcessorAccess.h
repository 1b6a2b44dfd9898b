/*
 * Lets tests write parameters as a host would and read back the raw values, singly or as the array
 * that the literal model takes.
 */
#pragma once

#include "processor/QuillmoorTemplateAudioProcessor.h"
#include "support/LiteralModel.h"

namespace support
{

using Processor = QuillmoorTemplateAudioProcessor;

/** Parameter IDs with values in their own units. */
using Settings = std::vector<std::pair<const char*, float>>;

// Each ID must exist in the processor. Values are converted because the host call expects the 0 to
// 1 range.
inline void set (Processor& processor, const Settings& settings)
{
    for (const auto& [id, value] : settings)
    {
        auto* parameter = processor.getAPVTS().getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

/** The value that the engine would read. */
inline float get (Processor& processor, const juce::String& id)
{
    return processor.getAPVTS().getRawParameterValue (id)->load();
}

inline literal::Model::Values getAll (Processor& processor)
{
    literal::Model::Values values {};

    // Parameter indices set the order; at() throws if one exceeds 12.
    for (auto* parameter : processor.getParameters())
        values.at ((size_t) parameter->getParameterIndex()) =
            get (processor, static_cast<juce::RangedAudioParameter*> (parameter)->paramID);

    return values;
}

} // namespace support
