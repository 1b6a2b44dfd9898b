#pragma once

#include "host/WavFile.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** An instance of the built module, loaded through VST 3 as a DAW would load it. It belongs to the
    message thread, and whatever fails throws a HostError.
*/
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::File& bundle);

    juce::AudioPluginInstance* operator->() const noexcept { return instance.get(); }
    juce::AudioPluginInstance& operator*() const noexcept { return *instance; }

    /** Finds a parameter by the name it shows or by its ID. */
    juce::AudioProcessorParameter& getParameter (const juce::String& nameOrId) const;

    /** Sets a parameter to a number in its own units. */
    void set (const juce::String& nameOrId, const juce::String& number);

    /** Plays a sound from a reset state, and goes on until the tail has died away. */
    Sound render (const Sound& input);

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

} // namespace host
