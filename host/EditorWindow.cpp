/*
 * Puts a plug-in's editor in a desktop window and passes a click on the close button to a
 * callback. The checks in open() come first, so the constructor gets a real editor, which the
 * window then owns.
 */
#include "host/EditorWindow.h"

#include "host/HostError.h"

namespace host
{

std::unique_ptr<EditorWindow> EditorWindow::open (juce::AudioProcessor& plugin)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        throw HostError ("there is no display to open the editor on");

    if (auto* editor = plugin.createEditorIfNeeded())
        return std::unique_ptr<EditorWindow> (new EditorWindow (editor));

    throw HostError ("the module has no editor");
}

EditorWindow::EditorWindow (juce::AudioProcessorEditor* editorToOwn)
    : DocumentWindow (editorToOwn->processor.getName(), juce::Colours::black, closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (editorToOwn, true);
    setTopLeftPosition (60, 60);
    setVisible (true);
}

void EditorWindow::closeButtonPressed()
{
    // The window only reports the click; it stays until its owner deletes it.
    if (onClose != nullptr)
        onClose();
}

} // namespace host
