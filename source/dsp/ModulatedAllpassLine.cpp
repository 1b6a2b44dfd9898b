#include "dsp/ModulatedAllpassLine.h"

#include "dsp/CatmullRom.h"

#include <algorithm>

/*  processSamples() is the definition of the line. The feedback forces it to finish one sample before it
    starts the next, but only if that sample is about to be read. Over a span shorter than the delay every
    read is older than the span, so the same arithmetic can run as separate loops, which the compiler
    vectorises. Both ways give the same bits.
*/
namespace quillmoor
{
namespace
{
constexpr int maxChunk = 128;
constexpr int vectorWidth = 4;

// The samples that a read takes in around its index.
constexpr int pointsBefore = 1;
constexpr int pointsAfter = 2;
} // namespace

/** Where each sample of a chunk reads, if nothing wraps. */
struct ModulatedAllpassLine::Reads
{
    int index[maxChunk];
    float fraction[maxChunk];

    /** How many samples can be read before any is written; less than 1 if that is not safe. */
    int span;
};

bool ModulatedAllpassLine::prepare (float newSampleRate) noexcept
{
    lastDelayed = 0.0f;
    return allocate (newSampleRate);
}

void ModulatedAllpassLine::reset() noexcept
{
    lastDelayed = 0.0f;
    clear();
}

void ModulatedAllpassLine::process (const float* input, const float* delaySeconds, const float* coefficient,
                                    float* output, int n) noexcept
{
    if (size == 0)
        return;

    for (int start = 0; start < n;)
    {
        const auto length = std::min ({ n - start, maxChunk, size - writeIndex });
        const auto reads = locateReads (delaySeconds + start, length);

        if (reads.span < 1)
            processSamples (input + start, delaySeconds + start, coefficient + start, output + start, length);
        else
            for (int i = 0; i < length; i += reads.span)
                processSpan (input + start + i, reads.index + i, reads.fraction + i, coefficient + start + i,
                             output + start + i, std::min (reads.span, length - i));

        start += length;
    }
}

ModulatedAllpassLine::Reads ModulatedAllpassLine::locateReads (const float* delaySeconds, int n) const noexcept
{
    // Delays move slowly, so the two ends of the chunk suggest a span; the loop makes sure of it.
    const auto shortest = (int) std::min (toSamples (delaySeconds[0]), toSamples (delaySeconds[n - 1]));
    const auto span = std::min (shortest - pointsAfter - 1, maxChunk) / vectorWidth * vectorWidth;

    Reads reads;
    auto clearances = 0;

    for (int i = 0; i < n; ++i)
    {
        const auto position = (float) (writeIndex + i) - toSamples (delaySeconds[i]);
        const auto k = (int) position;

        reads.index[i] = k;
        reads.fraction[i] = position - (float) k;

        // Gathers sign bits: a read must stay clear of the start of the ring and of the span being written.
        clearances |= (k - pointsBefore) | (writeIndex + i - span - (k + pointsAfter));
    }

    reads.span = clearances < 0 ? 0 : span;
    return reads;
}

void ModulatedAllpassLine::processSpan (const float* input, const int* index, const float* fraction,
                                        const float* coefficient, float* output, int n) noexcept
{
    float* const ring = buffer;
    float delayed[maxChunk + 1];
    delayed[0] = lastDelayed;

    for (int i = 0; i < n; ++i)
    {
        const auto k = index[i];
        delayed[i + 1] = catmullRom (ring[k - 1], ring[k], ring[k + 1], ring[k + 2], fraction[i]);
    }

    float* const written = ring + writeIndex;

    for (int i = 0; i < n; ++i)
    {
        const auto g = coefficient[i];
        const auto w = input[i] - g * delayed[i];
        written[i] = w;
        output[i] = w * g + delayed[i + 1];
    }

    lastDelayed = delayed[n];
    writeIndex = wrap (writeIndex + n);
}

void ModulatedAllpassLine::processSamples (const float* input, const float* delaySeconds, const float* coefficient,
                                           float* output, int n) noexcept
{
    float* const ring = buffer;
    auto delayed = lastDelayed;

    for (int i = 0; i < n; ++i)
    {
        const auto g = coefficient[i];
        const auto w = input[i] - g * delayed;
        ring[writeIndex] = w;

        auto position = (float) writeIndex - toSamples (delaySeconds[i]);

        if (position < 0.0f)
            position += (float) size;

        const auto k = (int) position;
        delayed = catmullRom (ring[wrap (k - 1)], ring[wrap (k)], ring[wrap (k + 1)], ring[wrap (k + 2)],
                              position - (float) k);

        output[i] = w * g + delayed;
        writeIndex = wrap (writeIndex + 1);
    }

    lastDelayed = delayed;
}

} // namespace quillmoor
