/*
 * Reads a whole WAV file into memory and writes one back. Reading checks channels and length
 * before it allocates anything for the samples. Writing fills a temporary file first and lets it
 * take the target's place only when all the data has arrived.
 */
#include "host/WavFile.h"

#include "host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace host
{
namespace
{
// With its tail, a sound this long still fits the 32-bit counts of a buffer and of a WAV file.
constexpr juce::int64 maxFrames = 1 << 28;

// A name that does not exist yet passes; an existing one must be a regular, writable file. If its
// type cannot be found out, the answer is no.
bool canBeReplaced (const juce::File& file)
{
    // To JUCE a device is a file too, and it would put ours in its place.
    std::error_code ignored;
    const auto path = std::filesystem::u8path (file.getFullPathName().toStdString());
    return ! file.exists() || (std::filesystem::is_regular_file (path, ignored) && file.hasWriteAccess());
}

bool writeNewFile (const Sound& sound, const juce::File& file)
{
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), sound.sampleRate, (unsigned) sound.samples.getNumChannels(), 32, {}, 0));

    if (writer == nullptr)
        return false;

    // The writer deletes the stream, but only once it has been created. Until here the unique_ptr
    // keeps it, so the early return above frees it.
    auto& writersStream = *stream.release();
    const auto written = writer->writeFromAudioSampleBuffer (sound.samples, 0, sound.samples.getNumSamples());
    writersStream.flush();
    // Comparing the size on disk with the stream's position catches a file that came out short. It
    // needs the flush first, or buffered bytes would be missing from the size.
    return written && writersStream.getStatus().wasOk() && file.getSize() == writersStream.getPosition();
}
} // namespace

Sound readWav (const juce::File& file)
{
    const auto name = file.getFullPathName().quoted();
    std::unique_ptr<juce::AudioFormatReader> reader;

    // With true, JUCE deletes the stream itself if it can make no reader, so releasing it here
    // leaks nothing.
    if (auto stream = file.existsAsFile() ? file.createInputStream() : nullptr)
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        throw HostError ("cannot read " + name + " as a WAV file");

    if (reader->numChannels > 2)
        throw HostError (name + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo work");

    if (reader->lengthInSamples > maxFrames)
        throw HostError (name + " is too long");

    // The length is a 64-bit count; the limit checked above lets it fit an int.
    Sound sound { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (sound.samples.getArrayOfWritePointers(), sound.samples.getNumChannels(), 0,
                        sound.samples.getNumSamples()))
        throw HostError ("cannot read the samples of " + name);

    return sound;
}

void writeWav (const Sound& sound, const juce::File& file)
{
    const juce::TemporaryFile temporary (file);

    // The order matters: the target is checked before anything is written, and the first failure
    // skips the rest. The temporary file's destructor then removes what is left of it.
    if (! (canBeReplaced (file) && writeNewFile (sound, temporary.getFile())
           && temporary.overwriteTargetFileWithTemporary()))
        throw HostError ("cannot write " + file.getFullPathName().quoted());
}

} // namespace host
