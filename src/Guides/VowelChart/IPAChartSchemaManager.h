#pragma once

// The named list of vowel chart profiles, element "IPAChartTable", with categories; one global
// instance, filled from the settings file with the compiled-in defaults as fall-back.
//
// Threads: main thread only.

#include "Guides/VowelChart/IPAChartData.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"

// Profiles have no visibility of their own; their category groups them as read.
template <> struct SchemaKind<IPAChartData> : SchemaKindDefaults<IPAChartData> {
    static constexpr const char* tableElement = "IPAChartTable";
    static constexpr const char* entryElement = "IPAChart";
    static constexpr bool dropsInvisible = false;
    static bool isVisible(const IPAChartData&) { return true; }
    static std::string category(const IPAChartData& record) { return record.untranslatedCategory; }
};

class IPAChartSchemaManager : public SchemaManager<IPAChartData, IsCategorized, TranslateNames> {
public:
    // The process-wide list.
    static IPAChartSchemaManager& instance();
};
