#pragma once

// The schema kinds of the settings records: their table and entry elements
// and whether entries read as invisible are dropped.

#include "Profiles/SchemaKind.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Colors/ColorGradientModel.h"

template <> struct SchemaKind<Options::AnalyzerData> : SchemaKindDefaults<Options::AnalyzerData> {
    static constexpr const char* tableElement = "AnalyzerDataTable";
    static constexpr const char* entryElement = "AnalyzerData";
    static constexpr bool dropsInvisible = true;
};

// A colour map has no category, no visibility and no texts of its own.
template <> struct SchemaKind<ColorGradientModel> : SchemaKindDefaults<ColorGradientModel> {
    static constexpr const char* tableElement = "ColorGradientTable";
    static constexpr const char* entryElement = "ColorGradient";
    static constexpr bool dropsInvisible = false;
    static ColorGradientModel make() { return ColorGradientModel(false); }
    static void resetToDefaults(ColorGradientModel& record) { record = ColorGradientModel(true); }
    static void translateTexts(ColorGradientModel&) { }
};

// Voice-range sets are edited in place; a set read as not visible is dropped. They are grouped
// under their shown category, the one the category order and the hidden categories name.
template <> struct SchemaKind<Options::AmbitusData> : SchemaKindDefaults<Options::AmbitusData> {
    static constexpr const char* tableElement = "AmbitusDataTable";
    static constexpr const char* entryElement = "AmbitusData";
    static constexpr bool dropsInvisible = true;
    static constexpr bool storesInCurrent = true;
    static void resetToDefaults(Options::AmbitusData& record) { record.resetToBuiltIn(); }
    static std::string category(const Options::AmbitusData& record) { return record.displayCategory; }
};
