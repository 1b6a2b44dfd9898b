#include "presets/UntrustedXml.h"

namespace quillmoor
{
namespace
{
/** Walks a document without recursion. Wherever it accepts a text it must split it up exactly as
    juce::XmlDocument does, or markup could hide from one of them in what the other takes for a value.
*/
class Scanner
{
public:
    explicit Scanner (const juce::String& text) : position (text.getCharPointer()) {}

    /** Returns the root element's text if that is safe to parse, or else nothing. */
    juce::String findRootElement()
    {
        skipFiller();

        if (skip ("<!DOCTYPE"))
            skipDoctype();

        skipFiller();
        const auto start = position;
        auto safe = skipStartTag();

        while (safe && depth > 0)
            safe = depth <= maxXmlDepth && skipContent();

        return safe ? juce::String (start, position) : juce::String();
    }

private:
    bool skip (const char* expected)
    {
        const auto length = (int) std::strlen (expected);

        if (position.compareUpTo (juce::CharPointer_ASCII (expected), length) != 0)
            return false;

        position += length;
        return true;
    }

    bool skipPast (const char* end)
    {
        for (; *position != 0; ++position)
            if (skip (end))
                return true;

        return false;
    }

    /** Skips white space, comments and processing instructions; returns whether it met one of the last. */
    bool skipFiller()
    {
        for (auto metInstruction = false;;)
        {
            position.incrementToEndOfWhitespace();

            if (skip ("<!--"))
                skipPast ("-->");
            else if (skip ("<?"))
                metInstruction |= skipPast ("?>");
            else
                return metInstruction;
        }
    }

    void skipDoctype()
    {
        for (auto open = 1; open > 0 && *position != 0; ++position)
            open += *position == '<' ? 1 : (*position == '>' ? -1 : 0);
    }

    bool skipName()
    {
        const auto start = position;

        while (position.isLetterOrDigit() || juce::CharPointer_ASCII ("_-:.").indexOf (*position) >= 0)
            ++position;

        return juce::XmlElement::isValidXmlName (juce::String (start, position));
    }

    /** After its "&", a reference must be one of the five built-in entities or the number of a character. */
    bool skipReference()
    {
        if (! skip ("#"))
            return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");

        const auto base = skip ("x") ? 16 : 10;
        juce::int64 code = 0;

        for (int digits = 0; ! skip (";"); ++digits, ++position)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue (*position);

            if (digit < 0 || digit >= base || digits == 8)
                return false;

            code = code * base + digit;
        }

        return code > 0 && code <= 0x10ffff;
    }

    bool skipTextUpTo (juce::juce_wchar end)
    {
        while (*position != end)
            if (*position == 0 || (position.getAndAdvance() == '&' && ! skipReference()))
                return false;

        return true;
    }

    bool skipAttribute()
    {
        if (! skipName())
            return false;

        skipFiller();

        if (! skip ("="))
            return false;

        skipFiller();

        if (skip ("'"))
            return skipTextUpTo ('\'') && skip ("'");

        return skip ("\"") && skipTextUpTo ('"') && skip ("\"");
    }

    bool skipStartTag()
    {
        if (! skip ("<"))
            return false;

        skipFiller();

        for (auto valid = skipName(); valid; valid = skipAttribute())
        {
            skipFiller();

            if (skip ("/>"))
                return true;

            if (skip (">"))
            {
                ++depth;
                return true;
            }
        }

        return false;
    }

    /** Skips the next piece of what lies between an element's tags. */
    bool skipContent()
    {
        const auto afterInstruction = skipFiller();

        // The parser never gets past a processing instruction that is followed by text.
        if (*position != '<')
            return ! afterInstruction && skipTextUpTo ('<');

        if (skip ("<![CDATA["))
            return skipPast ("]]>");

        if (! skip ("</"))
            return skipStartTag();

        --depth;
        return skipPast (">");
    }

    juce::String::CharPointerType position;
    int depth = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text)
{
    return juce::parseXML (Scanner (text).findRootElement());
}

std::unique_ptr<juce::XmlElement> parseUntrustedChunk (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magicNumber = 0x21324356;
    constexpr int headerSize = 8;

    if (sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magicNumber)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto length = std::min ((int) juce::ByteOrder::littleEndianInt (bytes + 4), sizeInBytes - headerSize);

    return parseUntrustedXml (juce::String::createStringFromData (bytes + headerSize, length));
}

} // namespace quillmoor
