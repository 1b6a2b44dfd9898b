#pragma once

#include "kit/KitButton.h"

namespace quillmoor
{

/** A button that is one of six line icons, drawn for 20 by 20 pixels. */
class Quillmoor_ShapeButton final : public juce::TextButton
{
public:
    enum Shape
    {
        cornerTopLeft,
        cornerBottomRight,
        arrowLeft,
        arrowRight,
        plus,
        box
    };

    Quillmoor_ShapeButton();

    /** A number that is no Shape leaves the button blank. */
    void setShape (int newShape);

    void paint (juce::Graphics& g) override;

private:
    int shape = cornerTopLeft;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_ShapeButton)
};

} // namespace quillmoor
