/*
 * Loads a VST 3 module, sets its parameters from text and plays a sound through it block by block.
 * The constructor leaves a live instance or throws, so the other methods use the instance
 * unchecked. A value has to be set before the render that should use it.
 */
#include "host/HostedPlugin.h"

#include "host/HostError.h"

#include <regex>

namespace host
{
namespace
{
constexpr int blockSize = 512;
constexpr float silence = 1.0e-6f;

// Longer than the pre-delay and the whole chain together can keep a sound from the output.
constexpr double quietSeconds = 2.0;

/** On Windows JUCE 7.0.5 wants the library inside the bundle. */
juce::File loadablePath (const juce::File& bundle)
{
    const auto library = bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
    return library.existsAsFile() ? library : bundle;
}

/** VST 3 has numbers for IDs; the module's are hashes of the texts. */
juce::String toVst3Id (const juce::String& id)
{
    // The mask drops the sign bit, so the number is never negative: a hash of -1 becomes
    // 2147483647.
    return juce::String (id.hashCode() & 0x7fffffff);
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, loadablePath (bundle).getFullPathName());

    // The rate here is only a start; render() prepares the instance again at the rate of its
    // sound.
    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions.getFirst(), 44100.0, blockSize);

    if (instance == nullptr)
        throw HostError ("cannot load the module " + bundle.getFullPathName().quoted());
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& nameOrId) const
{
    // The hosted parameter is null past the last index, which ends the loop. The first match wins.
    for (int i = 0; auto* parameter = instance->getHostedParameter (i); ++i)
        if (parameter->getName (100) == nameOrId || parameter->getParameterID() == toVst3Id (nameOrId))
            return *parameter;

    throw HostError ("there is no parameter " + nameOrId.quoted() + "; --help lists them");
}

void HostedPlugin::set (const juce::String& nameOrId, const juce::String& number)
{
    // The whole text must match: "-3", ".5" and "1e-3" pass, while "", "1,5" and "50%" do not.
    static const std::regex decimal (R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d{1,3})?)");
    auto& parameter = getParameter (nameOrId);

    if (! std::regex_match (number.toStdString(), decimal))
        throw HostError ("the value \"" + number + "\" for " + nameOrId + " is not a number");

    parameter.setValue (parameter.getValueForText (number.trimCharactersAtStart ("+")));
}

Sound HostedPlugin::render (const Sound& input)
{
    const auto channels = input.samples.getNumChannels();
    const auto inputLength = input.samples.getNumSamples();
    const auto channelSet = juce::AudioChannelSet::canonicalChannelSet (channels);

    // JUCE refuses a new bus layout while the instance is still prepared from an earlier render.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channelSet }, { channelSet } }))
        throw HostError ("the module refuses " + channelSet.getDescription());

    instance->setNonRealtime (true);
    instance->prepareToPlay (input.sampleRate, blockSize);
    instance->reset();

    const auto latestEnd = inputLength + instance->getTailLengthSeconds() * input.sampleRate;
    auto output = input;
    // The end of the last loud block, but never less than the input's length, so quiet input is
    // not cut.
    auto end = inputLength;
    juce::MidiBuffer midi;

    // At 48 kHz, if the last loud block ends at 96000, the loop stops once start reaches 192000,
    // or sooner at the reported tail's end.
    for (int start = 0; start < std::min (end + quietSeconds * input.sampleRate, latestEnd); start += blockSize)
    {
        // Growing by half keeps the copying rare, and the cleared space is the silent input for
        // the tail. With 1000 samples, the block at 512 grows the buffer to 1280, and zeros fill
        // it up from 1000.
        if (start + blockSize > output.samples.getNumSamples())
            output.samples.setSize (channels, start + start / 2 + blockSize, true, true);

        juce::AudioBuffer<float> block (output.samples.getArrayOfWritePointers(), channels, start, blockSize);
        instance->processBlock (block, midi);

        if (block.getMagnitude (0, blockSize) > silence)
            end = std::max (end, start + blockSize);
    }

    output.samples.setSize (channels, end, true);
    return output;
}

} // namespace host
