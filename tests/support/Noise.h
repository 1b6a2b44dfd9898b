#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace support
{

/** White noise between -0.5 and 0.5: different in each channel, the same at every call. */
inline juce::AudioBuffer<float> noise (int channels, int length)
{
    juce::AudioBuffer<float> buffer (channels, length);
    juce::Random random (1);

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < length; ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);

    return buffer;
}

/** The largest difference between two sounds of one shape; infinite if either holds a sample that is not finite. */
inline float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));

            if (! std::isfinite (difference))
                return std::numeric_limits<float>::infinity();

            largest = std::max (largest, difference);
        }
    }

    return largest;
}

} // namespace support
