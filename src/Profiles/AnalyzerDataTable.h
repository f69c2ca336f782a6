#pragma once

#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Analyzer/AnalyzerData.h"

using AnalyzerDataSchemaManager = SchemaManager<Options::AnalyzerData, IsCategorized, TranslateNames>;

// The named analysis profiles, element "AnalyzerDataTable"; the built-in ones come with the
// compiled-in defaults in the category "Presets". The analysis page edits a copy and assigns it
// back when it applies.
//
// Threads: main thread only.
class AnalyzerDataTable : public AnalyzerDataSchemaManager {
public:
    // The process-wide table.
    static AnalyzerDataTable& instance();

    using AnalyzerDataSchemaManager::operator=;
};
