#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{

/** Something that stops the host, said in one line for the user. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : runtime_error (message.toStdString()) {}
};

} // namespace host
