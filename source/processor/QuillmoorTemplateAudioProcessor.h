/*
 * Declares the processor that owns the parameters, the presets, the settings and the whole signal
 * chain. The host drives it through the public overrides, and an editor can reach the shared
 * objects through the getters. Within a block, readTargets() runs once, and the steps from
 * readInput() to mix() run once per piece, handing audio and control signals on through the member
 * buffers.
 */
#pragma once

#include "dsp/AllpassNetwork.h"
#include "dsp/ChaosGenerator.h"
#include "dsp/CrossfadeDelay.h"
#include "dsp/ParameterSmoother.h"
#include "dsp/TableLfo.h"
#include "presets/PresetManager.h"
#include "presets/SettingsStore.h"
#include "processor/Parameters.h"

/** One instance of the effect: its parameters, its state and the signal flow around the diffuser.
    Hosts also construct one just to ask it questions, so construction opens no file and allocates no
    audio buffer. Until it is prepared, sound passes through unchanged.
*/
class QuillmoorTemplateAudioProcessor final : public juce::AudioProcessor
{
public:
    QuillmoorTemplateAudioProcessor();
    ~QuillmoorTemplateAudioProcessor() override = default;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maxBlock) override;
    // The buffers stay allocated, and are sized again by the next prepareToPlay().
    void releaseResources() override {}
    // The using line below keeps the base class's double-precision overload visible, which this
    // override would otherwise hide.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    // In seconds, so a host that honours it keeps the effect running for five minutes after the
    // input ends.
    double getTailLengthSeconds() const override { return 300.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    void reset() override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Some hosts cope badly with a count of 0, so there is one program without a name.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    juce::AudioProcessorValueTreeState& getAPVTS() noexcept { return apvts; }
    quillmoor::PresetManager& getPresetManager() noexcept { return presetManager; }
    SettingsStore& getSettings() noexcept { return settings; }

private:
    using FloatBuffer = quillmoor::FloatBuffer;
    using Targets = std::array<float, quillmoor::numParameters>;

    std::array<FloatBuffer*, quillmoor::numParameters> getSmoothedSignals() noexcept;
    bool allocateBuffers (float sampleRate, int maxBlock) noexcept;

    // The steps of a block, in order. `right` is null when the output is mono.
    Targets readTargets() const noexcept;
    void readInput (const float* left, const float* right, int n) noexcept;
    // Has to run for each piece before modulate(), because it refills the buffers that modulate()
    // and preDelay() change in place.
    void smooth (const Targets& targets, int n) noexcept;
    void modulate (int n) noexcept;
    void diffuse (bool stereo, int n) noexcept;
    void preDelay (bool stereo, int n) noexcept;
    void mix (float* left, float* right, int n) noexcept;

    juce::AudioProcessorValueTreeState apvts { *this, nullptr };
    // Built with a reference to the tree, so it must be declared after it; it is then also
    // destroyed first.
    quillmoor::PresetManager presetManager { apvts };
    SettingsStore settings;

    // The dry pair holds the input and the wet pair the network's output, each later delayed in
    // place. The out pair holds the mix before it is copied to the host.
    FloatBuffer dryLeft, dryRight, wetLeft, wetRight, outLeft, outRight;
    // From here to mixSignal there is one buffer per parameter, with a value for each sample.
    // modulate() adds the LFOs to the dimension, the scale and the expansion in place.
    FloatBuffer dimensionSignal, scaleSignal, expansionSignal, resonanceSignal;
    FloatBuffer lfo1RateSignal, lfo1ChaosSignal, lfo1DimensionDepthSignal;
    FloatBuffer lfo2RateSignal, lfo2ChaosSignal, lfo2ScaleDepthSignal, lfo2ExpansionDepthSignal;
    FloatBuffer preDelaySignal, mixSignal;
    FloatBuffer lfo1Signal, chaos1ASignal, chaos1BSignal, lfo2Signal, chaos2ASignal, chaos2BSignal;

    std::array<quillmoor::ParameterSmoother, quillmoor::numParameters> smoothers;
    // Moves the dimension, while lfo2 moves both the scale and the expansion. Each LFO has its own
    // pair of generators.
    quillmoor::TableLfo lfo1;
    quillmoor::ChaosGenerator chaos1A, chaos1B;
    quillmoor::TableLfo lfo2;
    quillmoor::ChaosGenerator chaos2A, chaos2B;
    // Both paths pass through their lines in every piece, even the one whose time reads as 0. The
    // right-hand lines rest when the output is mono.
    quillmoor::CrossfadeDelay preDelayDryLeft, preDelayDryRight, preDelayWetLeft, preDelayWetRight;
    quillmoor::AllpassNetwork network;

    /** The length of the work buffers, or 0 while any buffer is missing. */
    int preparedBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuillmoorTemplateAudioProcessor)
};
