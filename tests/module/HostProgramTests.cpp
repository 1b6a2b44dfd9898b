/*
 * Runs the built host program as a child process and judges it from outside, by its exit code, the
 * text it prints and the sound file it leaves. The fixture supplies the two halves of that: a
 * temporary folder for inputs and outputs, and a runner that puts the program's path before the
 * arguments. GoogleTest makes a new fixture for each test, so files of one test do not reach the
 * next.
 */
#include "host/WavFile.h"
#include "support/Files.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

using namespace support;

namespace
{
struct HostProgram : testing::Test
{
    struct Result
    {
        juce::uint32 exitCode;
        juce::String text;
    };

    // Captures standard error unless told otherwise, so text in the result is a complaint of the
    // program unless a test asks for another stream.
    static Result run (juce::StringArray arguments, int streams = juce::ChildProcess::wantStdErr,
                       const juce::File& program = builtFile (OSTRA_HOST_NAME))
    {
        arguments.insert (0, program.getFullPathName());
        juce::ChildProcess process;
        EXPECT_TRUE (process.start (arguments, streams));

        // Reads before it waits: a child whose output fills the pipe blocks until somebody reads
        // it, and would not finish.
        const auto text = process.readAllProcessOutput();
        EXPECT_TRUE (process.waitForProcessToFinish (60000));
        return { process.getExitCode(), text };
    }

    juce::String path (const char* name) const { return (folder / name).getFullPathName(); }

    TemporaryFolder folder;
};
} // namespace

TEST_F (HostProgram, RendersFromAResetStateAndWaitsForALateTail)
{
    for (const auto channels : { 1, 2 })
    {
        // Beyond full scale, which only a float file can hold.
        auto input = noise (channels, 100);
        input.applyGain (8.0f);
        host::writeWav ({ input, 48000.0 }, folder / "in.wav");

        const auto result = run ({ path ("in.wav"), path ("out.wav"), "--set", "Pre Delay=-1000", "--set", "Mix=0" });
        ASSERT_EQ (result.exitCode, 0u) << result.text;
        EXPECT_EQ (result.text, "");

        // At 48000 Hz a pre-delay of -1000 ms is 48000 samples. The input is expected from index
        // 48001, so indices 0 to 48000 must be silent, and 48001 + 100 gives the least length of
        // 48101.
        auto output = host::readWav (folder / "out.wav");
        EXPECT_EQ (output.sampleRate, 48000.0);
        ASSERT_EQ (output.samples.getNumChannels(), channels);
        ASSERT_GE (output.samples.getNumSamples(), 48101);
        EXPECT_EQ (output.samples.getMagnitude (0, 48001), 0.0f);
        EXPECT_LT (largestDifference (input, { output.samples.getArrayOfWritePointers(), channels, 48001, 100 }),
                   0.004f);
    }
}

TEST_F (HostProgram, SaysWhatIsWrongInOneLineAndLeavesTheOutputAlone)
{
    host::writeWav ({ noise (2, 100), 8000.0 }, folder / "in.wav");
    host::writeWav ({ noise (3, 100), 8000.0 }, folder / "three.wav");
    writeFile (folder / "text.wav", "not a sound");
    writeFile (folder / "out.wav", "precious");
    (folder / "folder.wav").createDirectory();

    // Needs the clue within a single line of text, and reads the output file back to show that a
    // failed run has not touched it.
    const auto expectFailure = [this] (const Result& result, const char* clue)
    {
        EXPECT_NE (result.exitCode, 0u) << clue;
        EXPECT_TRUE (result.text.contains (clue)) << result.text;
        EXPECT_EQ (juce::StringArray::fromLines (result.text.trim()).size(), 1) << result.text;
        EXPECT_EQ (readFile (folder / "out.wav"), "precious");
    };

    const auto in = path ("in.wav"), out = path ("out.wav");

    const std::pair<juce::StringArray, const char*> cases[] = {
        { { path ("missing.wav"), out }, "cannot read" },
        { { path ("text.wav"), out }, "cannot read" },
        { { path ("three.wav"), out }, "3 channels" },
        { { in, out, "--set", "Colour=3" }, "no parameter \"Colour\"" },
        { { in, out, "--set", "Mix=nan" }, "not a number" },
        { { in, out, "--set", "Mix=5x" }, "not a number" },
        { { in, out, "--set" }, "NAME=VALUE" },
        { { in, path ("missing/out.wav") }, "cannot write" },
        { { in, path ("folder.wav") }, "cannot write" },
        { { in }, "--help" },
    };

    for (const auto& [arguments, clue] : cases)
        expectFailure (run (arguments), clue);

    // The copy lies in a folder without the module, while both paths are valid, so the module is
    // what this run lacks.
    const auto withoutModule = folder / OSTRA_HOST_NAME;
    ASSERT_TRUE (builtFile (OSTRA_HOST_NAME).copyFileTo (withoutModule));
    withoutModule.setExecutePermission (true);
    expectFailure (run ({ in, out }, juce::ChildProcess::wantStdErr, withoutModule), "cannot load the module");
}

TEST_F (HostProgram, HelpListsTheParameters)
{
    // Help is a success and goes to standard output. The pattern also fixes the order of the
    // names, and case counts.
    const auto result = run ({ "--help" }, juce::ChildProcess::wantStdOut);

    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_TRUE (result.text.matchesWildcard ("*Dimension*100.0 % to 400.0 %*LFO2 Expansion D.*Mix*", false));
}
