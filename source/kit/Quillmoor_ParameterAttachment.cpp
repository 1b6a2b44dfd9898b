/*
 * Carries values both ways between a control and its parameter. Gestures and normalised values go
 * out through juce::ParameterAttachment, and changes come back through handleParameterValue() to
 * the listener, in the parameter's own units. The existence of that JUCE object is what
 * isAttached() tests before each use.
 */
#include "kit/Quillmoor_ParameterAttachment.h"

#include "kit/Quillmoor_ParameterListener.h"

namespace quillmoor
{

Quillmoor_ParameterAttachment::Quillmoor_ParameterAttachment (juce::AudioProcessorValueTreeState& tree,
                                                              juce::String parameterId)
    : state (&tree)
{
    attachToParameter (std::move (parameterId));
}

void Quillmoor_ParameterAttachment::attachToParameter (juce::String parameterId)
{
    parameter = state->getParameter (parameterId);

    if (parameter == nullptr)
        attachment.reset();
    else
        attachment = std::make_unique<juce::ParameterAttachment> (
            *parameter, std::bind (&Quillmoor_ParameterAttachment::handleParameterValue, this, std::placeholders::_1));
}

void Quillmoor_ParameterAttachment::detach()
{
    // This goes first, because it ends the callbacks that are bound to this object.
    attachment.reset();
    listener = nullptr;
}

void Quillmoor_ParameterAttachment::setListener (Quillmoor_ParameterListener* newListener)
{
    listener = newListener;

    // Null comes from the listener's destructor, and just stops delivery.
    if (isAttached() && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Quillmoor_ParameterAttachment::handleParameterValue (float value)
{
    if (isAttached() && listener != nullptr)
        listener->parameterChanged (parameter, value);
}

void Quillmoor_ParameterAttachment::setNormalisedValue (float normalised)
{
    // The JUCE attachment expects the parameter's own units: with an even range of 0 to 200, 0.25
    // goes out as 50.
    if (isAttached())
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (normalised));
}

void Quillmoor_ParameterAttachment::resetToDefault()
{
    // The default is already normalised, so it can take the same way as a dragged value.
    if (isAttached())
        setNormalisedValue (parameter->getDefaultValue());
}

void Quillmoor_ParameterAttachment::beginGesture()
{
    if (isAttached())
        attachment->beginGesture();
}

void Quillmoor_ParameterAttachment::endGesture()
{
    if (isAttached())
        attachment->endGesture();
}

int Quillmoor_ParameterAttachment::getNumSteps() const
{
    return isAttached() ? parameter->getNumSteps() : 0;
}

juce::String Quillmoor_ParameterAttachment::getParameterID() const
{
    return isAttached() ? parameter->paramID : juce::String();
}

} // namespace quillmoor
