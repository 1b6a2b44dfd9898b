#include "editor/PresetController.h"

#include "editor/Palette.h"
#include "platform/Platform.h"
#include "shared/ProductInfo.h"

namespace quillmoor
{
namespace
{
/** Makes a dialog's callback that acts on the chosen file, and does nothing if the dialog was cancelled. */
auto withChosenFile (std::function<void (const juce::File&)> action)
{
    return [action = std::move (action)] (const juce::FileChooser& chooser)
    {
        if (const auto file = chooser.getResults().getFirst(); file != juce::File())
            action (file);
    };
}
} // namespace

PresetController::PresetController (juce::Component* parent, PresetManager* manager, int width)
    : presetManager (manager)
{
    presetNameButton.setBounds (150, 15, width - 300, 20);
    presetNameButton.setButtonText (presetManager->getCurrentPresetName());
    parent->addAndMakeVisible (presetNameButton);

    // The plus is drawn two pixels left of centre, which its place makes up for.
    const std::tuple<Quillmoor_ShapeButton*, int, int> icons[] = {
        { &previousButton, Quillmoor_ShapeButton::arrowLeft, width - 111 },
        { &nextButton, Quillmoor_ShapeButton::arrowRight, width - 86 },
        { &loadButton, Quillmoor_ShapeButton::box, width - 61 },
        { &saveButton, Quillmoor_ShapeButton::plus, width - 34 },
    };

    for (const auto& [button, shape, x] : icons)
    {
        button->setBounds (x, 16, 20, 20);
        button->setShape (shape);
        button->setColour (buttonColourId, palette::lightGreyColour);
        button->setColour (buttonDownColourId, palette::greyColour);
        button->addListener (this);
        parent->addAndMakeVisible (button);
    }

    presetManager->addChangeListener (this);
    presetNameButton.addMouseListener (this, false);

    loadPresetCallback = withChosenFile ([this] (const juce::File& file) { presetManager->loadPreset (file); });
    savePresetCallback = withChosenFile ([this] (const juce::File& file) { presetManager->savePreset (file); });
}

PresetController::~PresetController()
{
    presetManager->removeChangeListener (this);
    presetNameButton.removeMouseListener (this);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        showSaveDialog();
    else if (button == &previousButton)
        presetManager->loadPreviousPreset();
    else if (button == &nextButton)
        presetManager->loadNextPreset();
    else if (button == &loadButton)
        showLoadDialog (false);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetNameButton.setButtonText (presetManager->getCurrentPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        platform::revealFile (presetManager->getCurrentPresetFile());
    else
        showLoadDialog (! event.mods.isAltDown());
}

juce::File PresetController::getFileToOfferForSaving() const
{
    return platform::fileFromStoredPath (
        presetManager->getCurrentPresetPath().replaceCharacter ('\\', '/').replace ("/Factory/", "/User/"));
}

void PresetController::showSaveDialog()
{
    showDialog ("Save Preset", getFileToOfferForSaving(), juce::FileBrowserComponent::saveMode, savePresetCallback);
}

void PresetController::showLoadDialog (bool fromCurrentPreset)
{
    const auto start = fromCurrentPreset ? presetManager->getCurrentPresetFile()
                                         : platform::fileFromStoredPath (ProductInfo::presetFolder);

    showDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadPresetCallback);
}

void PresetController::showDialog (const juce::String& title, const juce::File& start, int mode,
                                   const ChooserCallback& callback)
{
    fileChooser = std::make_unique<juce::FileChooser> (title, start, ProductInfo::presetWildcard, true);
    fileChooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, callback);
}

} // namespace quillmoor
