/*
 * Drives the real editor with simulated presses and drags and judges it by its pixels, labels,
 * sizes and the parameters it sets. Positions are pixels of the editor at its first size of 422 by
 * 520, so a change of layout has to be followed in the numbers here. Gesture logs record what a
 * host would be told: "(" for the start of a gesture, "v" for a value and ")" for the end. Where
 * changes come from another thread, messages must be delivered before the display is read.
 */
#include "support/EditorFixture.h"
#include "support/GestureLog.h"

#include <thread>

using namespace support;

namespace
{
constexpr juce::uint32 background = 0xff2a2a2a, blue = 0xff52b4eb, yellow = 0xffd9e360, orange = 0xfff4824b,
                       red = 0xffe65758;

// The centre of the 66 by 66 square whose corner the table of knobs below puts at 132, 214.
const Point scaleKnob (165.0f, 247.0f);

struct EditorOnScreen : EditorFixture
{
    // The lookup is dereferenced at once, so the id has to be an existing one.
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.getAPVTS().getParameter (id); }
    juce::uint32 pixel (int x, int y) const { return pixelAt (*editor, x, y); }
    juce::String size() const { return juce::String (editor->getWidth()) + "x" + juce::String (editor->getHeight()); }

    /** How strongly a colour covers the background at a pixel, judged by its green. */
    float coverage (int x, int y, juce::uint32 colour) const
    {
        // A blend moves the green linearly between the two colours. For blue, whose green is 180,
        // over the background's 42, a pixel with green 104 gives 62 / 138 = 0.45.
        return (float) (juce::Colour (pixel (x, y)).getGreen() - 0x2a)
               / (float) (juce::Colour (colour).getGreen() - 0x2a);
    }

    /** Clicks zoom-in for each "+" and zoom-out for each "-", and lists the sizes. */
    juce::String zoom (const std::string& clicks)
    {
        juce::StringArray sizes;

        for (const auto click : clicks)
        {
            // The lower right corner is worked out anew for each click, because the click before
            // may have moved it. The upper left one stays put.
            stage.click (click == '+' ? editor->getLocalBounds().getBottomRight().toFloat() - Point (8, 8)
                                      : Point (8, 8));
            sizes.add (size());
        }

        return sizes.joinIntoString (" ");
    }
};
} // namespace

TEST_F (EditorOnScreen, EveryKnobStandsInItsPlaceWithItsCaptionAndSetsItsOwnParameter)
{
    struct Row
    {
        // x and y are the upper left corner of the knob's square; caption and value are placed
        // relative to it.
        const char *id, *caption;
        int x, y;
        juce::uint32 colour;
        bool tick;
    };

    const Row rows[] = {
        { "Dimension", "Dimension", 40, 214, blue, false },
        { "Scale", "Scale", 132, 214, blue, false },
        { "Expansion", "Expansion", 224, 214, blue, true },
        { "Resonance", "Resonance", 316, 214, blue, false },
        { "LFO1DimensionDepth", "Depth", 40, 310, yellow, true },
        { "LFO2ScaleDepth", "Depth", 132, 310, orange, true },
        { "LFO2ExpansionDepth", "Depth", 224, 310, orange, true },
        { "PreDelay", "Pre Delay", 316, 310, red, true },
        { "LFO1Frequency", "Frequency", 40, 406, yellow, false },
        { "LFO2Frequency", "Frequency", 224, 406, orange, false },
        { "Mix", "Mix", 316, 406, red, false },
    };

    for (const auto& [id, caption, x, y, colour, tick] : rows)
    {
        SCOPED_TRACE (id);
        // Caption and value overlap between y + 74 and y + 80, so both are probed outside that
        // strip.
        const auto& captionLabel = controlAt<juce::Label> (x + 33, y + 70);
        const auto& valueLabel = controlAt<juce::Label> (x + 33, y + 84);

        EXPECT_EQ (controlAt<juce::Component> (x + 33, y + 33).getBounds(), juce::Rectangle (x, y, 66, 66));
        EXPECT_EQ (captionLabel.getBounds(), juce::Rectangle (x, y + 60, 66, 20));
        EXPECT_EQ (valueLabel.getBounds(), juce::Rectangle (x, y + 74, 66, 20));
        EXPECT_EQ (captionLabel.getText(), caption);
        EXPECT_EQ (pixel (x + 33, y + 33), colour);
        EXPECT_EQ (pixel (x + 32, y + 1) != background, tick);

        const GestureLog log (parameter (id));
        stage.press (juce::Point (x + 33, y + 33).toFloat());
        stage.dragBy ({ 0, 50 });
        // 50 pixels down at 0.003 of the range per pixel take 0.15 off. A parameter in the table
        // therefore needs a default of at least 0.15, or the lower limit would cut the drag short.
        EXPECT_NEAR (parameter (id).getValue(), parameter (id).getDefaultValue() - 0.15f, 1.0e-5f);
        // Read while the button is still down, so the text has to keep up with the drag and not
        // wait for the release.
        EXPECT_EQ (valueLabel.getText(), parameter (id).getCurrentValueAsText());
        stage.release();
        EXPECT_EQ (log.events, "(v)");
    }
}

TEST_F (EditorOnScreen, ShiftDragsFinelyAndAnOvershootIsNotRemembered)
{
    stage.press (scaleKnob);

    // Steps of one single drag, each starting from the value the last one left. Sideways moves
    // count for nothing, 100 pixels with shift give 3 instead of 30, and alt pressed in mid-drag
    // changes nothing. The 600 pixels down would lead from 59 to -121 but stop at 0, so 10 pixels
    // up give 3 at once.
    const std::tuple<Point, int, float> steps[] = {
        { { 80, 0 }, 0, 50.0f },  { { 0, -100 }, Keys::shiftModifier, 53.0f },
        { { 0, -10 }, 0, 56.0f }, { { 0, -10 }, Keys::altModifier, 59.0f },
        { { 0, 600 }, 0, 0.0f },  { { 0, -10 }, 0, 3.0f },
    };

    for (const auto& [distance, keys, expected] : steps)
    {
        stage.dragBy (distance, keys);
        EXPECT_NEAR (get (processor, "Scale"), expected, 0.001f);
    }

    stage.release();
}

TEST_F (EditorOnScreen, DoubleClickAndAltClickResetAndIgnoreTheirDrag)
{
    for (const auto withAlt : { true, false })
    {
        set (processor, { { "Scale", 90.0f } });
        // Made after the value is set, so that the log holds just what the mouse causes.
        const GestureLog log (parameter ("Scale"));

        stage.click (scaleKnob);
        EXPECT_EQ (get (processor, "Scale"), 90.0f);

        // Either alt is held or the press is marked as the second of a double click. Both reset on
        // the press, and the drag that follows must leave the 50 alone.
        stage.press (scaleKnob, withAlt ? Keys::altModifier : 0, ! withAlt);
        stage.dragBy ({ 0, -40 });
        stage.release();
        EXPECT_EQ (get (processor, "Scale"), 50.0f);
        EXPECT_EQ (log.events, "()(v)");

        // The reset must not block later drags: 10 pixels up from 50 give 53.
        stage.press (scaleKnob);
        stage.dragBy ({ 0, -10 });
        stage.release();
        EXPECT_NEAR (get (processor, "Scale"), 53.0f, 0.001f);
    }
}

TEST_F (EditorOnScreen, EveryPressFlipsASwitch)
{
    for (const auto& [id, x, colour] : { std::tuple { "LFO1Chaos", 140, yellow }, { "LFO2Chaos", 190, orange } })
    {
        const GestureLog log (parameter (id));

        stage.click ({ (float) x, 438 });
        EXPECT_EQ (get (processor, id), 1.0f);
        EXPECT_EQ (pixel (x, 438), colour);

        // This press is marked as a double click, which would reset a knob; a switch has to flip
        // on it as on any other.
        stage.click ({ (float) x, 438 }, 0, true);
        EXPECT_EQ (get (processor, id), 0.0f);
        EXPECT_EQ (pixel (x, 438), background);
        EXPECT_EQ (log.events, "(v)(v)");
    }
}

TEST_F (EditorOnScreen, EverythingShownFollowsAutomationFromAnotherThread)
{
    // The canvas's columns 4, 8 and 12 are centred on x = 129, 222 and 316, its centre line is at y = 125.
    const auto& valueLabel = controlAt<juce::Label> (165, 298);
    // These checks fix the picture before the change, so that the later ones prove a repaint and
    // not a lucky start.
    EXPECT_NEAR (coverage (129, 131, blue), 0.45f, 0.02f);
    EXPECT_NEAR (coverage (222, 131, blue), 0.1f, 0.02f);
    EXPECT_EQ (pixel (35, 185), background) << "below the tallest bar";
    EXPECT_EQ (pixel (165, 228), background) << "the pointer, upright";
    EXPECT_NEAR (coverage (128, 300, orange), 0.06f, 0.03f) << "half of a dim connector's line";

    // Joining right away keeps this thread from handling messages in between, so the label must
    // still show the old text afterwards.
    std::thread (
        [this]
        {
            // Scale is set twice before any message is handled; the display has to end at the last
            // value, 100.
            set (processor,
                 { { "Scale", 10.0f }, { "Scale", 100.0f }, { "Dimension", 250.0f }, { "Expansion", 180.0f } });
            set (processor, { { "LFO1Chaos", 1.0f }, { "LFO2ScaleDepth", -0.5f } });
        })
        .join();

    EXPECT_EQ (valueLabel.getText(), "50.0 %") << "touched from the wrong thread";
    deliverMessages();

    EXPECT_EQ (valueLabel.getText(), "100.0 %");
    EXPECT_EQ (pixel (140, 438), yellow);
    EXPECT_EQ (pixel (165, 228), blue);
    EXPECT_EQ (pixel (178, 259), background) << "the pointer, at the end";
    EXPECT_NEAR (coverage (128, 300, orange), 0.5f, 0.03f);
    // 0.275 is halfway between the dim 0.1 and the bright 0.45: at this Dimension column 8 is half
    // faded in, while column 12 is still dim.
    EXPECT_NEAR (coverage (222, 140, blue), 0.275f, 0.02f);
    EXPECT_NEAR (coverage (316, 140, blue), 0.1f, 0.02f);

    // Column 0 hangs from 134 to 194.6; column 1, shifted the other way, from 118 to 175.3.
    EXPECT_NEAR (coverage (35, 192, blue), 0.45f, 0.02f);
    // The pixels checked lie on either side of a bar's lower end: 192 and 196 around 194.6, then
    // 173 and 177 around 175.3.
    EXPECT_EQ (pixel (35, 196), background);
    EXPECT_NEAR (coverage (59, 173, blue), 0.45f, 0.02f);
    EXPECT_EQ (pixel (59, 177), background);
}

TEST_F (EditorOnScreen, NoTextIsSqueezedEvenAtTheExtremes)
{
    for (const auto position : { 0.0f, 0.3f, 0.4f, 0.6f, 1.0f })
    {
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost (position);

        for (const auto* child : panel().getChildren())
        {
            if (const auto* label = dynamic_cast<const juce::Label*> (child))
            {
                // The border takes its share of the label's width, so the text has to fit into
                // what is left.
                EXPECT_LE (label->getFont().getStringWidthFloat (label->getText()),
                           (float) (label->getWidth() - label->getBorderSize().getLeftAndRight()))
                    << label->getText();
            }
        }
    }
}

TEST_F (EditorOnScreen, ZoomStepsInSinglePrecisionBetweenItsLimits)
{
    EXPECT_EQ (size(), "422x520");
    // Each click changes the scale by 0.2 up to a limit of 2, and sizes are cut to whole pixels:
    // 422 * 1.8 = 759.6 gives 759.
    EXPECT_EQ (zoom ("++++++"), "506x624 590x728 675x832 759x936 844x1040 844x1040");

    EXPECT_EQ (pixel (330, 494), blue);
    stage.press (scaleKnob * 2.0f);
    // At a scale of 2 these 100 pixels count as 50, which add 15 to the 50 the knob starts from.
    stage.dragBy ({ 0, -100 });
    stage.release();
    EXPECT_NEAR (get (processor, "Scale"), 65.0f, 0.001f) << "a drag counts in unzoomed pixels";

    // Going down, the float sum ends up just below 1.6, so 520 times it is cut to 831 where the
    // way up gave 832. The lower limit is 0.8, and one step up from there meets 422x520 again.
    EXPECT_EQ (zoom ("-------+"), "759x936 675x831 590x727 506x623 421x519 337x416 337x416 422x520");
}

TEST_F (EditorOnScreen, TheNextInstanceOpensAtTheStoredZoom)
{
    const auto sizeOfNewInstance = [this]
    {
        Processor other;
        open (other);
        const auto result = size();
        // The editor has to go before the processor it belongs to, which ends with this function;
        // the size is read while there still is an editor.
        close();
        return result;
    };

    EXPECT_FALSE (settingsFile().exists());
    zoom ("-");
    const auto stored = settingsFile().loadFileAsString();
    EXPECT_EQ (sizeOfNewInstance(), "337x416");

    // Limits apply to stored scales as well: 5 opens at 2 and -1 at 0.8, while something that is
    // no number opens at 1.
    for (const auto& [scale, expected] :
         { std::pair { "1.3", "548x676" }, { "5", "844x1040" }, { "-1", "337x416" }, { "nan", "422x520" } })
    {
        // Replaces 0.8 as a float is written in full. Each case starts from the text first stored,
        // not from the file of the case before.
        writeFile (settingsFile(), stored.replace ("0.800000011920929", scale).toStdString());
        EXPECT_EQ (sizeOfNewInstance(), expected) << scale;
    }
}
