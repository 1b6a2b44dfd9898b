#include "kit/KitFonts.h"

#include <BinaryData.h>

namespace quillmoor
{
namespace
{
struct KitFonts final : private juce::DeletedAtShutdown
{
    ~KitFonts() override { clearSingletonInstance(); }

    const char* const kitFontData = BinaryData::CantarellRegular_otf;
    const juce::Font kitFont { juce::Typeface::createSystemTypefaceFor (kitFontData,
                                                                        BinaryData::CantarellRegular_otfSize) };
    const juce::Font points12 = kitFont.withPointHeight (12.0f);
    const juce::Font points10 = kitFont.withPointHeight (10.0f);
    const juce::Font points13 = kitFont.withPointHeight (13.0f);

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (KitFonts)
};

JUCE_IMPLEMENT_SINGLETON (KitFonts)
} // namespace

const juce::Font& kitFont10()
{
    return KitFonts::getInstance()->points10;
}

const juce::Font& kitFont12()
{
    return KitFonts::getInstance()->points12;
}

const juce::Font& kitFont13()
{
    return KitFonts::getInstance()->points13;
}

} // namespace quillmoor
