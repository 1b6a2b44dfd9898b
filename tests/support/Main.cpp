/*
 * Runs the GoogleTest suite once isolate() has accepted a new temporary folder, and otherwise
 * exits with a failure before any test. The listener's deletions rely on that order, because the
 * machine's folders are settled only then.
 */
#include "support/Files.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** Every test starts with a framework of its own, and with neither presets nor settings. */
class FreshStart final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        machine::commonFilesFolder().getChildFile ("Quillmoor").deleteRecursively();
        machine::settingsRoot().getChildFile ("Quillmoor").deleteRecursively();
        framework.emplace();
    }

    void OnTestEnd (const testing::TestInfo&) override { framework.reset(); }

    std::optional<juce::ScopedJuceInitialiser_GUI> framework;
};
} // namespace

int main (int argc, char* argv[])
{
    testing::InitGoogleTest (&argc, argv);
    const support::TemporaryFolder home;

    if (! machine::isolate (home.folder))
    {
        std::cerr << "These tests write presets and settings. Run them through scripts/test.\n";
        return EXIT_FAILURE;
    }

    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append (new FreshStart());
    return RUN_ALL_TESTS();
}
