/*
 * Keeps a text of its own and draws it in the kit's font and button colour.
 */
#include "kit/Quillmoor_TextButton.h"

#include "kit/KitFonts.h"

namespace quillmoor
{

Quillmoor_TextButton::Quillmoor_TextButton() : TextButton ("Text")
{
    setUpKitButton (*this, juce::Colour (0xffdcdcdc));
}

// Hides the base's function without overriding it, so a call through a juce::Button reference does
// not reach this text.
void Quillmoor_TextButton::setButtonText (juce::String newText)
{
    text = std::move (newText);
    repaint();
}

void Quillmoor_TextButton::paint (juce::Graphics& g)
{
    g.setColour (getKitButtonColour (*this));
    g.setFont (kitFont13());
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification::centred, true);
}

} // namespace quillmoor
