/*
 * Loads the built VST3 module through the host classes and checks what a host sees: identity,
 * parameters, bus layouts, sound and saved state. Each test has a newly made plug-in, so values
 * and audio history do not carry over. Where sound matters, parameters are set first and take
 * effect with the render that follows; the result is then held against a reference model or a
 * second instance.
 */
#include "host/HostedPlugin.h"
#include "support/Files.h"
#include "support/LiteralModel.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

using namespace support;

namespace
{
struct Module : testing::Test
{
    host::HostedPlugin plugin { builtFile ("Ostra.vst3") };
};
} // namespace

TEST_F (Module, ShowsItsIdentityAndProperties)
{
    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (description.name, "Ostra");
    EXPECT_EQ (description.manufacturerName, "Quillmoor");
    EXPECT_EQ (description.version, "1.0.2");
    EXPECT_EQ (description.category, "Fx|Modulation");

    // Projects find the plug-in by its class ID, of which the host keeps this digest.
    juce::uint32 digest = 0;

    // Folds the four 32-bit words of the ID into one number, wrapping on overflow. Their order
    // matters, because earlier words are multiplied by 31 more often.
    for (const auto word :
         { 0xabcdef01u, 0x9182faebu, juce::ByteOrder::bigEndianInt ("QLMR"), juce::ByteOrder::bigEndianInt ("ostr") })
        digest = digest * 31 + word;

    EXPECT_EQ ((juce::uint32) description.uniqueId, digest);

    plugin->prepareToPlay (48000.0, 512);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 300.0);
    EXPECT_EQ (plugin->getLatencySamples(), 0);
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi() || plugin->supportsDoublePrecisionProcessing());
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 2);
}

TEST_F (Module, OffersThirteenParametersAndBypass)
{
    struct Row
    {
        // The last three columns are the texts at the host values 0, 0.75 and 1. Dimension is
        // linear: 100 + 0.75 * 300 = 325. The depths and the pre-delay are finer around their
        // centre: 0.75 lies half way from centre to end, and 0.5 squared gives 25 % or 250 ms.
        // Expansion fits a cube: 0.125 * 180 = 22.5, shown as 22.
        const char *id, *name, *byDefault, *atStart, *atThreeQuarters, *atEnd;
    };

    // clang-format off
    const Row rows[] = {
        { "Dimension",          "Dimension",         "200.0 %",  "100.0 %",   "325.0 %",  "400.0 %" },
        { "Scale",              "Scale",             "50.0 %",   "0.0 %",     "75.0 %",   "100.0 %" },
        { "Expansion",          "Expansion",         "0.00 deg", "- 180 deg", "+ 22 deg", "+ 180 deg" },
        { "Resonance",          "Resonance",         "50.0 %",   "0.0 %",     "75.0 %",   "100.0 %" },
        { "LFO1Frequency",      "LFO1 Frequency",    "1.50 Hz",  "0.05 Hz",   "3.76 Hz",  "5.00 Hz" },
        { "LFO1Chaos",          "LFO1 Chaos",        "Off",      "Off",       "On",       "On" },
        { "LFO1DimensionDepth", "LFO1 Dimension D.", "0.0 %",    "- 100.0 %", "+ 25.0 %", "+ 100.0 %" },
        { "LFO2Frequency",      "LFO2 Frequency",    "1.50 Hz",  "0.05 Hz",   "3.76 Hz",  "5.00 Hz" },
        { "LFO2Chaos",          "LFO2 Chaos",        "Off",      "Off",       "On",       "On" },
        { "LFO2ScaleDepth",     "LFO2 Scale D.",     "0.0 %",    "- 100.0 %", "+ 25.0 %", "+ 100.0 %" },
        { "LFO2ExpansionDepth", "LFO2 Expansion D.", "0.0 %",    "- 100.0 %", "+ 25.0 %", "+ 100.0 %" },
        { "PreDelay",           "Pre Delay",         "0.0 ms",   "- 1000 ms", "+ 250 ms", "+ 1000 ms" },
        { "Mix",                "Mix",               "100.0 %",  "0.0 %",     "75.0 %",   "100.0 %" },
    };
    // clang-format on

    ASSERT_EQ (plugin->getParameters().size(), 14);
    EXPECT_EQ (plugin->getParameters().getLast(), plugin->getBypassParameter());
    // The rows stand in the order of the parameter indices, so moving a parameter fails here even
    // if its texts are right.
    auto index = 0;

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        const auto& parameter = plugin.getParameter (row.id);

        EXPECT_EQ (parameter.getParameterIndex(), index++);
        EXPECT_TRUE (parameter.isAutomatable());
        EXPECT_EQ (parameter.getName (100), row.name);
        EXPECT_EQ (parameter.getCurrentValueAsText(), row.byDefault);
        EXPECT_EQ (parameter.getText (parameter.getDefaultValue(), 100), row.byDefault);
        EXPECT_EQ (parameter.getText (0.0f, 100), row.atStart);
        EXPECT_EQ (parameter.getText (0.75f, 100), row.atThreeQuarters);
        EXPECT_EQ (parameter.getText (1.0f, 100), row.atEnd);
    }
}

TEST_F (Module, AcceptsExactlyThreeLayouts)
{
    using Set = juce::AudioChannelSet;
    // Tries 16 pairs of input and output. The input is the outer loop, which settles the order of
    // the names in the expected text.
    juce::StringArray accepted;

    for (const auto& input : { Set::mono(), Set::stereo(), Set::createLCR(), Set::create5point1() })
        for (const auto& output : { Set::mono(), Set::stereo(), Set::createLCR(), Set::create5point1() })
            if (plugin->checkBusesLayoutSupported ({ { input }, { output } }))
                accepted.add (input.getDescription() + " to " + output.getDescription());

    EXPECT_EQ (accepted.joinIntoString (", "), "Mono to Mono, Mono to Stereo, Stereo to Stereo");
}

TEST_F (Module, RendersTheSoundOfTheLiteralModel)
{
    // Values that come back from the host's 0 to 1 unrounded.
    const literal::Model::Values values { 325, 25, 180, 75, 5, 0, -25, 5, 0, 100, -25, 250, 75 };

    // The model takes its values by position, in the same order as the plug-in's parameters, so an
    // index serves for both. A depth of -25, for example, is the host value 0.25.
    for (size_t i = 0; i < values.size(); ++i)
        plugin.set (plugin->getParameters()[(int) i]->getName (100), juce::String (values[i]));

    auto expected = noise (2, 20000);
    const auto actual = plugin.render ({ expected, 44100.0 }).samples;
    const auto length = actual.getNumSamples();

    // Keeps the noise and adds zeros up to one second beyond the rendered length, so the model
    // also shows what would have followed the end of the render.
    expected.setSize (2, length + 44100, true, true);
    literal::Model model (44100.0f, expected.getNumSamples());
    model.reset();
    model.process (values, expected.getArrayOfWritePointers(), 2, 2, expected.getNumSamples());

    // In effect this asks for equal samples: near 0.1, neighbouring floats are already about 7e-9
    // apart.
    EXPECT_LT (largestDifference (actual, expected), 1.0e-20f);
    // Together these two bound the length: nothing above 1e-6 may follow within a second, and
    // something above it must occur in the last 512 samples.
    EXPECT_LE (expected.getMagnitude (length, 44100), 1.0e-6f) << "the tail is cut short";
    EXPECT_GT (expected.getMagnitude (length - 512, 512), 1.0e-6f) << "silence follows the tail";
}

TEST_F (Module, AChunkFromOneInstanceRestoresAnother)
{
    // Automation arrives with the audio; the chunk is taken straight afterwards.
    auto position = 0.0f;

    // Gives the eleven continuous parameters different values, 0.0625 up to 0.6875, so that two
    // swapped in the chunk would show. Both Chaos switches keep their default, Off.
    for (auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter() && ! parameter->getName (100).contains ("Chaos"))
            parameter->setValue (position += 0.0625f);

    const host::Sound input { noise (2, 4000), 44100.0 };
    const auto original = plugin.render (input).samples;

    juce::MemoryBlock state;
    plugin->getStateInformation (state);

    host::HostedPlugin other (builtFile ("Ostra.vst3"));
    other->setStateInformation (state.getData(), (int) state.getSize());

    for (const auto* parameter : plugin->getParameters())
        EXPECT_NEAR (other->getParameters()[parameter->getParameterIndex()]->getValue(), parameter->getValue(),
                     1.0e-6f);

    // Both renders are the first of their instance, so neither starts with the remains of earlier
    // sound.
    const auto restored = other.render (input).samples;
    ASSERT_EQ (restored.getNumSamples(), original.getNumSamples());
    EXPECT_LT (largestDifference (restored, original), 1.0e-4f);
}
