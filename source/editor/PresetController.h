#pragma once

#include "kit/Quillmoor_ShapeButton.h"
#include "kit/Quillmoor_TextButton.h"
#include "presets/PresetManager.h"

namespace quillmoor
{

/** The preset bar: the current preset's name and buttons for previous, next, load and save. It is no
    component itself, but puts those five on a parent. A dialog still open when it goes is dropped.
*/
class PresetController final : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    PresetController (juce::Component* parent, PresetManager* manager, int width);
    ~PresetController() override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** A press on the name. */
    void mouseDown (const juce::MouseEvent& event) override;

    void showSaveDialog();

    /** Starts at the current preset, or else at the top of the preset folder. */
    void showLoadDialog (bool fromCurrentPreset);

    /** The current preset or, for a factory preset, its namesake in the user's folder. */
    juce::File getFileToOfferForSaving() const;

private:
    using ChooserCallback = std::function<void (const juce::FileChooser&)>;

    void showDialog (const juce::String& title, const juce::File& start, int mode, const ChooserCallback& callback);

    PresetManager* const presetManager;
    Quillmoor_TextButton presetNameButton;
    Quillmoor_ShapeButton previousButton, nextButton, saveButton, loadButton;
    ChooserCallback loadPresetCallback, savePresetCallback;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};

} // namespace quillmoor
