/*
 * Tests the reusable controls outside the editor: knobs on a bare stage, icon buttons as snapshots
 * and the fonts by their measured width. Knobs are bound to a real processor's parameters, so a
 * drag is checked both in the value it sets and in the pixels it draws. Knob styles are set after
 * the knob is made and before it is dragged.
 */
#include "kit/KitFonts.h"
#include "kit/Quillmoor_Knob.h"
#include "kit/Quillmoor_ShapeButton.h"
#include "support/ProcessorAccess.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace quillmoor;
using namespace support;

namespace
{
constexpr juce::uint32 disc = 0xffdcdcdc, pointer = 0xff808080, clear = 0;

struct KitOnScreen : testing::Test
{
    Quillmoor_Knob& addKnob (const char* id)
    {
        knob.emplace (processor.getAPVTS(), id);
        knob->setSize (66, 66);
        stage.addAndMakeVisible (*knob);
        return *knob;
    }

    void dragUp (float pixels, int keys = 0)
    {
        stage.press ({ 33, 33 });
        stage.dragBy ({ 0, -pixels }, keys);
        stage.release();
    }

    Processor processor;
    Stage stage;
    // Declared last and so destroyed first, while the stage that shows it and the processor it is
    // bound to still exist.
    std::optional<Quillmoor_Knob> knob;
};
} // namespace

TEST_F (KitOnScreen, ARingKnobIsHollowAndCoarseAndStartsAtTheCurrentValue)
{
    set (processor, { { "Scale", 10.0f } });
    addKnob ("Scale").ringStyle = true;

    EXPECT_EQ (pixelAt (*knob, 33, 33), clear);
    EXPECT_NE (pixelAt (*knob, 33, 7), clear);

    // A ring knob moves 0.8 per pixel, so 100 pixels lead from 10 to 90. With shift it is as fine
    // as other knobs, 3 for 100 pixels.
    dragUp (100);
    EXPECT_NEAR (get (processor, "Scale"), 90.0f, 0.001f);
    dragUp (100, Keys::shiftModifier);
    EXPECT_NEAR (get (processor, "Scale"), 93.0f, 0.001f);
}

TEST_F (KitOnScreen, ASteppedKnobGathersSmallMovesAndDrawsTheNearestStep)
{
    addKnob ("LFO1Chaos").stepped = true;

    // 100 pixels are worth 0.3, which is nearest to step 0. The knob remembers them after the
    // release, so the second drag reaches 0.6 and with it step 1.
    dragUp (100);
    EXPECT_EQ (get (processor, "LFO1Chaos"), 0.0f);
    EXPECT_EQ (pixelAt (*knob, 20, 46), pointer);

    dragUp (100);
    EXPECT_EQ (get (processor, "LFO1Chaos"), 1.0f);
    EXPECT_EQ (pixelAt (*knob, 20, 46), disc);
    EXPECT_EQ (pixelAt (*knob, 46, 45), pointer);
}

TEST_F (KitOnScreen, AKnobWithoutAParameterTurnsButSetsNothing)
{
    const auto before = getAll (processor);
    // Ids are case-sensitive, so this one matches no parameter.
    addKnob ("scale");

    // 167 pixels at 0.003 each make 0.501, which puts the pointer almost upright. The alt-click
    // has no default to return to and leaves it there.
    dragUp (167);
    stage.click ({ 33, 33 }, Keys::altModifier);

    EXPECT_EQ (pixelAt (*knob, 32, 14), pointer);
    EXPECT_EQ (getAll (processor), before);
}

TEST (ShapeButton, DrawsEachIconWithinItsOwnBounds)
{
    // Each path's bounds, grown by half the pen; the corners follow the size of 30 by 24.
    const std::pair<int, juce::Rectangle<int>> cases[] = {
        { Quillmoor_ShapeButton::cornerTopLeft, { 6, 6, 17, 11 } },
        { Quillmoor_ShapeButton::cornerBottomRight, { 7, 7, 17, 11 } },
        { Quillmoor_ShapeButton::arrowLeft, { 7, 5, 6, 10 } },
        { Quillmoor_ShapeButton::arrowRight, { 7, 5, 6, 10 } },
        { Quillmoor_ShapeButton::plus, { 3, 5, 10, 10 } },
        { Quillmoor_ShapeButton::box, { 4, 5, 12, 10 } },
        { 6, {} },
        { -1, {} },
    };

    Quillmoor_ShapeButton button;
    button.setSize (30, 24);

    for (const auto& [shape, expected] : cases)
    {
        button.setShape (shape);
        juce::RectangleList<int> ink;
        // Pixels with less than a fifth of full opacity are not counted, which keeps faint edge
        // smoothing out of the bounds. The numbers 6 and -1 stand for no shape and must leave no
        // ink.
        button.createComponentSnapshot (button.getLocalBounds()).createSolidAreaMask (ink, 0.2f);

        EXPECT_EQ (ink.getBounds().toString(), expected.toString()) << shape;
    }
}

TEST (KitFonts, AreTheEmbeddedTypefaceAtTheirPointSizes)
{
    for (const auto& [font, points] :
         { std::pair { kitFont10(), 10.0f }, { kitFont12(), 12.0f }, { kitFont13(), 13.0f } })
    {
        EXPECT_TRUE (font.getTypefaceName().startsWith ("Cantarell"));

        // The font file makes these letters 3.595 ems wide. On Linux JUCE takes a point to be 2 % more.
        EXPECT_NEAR (font.getStringWidthFloat ("Millimill") / points, 3.595f, 0.08f);
    }
}
