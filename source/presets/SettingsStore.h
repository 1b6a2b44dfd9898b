#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The user's settings, shared by all instances through a small file. The file is read once, at first use,
    with the all-users file as a fallback, and written at every change. A damaged file is left as it is:
    reads then give their default and writes are dropped.
*/
class SettingsStore final
{
public:
    SettingsStore();

    /** For a store in another folder than the product's; see juce::PropertiesFile::Options::folderName. */
    explicit SettingsStore (const juce::String& folderName);

    double getSetting (juce::String key, double defaultValue);
    void setSetting (juce::String key, double value);

private:
    /** Null if the file is damaged. */
    juce::PropertiesFile* getUserFile();

    /** As it goes, it tries once more to write whatever could not be written. */
    juce::ApplicationProperties properties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsStore)
};
