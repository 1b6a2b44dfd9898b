#pragma once

#include "kit/KitButton.h"

namespace quillmoor
{

/** A button that is one centred line of text, cut short with an ellipsis if it does not fit. */
class Quillmoor_TextButton final : public juce::TextButton
{
public:
    Quillmoor_TextButton();

    /** This is the text that is drawn; the base's own never is. */
    void setButtonText (juce::String newText);
    const juce::String& getButtonText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_TextButton)
};

} // namespace quillmoor
