/*
 * Reads and writes numbers in a JUCE properties file in the user's settings folder. Both ways go
 * through getUserFile(), so a read with no valid file gives the caller's default and a write does
 * nothing.
 */
#include "presets/SettingsStore.h"

#include "platform/Platform.h"
#include "shared/ProductInfo.h"

SettingsStore::SettingsStore()
    : SettingsStore (
        quillmoor::platform::settingsFolderName (ProductInfo::makerName + "/" + ProductInfo::productName + "/"))
{
}

SettingsStore::SettingsStore (const juce::String& folderName)
{
    juce::PropertiesFile::Options options;
    options.applicationName = ProductInfo::productName;
    options.filenameSuffix = ".settings";
    options.folderName = folderName;
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    properties.setStorageParameters (options);
}

double SettingsStore::getSetting (juce::String key, double defaultValue)
{
    const auto* file = getUserFile();
    return file != nullptr ? file->getDoubleValue (key, defaultValue) : defaultValue;
}

void SettingsStore::setSetting (juce::String key, double value)
{
    if (auto* file = getUserFile())
    {
        file->setValue (key, value);
        // Writes to disk only if setValue() really changed something, so storing the same number
        // again costs no file access.
        file->saveIfNeeded();
    }
}

juce::PropertiesFile* SettingsStore::getUserFile()
{
    auto* file = properties.getUserSettings();
    return file != nullptr && file->isValidFile() ? file : nullptr;
}
