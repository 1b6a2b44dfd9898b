/*
 * Prepares the engine and runs the host's audio through it. prepareToPlay() sizes the work
 * buffers, and processBlock() cuts a block into pieces that fit them, then takes each piece
 * through the same chain: copy the input, smooth the parameters, modulate, diffuse, delay one
 * path, mix back into the host's buffer. The steps pass their results on in member buffers,
 * several of which are changed in place, so their order cannot be altered freely.
 */
#include "processor/QuillmoorTemplateAudioProcessor.h"

#include "shared/ParameterIds.h"

using namespace quillmoor;

namespace
{
/** How far towards each random target an LFO's depth generator goes. */
constexpr float chaosDepthAmount = 0.5f;

/** The most that chaos takes off an LFO's depth. */
constexpr float chaosDepthRange = 0.666f;

// What an LFO at full depth adds to its target.
constexpr float dimensionSwing = 2.0f;
constexpr float scaleSwing = 0.15f;
constexpr float expansionSwing = 0.666f;

/** Any pre-delay but none is at least a millisecond. */
float awayFromZero (float milliseconds) noexcept
{
    // So 0.3 becomes 1 and -0.3 becomes -1, while 0 and 2.5 stay as they are.
    return milliseconds != 0.0f && std::abs (milliseconds) < 1.0f ? std::copysign (1.0f, milliseconds) : milliseconds;
}

/** Runs an LFO into `output`. As far as `chaos` is on, generator A varies its rate and B its depth. */
void runLfo (TableLfo& lfo, ChaosGenerator& generatorA, ChaosGenerator& generatorB, float* rate, const float* chaos,
             float* signalA, float* signalB, float* output, int n) noexcept
{
    generatorB.amount = chaosDepthAmount;
    // Both generators read the plain rate, so they have to run before the loop below bends it in
    // place.
    generatorA.process (rate, signalA, n);
    generatorB.process (rate, signalB, n);

    // A signal of 0.5 leaves the rate alone. With chaos at 1, a rate of 2 becomes 3 for a signal
    // of 1 and 1 for a signal of 0; with chaos at 0 it stays 2.
    for (int i = 0; i < n; ++i)
        rate[i] = rate[i] * chaos[i] * (signalA[i] - 0.5f) + rate[i];

    lfo.process (rate, output, n);

    // With both chaos and signal B at 1, the LFO keeps 0.334 of its height; with chaos at 0 it
    // keeps all of it.
    for (int i = 0; i < n; ++i)
        output[i] = (1.0f - chaos[i] * chaosDepthRange * signalB[i]) * output[i];
}
} // namespace

void QuillmoorTemplateAudioProcessor::prepareToPlay (double sampleRate, int maxBlock)
{
    const auto rate = (float) sampleRate;
    // Stays 0 if any allocation failed, which makes processBlock() leave the sound as it came.
    preparedBlockSize = allocateBuffers (rate, maxBlock) ? maxBlock : 0;

    if (preparedBlockSize == 0)
        return;

    for (auto& smoother : smoothers)
        smoother.prepare (rate);

    for (auto* generator : { &chaos1A, &chaos1B, &chaos2A, &chaos2B })
        generator->prepare (rate);

    lfo1.prepare (rate);
    lfo2.prepare (rate);
}

bool QuillmoorTemplateAudioProcessor::allocateBuffers (float sampleRate, int maxBlock) noexcept
{
    // Combined with &= and not &&, so that one failure does not keep the remaining buffers from
    // being allocated.
    auto complete = true;

    for (auto* signal : getSmoothedSignals())
        complete &= signal->allocate (maxBlock);

    for (auto* signal : { &dryLeft, &dryRight, &wetLeft, &wetRight, &outLeft, &outRight, &lfo1Signal, &chaos1ASignal,
                          &chaos1BSignal, &lfo2Signal, &chaos2ASignal, &chaos2BSignal })
        complete &= signal->allocate (maxBlock);

    for (auto* line : { &preDelayDryLeft, &preDelayDryRight, &preDelayWetLeft, &preDelayWetRight })
        complete &= line->prepare (sampleRate);

    // Has to be set before the network is prepared below. A length of 0 keeps the former value.
    if (maxBlock > 0)
        network.maxBlockSize = maxBlock;

    // The call stands first, so the network is prepared even when a buffer is missing.
    return network.prepare (sampleRate) && complete;
}

// The work buffers are left alone, since each piece of a block fills them anew.
void QuillmoorTemplateAudioProcessor::reset()
{
    for (auto* generator : { &chaos1A, &chaos1B, &chaos2A, &chaos2B })
        generator->reset();

    for (auto& smoother : smoothers)
        smoother.reset();

    lfo1.reset();
    lfo2.reset();

    for (auto* line : { &preDelayDryLeft, &preDelayDryRight, &preDelayWetLeft, &preDelayWetRight })
        line->reset();

    network.reset();
}

void QuillmoorTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto stereo = getTotalNumOutputChannels() > 1;
    const auto length = buffer.getNumSamples();
    auto* const* channels = buffer.getArrayOfWritePointers();

    // With mono in and stereo out, the second channel carries no input of its own. The copy comes
    // before the early return, so both sides also sound while the engine is unprepared.
    if (stereo && getTotalNumInputChannels() < 2)
        std::copy_n (channels[0], length, channels[1]);

    if (preparedBlockSize == 0)
        return;

    // Read once for the whole block, so that all its pieces head for the same targets.
    const auto targets = readTargets();
    auto start = 0;

    // Some hosts send longer blocks than they announced.
    do
    {
        // With 512 samples prepared, a block of 1000 runs as 512 and then 488. An empty block
        // takes one turn with n at 0.
        const auto n = std::min (preparedBlockSize, length - start);
        auto* const left = channels[0] + start;
        auto* const right = stereo ? channels[1] + start : nullptr;

        readInput (left, right, n);
        smooth (targets, n);
        modulate (n);
        diffuse (stereo, n);
        preDelay (stereo, n);
        mix (left, right, n);

        start += n;
    } while (start < length);
}

/** The parameters in the engine's units, in the order of getSmoothedSignals(). */
QuillmoorTemplateAudioProcessor::Targets QuillmoorTemplateAudioProcessor::readTargets() const noexcept
{
    using namespace ParameterIds;

    const auto read = [this] (const juce::String& id) { return apvts.getRawParameterValue (id)->load(); };

    // Percentages become fractions: a Dimension of 100 to 400 turns into 1 to 4, the range that
    // modulate() clamps to. Expansion's 180 degrees become about 1, a Resonance of 100 becomes
    // 0.55, and the pre-delay goes from milliseconds to seconds.
    return { read (Dimension) * 0.01f,
             read (Scale) * 0.01f,
             read (Expansion) * 0.0055555557f,
             read (Resonance) * 0.0055f,
             read (LFO1Frequency),
             read (LFO1Chaos) != 0.0f ? 1.0f : 0.0f,
             read (LFO1DimensionDepth) * 0.01f,
             read (LFO2Frequency),
             read (LFO2Chaos) != 0.0f ? 1.0f : 0.0f,
             read (LFO2ScaleDepth) * 0.01f,
             read (LFO2ExpansionDepth) * 0.01f,
             awayFromZero (read (PreDelay)) * 0.001f,
             read (Mix) * 0.01f };
}

// smooth() pairs entry k with target k and smoother k. If two entries here changed places without
// the same change in readTargets(), each parameter would land in the other's buffer.
std::array<FloatBuffer*, numParameters> QuillmoorTemplateAudioProcessor::getSmoothedSignals() noexcept
{
    return { &dimensionSignal, &scaleSignal,          &expansionSignal,          &resonanceSignal,
             &lfo1RateSignal,  &lfo1ChaosSignal,      &lfo1DimensionDepthSignal, &lfo2RateSignal,
             &lfo2ChaosSignal, &lfo2ScaleDepthSignal, &lfo2ExpansionDepthSignal, &preDelaySignal,
             &mixSignal };
}

void QuillmoorTemplateAudioProcessor::readInput (const float* left, const float* right, int n) noexcept
{
    // The copy serves both as the network's input and as the dry half of the mix, so mix() may
    // overwrite the host's buffer.
    std::copy_n (left, n, dryLeft.data());

    if (right != nullptr)
        std::copy_n (right, n, dryRight.data());
}

void QuillmoorTemplateAudioProcessor::smooth (const Targets& targets, int n) noexcept
{
    const auto signals = getSmoothedSignals();

    for (size_t k = 0; k < numParameters; ++k)
        smoothers[k].process (targets[k], *signals[k], n);
}

void QuillmoorTemplateAudioProcessor::modulate (int n) noexcept
{
    // The LFOs come first because the loops below read their signals.
    runLfo (lfo1, chaos1A, chaos1B, lfo1RateSignal, lfo1ChaosSignal, chaos1ASignal, chaos1BSignal, lfo1Signal, n);
    runLfo (lfo2, chaos2A, chaos2B, lfo2RateSignal, lfo2ChaosSignal, chaos2ASignal, chaos2BSignal, lfo2Signal, n);

    // At full depth and an LFO value of 1, a dimension of 1.5 becomes 3.5, while 2.5 would reach
    // 4.5 and is held at 4.
    for (int i = 0; i < n; ++i)
        dimensionSignal[i] =
            std::clamp (lfo1Signal[i] * dimensionSwing * lfo1DimensionDepthSignal[i] + dimensionSignal[i], 1.0f, 4.0f);

    // The LFO is moved from -1..1 to 0..1 here, so the sign of the depth sets the direction. A
    // scale of 0.5 moves between 0.5 and 0.65 at a depth of 1, and between 0.35 and 0.5 at -1.
    for (int i = 0; i < n; ++i)
        scaleSignal[i] =
            std::max ((lfo2Signal[i] * 0.5f + 0.5f) * scaleSwing * lfo2ScaleDepthSignal[i] + scaleSignal[i], 0.0f);

    for (int i = 0; i < n; ++i)
        expansionSignal[i] =
            std::clamp (lfo2Signal[i] * expansionSwing * lfo2ExpansionDepthSignal[i] + expansionSignal[i], -1.0f, 1.0f);
}

void QuillmoorTemplateAudioProcessor::diffuse (bool stereo, int n) noexcept
{
    network.process (dryLeft, stereo ? dryRight.data() : nullptr, dimensionSignal, scaleSignal, expansionSignal,
                     resonanceSignal, wetLeft, stereo ? wetRight.data() : nullptr, n);
}

void QuillmoorTemplateAudioProcessor::preDelay (bool stereo, int n) noexcept
{
    // A line reads a negative time as 0, so the sign decides which of the two paths waits.
    preDelayWetLeft.process (wetLeft, preDelaySignal, wetLeft, n);

    if (stereo)
        preDelayWetRight.process (wetRight, preDelaySignal, wetRight, n);

    // Turns the times round for the dry lines: 0.02 made the wet path wait 20 ms and now reads as
    // 0, while -0.02 does the reverse. The buffer stays negated until smooth() refills it for the
    // next piece.
    for (int i = 0; i < n; ++i)
        preDelaySignal[i] = -preDelaySignal[i];

    preDelayDryLeft.process (dryLeft, preDelaySignal, dryLeft, n);

    if (stereo)
        preDelayDryRight.process (dryRight, preDelaySignal, dryRight, n);
}

void QuillmoorTemplateAudioProcessor::mix (float* left, float* right, int n) noexcept
{
    const auto mixChannel = [this, n] (const float* dry, const float* wet, float* out, float* channel)
    {
        // A mix of 0.25 gives three quarters dry and one quarter wet.
        for (int i = 0; i < n; ++i)
            out[i] = (1.0f - mixSignal[i]) * dry[i] + wet[i] * mixSignal[i];

        std::copy_n (out, n, channel);
    };

    mixChannel (dryLeft, wetLeft, outLeft, left);

    if (right != nullptr)
        mixChannel (dryRight, wetRight, outRight, right);
}
