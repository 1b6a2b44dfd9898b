/*
 * Registers twelve benchmarks, one for each mix of three settings, two block sizes and two forms,
 * and lets Google Benchmark run them. Both forms get the same noise and parameter values, so a
 * pair differs only in the code it times. Whatever is built before the state loop stays out of the
 * measured time.
 */
#include "support/Noise.h"
#include "support/ProcessorAccess.h"

#include <benchmark/benchmark.h>

/*  Times processBlock against the literal model, in stereo at 48 kHz. Compare the per_frame column. */
namespace
{
using namespace support;

constexpr int sampleRate = 48000;

enum class Form
{
    literal,
    engine
};

void processBlocks (benchmark::State& state, Form form, const Settings& settings)
{
    const auto blockSize = (int) state.range (0);
    const auto input = noise (2, blockSize);
    auto block = input;
    juce::MidiBuffer midi;

    Processor processor;
    set (processor, settings);
    processor.prepareToPlay (sampleRate, blockSize);
    processor.reset();

    // The settings may be empty, as in the defaults case, so the model's values are read from the
    // processor.
    const auto values = getAll (processor);
    literal::Model model (sampleRate, blockSize);
    model.reset();

    const juce::ScopedNoDenormals noDenormals;

    for ([[maybe_unused]] auto iteration : state)
    {
        // Both forms work in place, so each round needs the input again; the copy is timed for
        // both alike.
        block.makeCopyOf (input, true);

        if (form == Form::literal)
            model.process (values, block.getArrayOfWritePointers(), 2, 2, blockSize);
        else
            processor.processBlock (block, midi);

        benchmark::ClobberMemory();
    }

    // Frames times iterations over time is a rate, which is then inverted: 1000 iterations of 64
    // frames in 0.064 s make 1,000,000 frames a second, so 1 microsecond a frame.
    state.counters["per_frame"] = { (double) blockSize,
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI framework;

    const std::pair<std::string, Settings> cases[] = {
        { "defaults", {} },
        { "deep_lfos",
          { { "LFO1Frequency", 5.0f },
            { "LFO1DimensionDepth", 100.0f },
            { "LFO2Frequency", 5.0f },
            { "LFO2ScaleDepth", 100.0f },
            { "LFO2ExpansionDepth", 100.0f } } },
        { "slowest", { { "Scale", 0.0f }, { "Expansion", 180.0f } } },
    };

    for (const auto& [name, settings] : cases)
        for (const auto blockSize : { 64, 512 })
            for (const auto form : { Form::literal, Form::engine })
                benchmark::RegisterBenchmark ((name + (form == Form::literal ? "/literal" : "/engine")).c_str(),
                                              processBlocks, form, settings)
                    ->Arg (blockSize)
                    ->UseRealTime();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
