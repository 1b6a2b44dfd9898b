/*
 * Connects the effect to its host: declares the buses, fills the parameter tree at construction,
 * and carries the saved state between the host's binary chunk and the preset manager's XML. A
 * chunk is checked before it is parsed, and reaches the preset manager as null if it was refused.
 */
#include "processor/QuillmoorTemplateAudioProcessor.h"

#include "editor/QuillmoorTemplateAudioProcessorEditor.h"
#include "presets/UntrustedXml.h"
#include "shared/ProductInfo.h"

// Preparation and the signal flow are in BlockProcessing.cpp.

QuillmoorTemplateAudioProcessor::QuillmoorTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // JUCE wants all parameters added before the tree is given its state, so this loop must stay
    // ahead of replaceState().
    for (auto& parameter : quillmoor::createParameters())
        apvts.createAndAddParameter (std::move (parameter));

    // The tree's timer is already running, perhaps on another thread; this assignment takes its lock.
    apvts.replaceState (juce::ValueTree ("Parameters"));
}

const juce::String QuillmoorTemplateAudioProcessor::getName() const
{
    return ProductInfo::productName;
}

juce::AudioProcessorEditor* QuillmoorTemplateAudioProcessor::createEditor()
{
    return new QuillmoorTemplateAudioProcessorEditor (*this);
}

void QuillmoorTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (presetManager.createStateXml(), destination);
}

void QuillmoorTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The parsed XML is destroyed when this statement ends, so restoreStateXml() must not keep the
    // pointer.
    presetManager.restoreStateXml (quillmoor::parseUntrustedChunk (data, sizeInBytes).get());
}

bool QuillmoorTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    // Stereo to mono is refused: with one output, processBlock() reads the first channel alone and
    // the right input would be lost.
    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QuillmoorTemplateAudioProcessor();
}
