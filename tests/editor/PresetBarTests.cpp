/*
 * Tests the row of preset controls at the top of the editor, from stepping through files to the
 * system's own save and load dialogs. Dialogs are recognised by the title of the active window and
 * answered with real key presses, so these tests need a desktop whose focus nothing else takes.
 * Waiting is done by polling, with messages delivered in each round so that the editor can go on
 * working.
 */
#include "editor/PresetController.h"
#include "support/EditorFixture.h"

using namespace support;

namespace
{
const Point nameDisplay (211, 25), previousButton (321, 26), nextButton (346, 26), loadButton (371, 26),
    saveButton (398, 26);

struct PresetBarOnScreen : EditorFixture
{
    juce::String shownName()
    {
        // A change of name may still be waiting in the message queue.
        deliverMessages();
        return controlAt<quillmoor::Quillmoor_TextButton> (211, 25).getButtonText();
    }

    static bool awaitDialog (const char* title)
    {
        return runUntil (
            [title]
            {
                deliverMessages();
                return machine::activeWindowTitle() == title;
            });
    }

    /** Accepts whatever the dialog offers. It may have its title a moment before it takes keys. */
    bool confirmDialog (const char* title)
    {
        return awaitDialog (title)
               && runUntil (
                   [this, title]
                   {
                       // Return is pressed again in each round until the change is announced, but
                       // not while another window is active, which would receive the key instead.
                       if (machine::activeWindowTitle() == title)
                           machine::pressReturn();

                       deliverMessages();
                       return announcedChange();
                   });
    }
};
} // namespace

TEST_F (PresetBarOnScreen, StepsOnThePressAndShowsTheCurrentName)
{
    EXPECT_EQ (shownName(), "Default");

    for (const auto& [name, mix] : { std::pair { "Default", 100 }, { "Glass", 25 }, { "Hall", 75 } })
        writeFile (presetRoot().getChildFile ("Factory/" + juce::String (name) + ".qm"), presetWithMix (mix));

    EXPECT_EQ (pixelAt (*editor, 395, 25), 0xffdcdcdc) << "the centre of the plus";
    const auto resting = pixelAt (*editor, 347, 25);

    stage.press (nextButton);
    // Read before the release, which proves that the step happens on the press.
    EXPECT_EQ (controlAt<juce::Label> (349, 490).getText(), "25.0 %");
    EXPECT_LT (pixelAt (*editor, 347, 25), resting) << "darker while it is held";
    stage.release();
    EXPECT_EQ (shownName(), "Glass");

    // The first click goes from Glass back to Default, the second wraps around from the first
    // preset to the last.
    stage.click (previousButton);
    stage.click (previousButton);
    EXPECT_EQ (shownName(), "Hall");

    // A restored state belongs to no file, so the bar shows a fixed name for it.
    restore (chunk (presetWithMix (50)));
    EXPECT_EQ (shownName(), "Stored");
}

TEST_F (PresetBarOnScreen, OffersToSaveAFactoryPresetInTheUserFolder)
{
    juce::Component parent;
    const quillmoor::PresetController bar (&parent, &manager, 422);

    // Just a folder called exactly Factory is swapped for User, with either kind of slash. A file
    // named Factory.qm or a folder named "Factory 2" keeps its name.
    const std::pair<const char*, const char*> cases[] = {
        { "\\Factory\\Pad.qm", "User/Pad.qm" },
        { "/Factory\\Pad.qm", "User/Pad.qm" },
        { "\\User\\Factory.qm", "User/Factory.qm" },
        { "\\Factory 2\\Pad.qm", "Factory 2/Pad.qm" },
    };

    for (const auto& [current, offered] : cases)
    {
        manager.setCurrentPresetPath (presetRoot().getFullPathName() + current);
        EXPECT_EQ (bar.getFileToOfferForSaving(), presetRoot().getChildFile (offered)) << current;
    }
}

TEST_F (PresetBarOnScreen, SavesAndLoadsThroughTheDialogs)
{
    // The content is no preset, so the load further down can succeed only if saving has replaced
    // it.
    const auto userPreset = writeFile (presetRoot().getChildFile ("User/Default.qm"), "overwritten without a question");

    set (processor, { { "Mix", 25.0f } });
    stage.click (saveButton);
    ASSERT_TRUE (confirmDialog ("Save Preset"));
    EXPECT_EQ (manager.getCurrentPresetPath(), userPreset.getFullPathName());

    // Moves Mix away from the saved 25, so that the 25 found at the end must come from the file.
    set (processor, { { "Mix", 75.0f } });
    stage.click (nameDisplay);
    ASSERT_TRUE (confirmDialog ("Load Preset"));
    EXPECT_EQ (get (processor, "Mix"), 25.0f);
}

TEST_F (PresetBarOnScreen, ClosingTheEditorDropsAnOpenDialog)
{
    presetRoot().createDirectory();
    stage.click (loadButton);
    ASSERT_TRUE (awaitDialog ("Load Preset"));

    close();
    deliverMessages();

    // The dialog's window may take a moment to go, hence the polling; no preset may be loaded or
    // saved by its closing.
    EXPECT_TRUE (runUntil ([] { return machine::activeWindowTitle() != "Load Preset"; }));
    EXPECT_FALSE (announcedChange());
}
