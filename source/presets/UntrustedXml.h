#pragma once

#include <juce_core/juce_core.h>

/*  Presets and projects are passed around, and JUCE's parser trusts its input: it recurses once per level,
    expands entities without bound, and on some malformed texts loops for ever or reads past their end.
    These functions look a document over before the parser sees it.
*/
namespace quillmoor
{

/** Ostra's own documents are three levels deep. */
constexpr int maxXmlDepth = 256;

/** Returns null for a document that is not well-formed, is nested deeper than `maxXmlDepth`, or uses
    entities of its own.
*/
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text);

/** The same for the container that juce::AudioProcessor::copyXmlToBinary() writes. */
std::unique_ptr<juce::XmlElement> parseUntrustedChunk (const void* data, int sizeInBytes);

} // namespace quillmoor
