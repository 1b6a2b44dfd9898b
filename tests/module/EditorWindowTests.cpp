/*
 * Loads the built plug-in as a host would and works its editor in a real window, with the system's
 * own pointer and with audio running on other threads. What the pointer does arrives with a delay,
 * so each step waits for its effect before the next one begins. Plug-ins are declared before the
 * windows and threads that use them, and so outlive them.
 */
#include "host/EditorWindow.h"
#include "host/HostedPlugin.h"
#include "support/Files.h"
#include "support/GestureLog.h"
#include "support/Noise.h"
#include "support/Pointer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace support;

namespace
{
/** Plays and automates a plug-in from a thread of its own for as long as it lives. */
class AudioThread
{
public:
    explicit AudioThread (juce::AudioProcessor& plugin)
    {
        // Preparing has to be finished before the thread starts to process. The plug-in is held by
        // reference and must outlive this object.
        plugin.prepareToPlay (48000.0, 128);

        thread = std::thread (
            [this, &plugin]
            {
                juce::Random random (5);
                juce::MidiBuffer midi;

                for (; ! stop; ++blocks)
                {
                    auto block = noise (2, 128);
                    // Picks one of the parameters 0 to 12, so the plug-in must have at least 13.
                    // The fixed seed repeats the same automation in each run.
                    plugin.getParameters()[random.nextInt (13)]->setValue (random.nextFloat());
                    plugin.processBlock (block, midi);
                    // A finite sample less itself is 0, whereas infinity or NaN gives NaN.
                    EXPECT_TRUE (std::isfinite (largestDifference (block, block)));
                    juce::Thread::sleep (2);
                }
            });
    }

    ~AudioThread()
    {
        // The loop ends on this flag alone, so it must be set before the join, which would
        // otherwise wait forever.
        stop = true;
        thread.join();
    }

    std::atomic<int> blocks { 0 };

private:
    std::atomic<bool> stop { false };
    std::thread thread;
};
} // namespace

TEST (ModuleOnScreen, TheRealPointerTurnsAKnobForTheHostAndZoomsTheWindow)
{
    host::HostedPlugin plugin (builtFile ("Ostra.vst3"));
    const auto window = host::EditorWindow::open (*plugin);
    const auto& editor = *window->getContentComponent();
    const Pointer pointer (*window);

    auto& scale = plugin.getParameter ("Scale");
    const GestureLog log (scale);

    pointer.moveTo (165, 247);
    machine::setLeftButton (true);
    // Waits until the press has reached the knob, as a move that came earlier would not count as a
    // drag.
    EXPECT_TRUE (runUntil ([&] { return log.events == "("; }));
    pointer.moveTo (165, 147);
    // 100 pixels up at 0.3 each lead from 50 to 80.
    EXPECT_TRUE (runUntil ([&] { return scale.getCurrentValueAsText() == "80.0 %"; })) << scale.getValue();
    machine::setLeftButton (false);
    EXPECT_TRUE (runUntil ([&] { return log.events == "(v)"; })) << log.events;

    // This is the zoom-in corner of the 422 by 520 editor; one step of 0.2 gives 506 by 624.
    pointer.click (412, 510);
    EXPECT_TRUE (runUntil ([&] { return editor.getWidth() == 506 && editor.getHeight() == 624; }));
    EXPECT_TRUE (runUntil ([] { return settingsFile().existsAsFile(); }));
}

TEST (ModuleOnScreen, EditorsOfTwoInstancesComeAndGoWhileAudioRuns)
{
    // Between the rounds no instance is left, so the module shuts its framework down and starts it again.
    for (int round = 0; round < 2; ++round)
    {
        host::HostedPlugin plugins[] = { host::HostedPlugin (builtFile ("Ostra.vst3")),
                                         host::HostedPlugin (builtFile ("Ostra.vst3")) };
        // At the end of a round the windows close first, then the threads stop, and the plug-ins
        // go last.
        const AudioThread audio[] = { AudioThread (*plugins[0]), AudioThread (*plugins[1]) };
        std::unique_ptr<host::EditorWindow> windows[2];

        for (int step = 0; step < 10; ++step)
        {
            auto& window = windows[step % 2];
            // Opens the window if it is closed and closes it if it is open. Ten steps give each
            // plug-in five turns, so both windows are still open when the round ends.
            window = window == nullptr ? host::EditorWindow::open (*plugins[step % 2]) : nullptr;

            const auto blocksBefore = audio[step % 2].blocks.load();
            runFor (150);
            // The count has to pass its earlier value, which shows that opening or closing an
            // editor has not stalled that plug-in's audio.
            EXPECT_TRUE (runUntil ([&] { return audio[step % 2].blocks > blocksBefore; }));
        }
    }
}
