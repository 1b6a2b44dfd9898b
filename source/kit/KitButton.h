#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/* What the kit's two buttons share: they click as the mouse goes down, and change colour while it is held. */
namespace quillmoor
{

/** Not to be confused with juce::TextButton::buttonColourId, which these buttons never look at. */
enum ButtonColourIds
{
    buttonColourId = 0x2000100,
    buttonDownColourId = 0x2000101
};

inline void setUpKitButton (juce::Button& button, juce::Colour restingColour)
{
    button.setTriggeredOnMouseDown (true);
    button.setColour (buttonColourId, restingColour);
    button.setColour (buttonDownColourId, juce::Colour (0xff808080));
}

inline juce::Colour getKitButtonColour (const juce::Button& button)
{
    return button.findColour (button.isMouseButtonDown() ? buttonDownColourId : buttonColourId);
}

} // namespace quillmoor
