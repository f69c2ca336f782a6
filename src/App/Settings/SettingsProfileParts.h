#pragma once

#include <string>
#include <vector>

class LoadableFromXML;
class Profile;
class SettingsSchema;

// The live parts that a settings profile can include, one per bit of its mask (all but "all
// settings", which the application object registers as a whole): the frequency axis, the time
// zoom, the inner window layout, the analyzer display type, the slider layout and settings, the
// rulers, the colour map, the fonts and colours, the toolbars, the analyzer record, the voice
// ranges, the EGG options, the dock arrangement and the cursor settings. The list proxies and the
// option proxies are made anew at every registration and shared with the target profile, so a
// profile kept in a list never refers to a part that is gone.
// Threads: main thread only. Reaches the current engine; without one nothing is registered.
class SettingsProfileParts {
public:
    // Offers every part in its fixed order; the target takes those whose bit the profile
    // includes. With summaries, each taken part's value summary goes to its bit's position.
    static void registerParts(
        const SettingsSchema& schema, Profile& target, std::vector<std::string>* summaries);
    // The parts of a document that holds all settings, in their fixed order: the option set and
    // its records with the current colour map, the lists of colour maps, voice ranges, analysis
    // presets, fonts and colours, hotkeys and toolbars, the note names with the frequency axis,
    // the device and export options, the tone generator's options and presets and the vowel
    // charts. The user settings file adds the engine's own note sliders and rulers, the search
    // history, the expansion state, the list of settings profiles and the display preset tables.
    // Empty without the engine's implementation.
    static std::vector<LoadableFromXML*> allSettingsParts(bool userSettingsFile);
    // Registers the parts of a profile of all settings; false without the engine's implementation.
    static bool registerAllSettings(Profile& target);
    // Registers the parts of "UserSettings.tsy"; false without the engine's implementation.
    static bool registerUserSettings(Profile& target);
};
