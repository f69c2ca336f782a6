#pragma once

#include "Profiles/FontAndColorSchema.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"

namespace Options {
class KalventGraphOptions;
}

namespace ProfileProxies {

// The reference to the current font and colour schema ("FontAndColorTable").
// After each read the schema is put in force: its colours, with the live
// colour map's linked colours over them, become the global colour table, and
// its fonts the live font table.
//
// Threads: main thread only. The list and the option set are not owned.
class FontAndColorSchemeProxy : public SchemaManagerProxy<FontAndColorSchemaManager, FontAndColorSchema> {
public:
    FontAndColorSchemeProxy(FontAndColorSchemaManager& list, Options::KalventGraphOptions& options);
    ~FontAndColorSchemeProxy() override;

private:
    void installLive() override;

    FontAndColorSchema m_schema;
    Options::KalventGraphOptions* m_options;
};

} // namespace ProfileProxies
