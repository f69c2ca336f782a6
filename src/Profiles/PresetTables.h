#pragma once

#include "Profiles/PresetTable.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/EggDisplaySettings.h"
#include "Settings/Guides/VibratoDisplaySettings.h"
#include "Settings/Layout/WindowLayout.h"

class Profile;

template <> struct PresetElements<Options::WindowLayout> {
    static constexpr const char* tableElement = "WindowLayoutTable";
    static constexpr const char* entryElement = "WindowLayout";
};
template <> struct PresetElements<Options::AnalyzerDisplayType> {
    static constexpr const char* tableElement = "AnalyzerDisplayTypeTable";
    static constexpr const char* entryElement = "AnalyzerDisplayType";
};
template <> struct PresetElements<Options::VibratoDisplaySettings> {
    static constexpr const char* tableElement = "VibratoSettingsTable";
    static constexpr const char* entryElement = "VibratoSettings";
};
template <> struct PresetElements<Options::EggDisplaySettings> {
    static constexpr const char* tableElement = "EggDisplaySettingsTable";
    static constexpr const char* entryElement = "EggDisplaySettings";
};

// The engine's four preset tables, each starting with its built-in
// "Standard" preset (read-only, built in, current).
//
// Threads: main thread only. The engine owns the holder; profiles that
// register the tables do not own them.
class PresetTables {
public:
    PresetTables();

    // Registers the four tables, in member order, as parts of the main
    // settings profile; registering again replaces each by itself.
    void registerParts(Profile& profile);

    PresetTable<Options::WindowLayout> windowLayouts;
    PresetTable<Options::AnalyzerDisplayType> analyzerDisplayTypes;
    PresetTable<Options::VibratoDisplaySettings> vibratoDisplaySettings;
    PresetTable<Options::EggDisplaySettings> eggDisplaySettings;
};
