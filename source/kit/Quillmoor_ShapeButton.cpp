/*
 * Builds the path of the chosen icon afresh at each paint and strokes it in the colour from
 * getKitButtonColour(). Choosing a different shape asks for a repaint; choosing the same one again
 * does not.
 */
#include "kit/Quillmoor_ShapeButton.h"

#include "kit/RoundStroke.h"

namespace quillmoor
{
namespace
{
// The two corners take their far ends from the width and height, while the other icons keep fixed
// coordinates.
juce::Path makeIcon (int shape, float w, float h)
{
    using Stroke = std::vector<juce::Point<float>>;

    // In the order of Shape; the box is no run of straight lines.
    const std::vector<Stroke> icons[] = {
        { { { 7, h - 8 }, { 7, 7 }, { w - 8, 7 } } },
        { { { 8, h - 7 }, { w - 7, h - 7 }, { w - 7, 8 } } },
        { { { 12, 6 }, { 8, 10 }, { 12, 14 } } },
        { { { 8, 6 }, { 12, 10 }, { 8, 14 } } },
        { Stroke { { 8, 6 }, { 8, 14 } }, Stroke { { 4, 10 }, { 12, 10 } } },
    };

    juce::Path path;

    if (shape == Quillmoor_ShapeButton::box)
        path.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f);

    // The table has five entries, so box, which is 5, is left out here. A negative number, or one
    // from 6 up, matches neither branch and gives an empty path.
    if (juce::isPositiveAndBelow (shape, std::size (icons)))
    {
        for (const auto& stroke : icons[shape])
        {
            // A new sub-path for each stroke keeps the two bars of the plus from being joined.
            path.startNewSubPath (stroke.front());

            for (size_t i = 1; i < stroke.size(); ++i)
                path.lineTo (stroke[i]);
        }
    }

    return path;
}
} // namespace

Quillmoor_ShapeButton::Quillmoor_ShapeButton() : TextButton ("Shape")
{
    setUpKitButton (*this, juce::Colour (0xffffffff));
}

void Quillmoor_ShapeButton::setShape (int newShape)
{
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Quillmoor_ShapeButton::paint (juce::Graphics& g)
{
    g.setColour (getKitButtonColour (*this));
    g.strokePath (makeIcon (shape, (float) getWidth(), (float) getHeight()), roundStroke (2.0f));
}

} // namespace quillmoor
