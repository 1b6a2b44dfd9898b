#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{

/** A whole sound in memory. */
struct Sound
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

/** Throws a HostError unless the file is a mono or stereo WAV file. */
Sound readWav (const juce::File& file);

/** Writes 32-bit floats. The file is replaced whole, or else left alone and a HostError is thrown. */
void writeWav (const Sound& sound, const juce::File& file);

} // namespace host
