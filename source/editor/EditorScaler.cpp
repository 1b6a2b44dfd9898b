#include "editor/EditorScaler.h"

#include "presets/SettingsStore.h"

namespace
{
constexpr auto settingsKey = "EditorScale";
constexpr float defaultScale = 1.0f;
} // namespace

void EditorScaler::setScale (float newScale)
{
    scale = std::isnan (newScale) ? defaultScale : juce::jlimit (minScale, maxScale, newScale);

    owner->setVisible (false);
    owner->setSize ((int) ((float) baseWidth * scale), (int) ((float) baseHeight * scale));
    owner->setVisible (true);
}

void EditorScaler::restoreScale (SettingsStore& settings)
{
    setScale ((float) settings.getSetting (settingsKey, defaultScale));
}

void EditorScaler::storeScale (SettingsStore& settings) const
{
    settings.setSetting (settingsKey, scale);
}
