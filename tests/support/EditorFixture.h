/*
 * Keeps a real editor on a stage for the length of a test and finds its controls by their
 * position.
 */
#pragma once

#include "support/MessageLoop.h"
#include "support/PresetFixture.h"
#include "support/Stage.h"

namespace support
{

/** The real editor, at the origin of a stage. */
struct EditorFixture : PresetFixture
{
    EditorFixture() { open (processor); }
    ~EditorFixture() override { close(); }

    void close()
    {
        // The processor remembers its active editor, so it has to be told before the editor is
        // deleted.
        if (editor != nullptr)
            editor->processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    void open (Processor& owner)
    {
        // createEditorIfNeeded returns an editor that is still open, so the old one has to go
        // first.
        close();
        editor.reset (owner.createEditorIfNeeded());
        stage.addAndMakeVisible (*editor);
    }

    juce::Component& panel() const { return *editor->getChildComponent (0); }

    template <typename Control>
    Control& controlAt (int x, int y) const
    {
        // Throws std::bad_cast if the component there is of another type.
        return dynamic_cast<Control&> (*panel().getComponentAt (x, y));
    }

    // Declared before the editor, so it is destroyed after it.
    Stage stage;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

} // namespace support
