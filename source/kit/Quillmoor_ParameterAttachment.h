#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quillmoor
{

class Quillmoor_ParameterListener;

/** Ties a control to a parameter, found by its ID. Every change of the parameter, whoever made it, comes to
    the listener on the message thread. Without a parameter of that ID every operation does nothing.
*/
class Quillmoor_ParameterAttachment final
{
public:
    Quillmoor_ParameterAttachment (juce::AudioProcessorValueTreeState& tree, juce::String parameterId);
    ~Quillmoor_ParameterAttachment() { detach(); }

    void attachToParameter (juce::String parameterId);
    bool isAttached() const noexcept { return attachment != nullptr; }
    void detach();

    /** A new listener is told the current value at once, so a control calls this last in its constructor. */
    void setListener (Quillmoor_ParameterListener* newListener);

    void handleParameterValue (float value);

    /** The two setters belong between beginGesture() and endGesture(). */
    void setNormalisedValue (float normalised);
    void resetToDefault();
    void beginGesture();
    void endGesture();

    int getNumSteps() const;
    juce::String getParameterID() const;

private:
    juce::RangedAudioParameter* parameter = nullptr;
    juce::AudioProcessorValueTreeState* const state;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Quillmoor_ParameterListener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Quillmoor_ParameterAttachment)
};

} // namespace quillmoor
