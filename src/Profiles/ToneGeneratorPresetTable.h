#pragma once

#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Options/ToneGeneratorOptions.h"

// Generator presets are always visible; they group by their shown category.
template <> struct SchemaKind<Options::ToneGeneratorOptions> : SchemaKindDefaults<Options::ToneGeneratorOptions> {
    static constexpr const char* tableElement = "ToneGeneratorOptionsTable";
    static constexpr const char* entryElement = "ToneGeneratorOptions";
    static constexpr bool dropsInvisible = false;
    static void resetToDefaults(Options::ToneGeneratorOptions& record) { record.resetToDefaults(); }
};

// The named tone generator presets, element "ToneGeneratorOptionsTable", with
// the built-in ones of the compiled-in defaults in the categories "Presets",
// "Basic Waveforms" and "Singing".
//
// Threads: main thread only.
class ToneGeneratorPresetTable
    : public SchemaManager<Options::ToneGeneratorOptions, IsCategorized, TranslateNames> {
public:
    // The process-wide table.
    static ToneGeneratorPresetTable& instance();
};
