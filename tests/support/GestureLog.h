#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace support
{

/** What a host hears of one parameter: "(" as a gesture begins, "v" for a run of values, ")" as it ends. */
class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::AudioProcessorParameter& toWatch) : parameter (toWatch) { parameter.addListener (this); }
    ~GestureLog() override { parameter.removeListener (this); }

    std::string events;

private:
    void parameterValueChanged (int, float) override
    {
        if (events.empty() || events.back() != 'v')
            events += 'v';
    }

    void parameterGestureChanged (int, bool starting) override { events += starting ? '(' : ')'; }

    juce::AudioProcessorParameter& parameter;
};

} // namespace support
