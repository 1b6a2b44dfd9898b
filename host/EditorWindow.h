#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** A window around a plug-in's editor that follows the editor's size. It must go before the plug-in does. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    /** Throws a HostError if there is no display or no editor. */
    static std::unique_ptr<EditorWindow> open (juce::AudioProcessor& plugin);

    std::function<void()> onClose;

private:
    explicit EditorWindow (juce::AudioProcessorEditor* editorToOwn);
    void closeButtonPressed() override;
};

} // namespace host
