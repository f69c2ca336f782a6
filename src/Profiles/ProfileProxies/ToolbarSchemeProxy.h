#pragma once

#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Profiles/ToolbarSchema.h"

namespace ProfileProxies {

// The reference to the current toolbar schema ("ToolbarSchemaTable"). After
// each read the schema's rows become the live toolbar table.
//
// Threads: main thread only. The list is not owned.
class ToolbarSchemeProxy : public SchemaManagerProxy<ToolbarSchemaManager, ToolbarSchema> {
public:
    explicit ToolbarSchemeProxy(ToolbarSchemaManager& list);
    ~ToolbarSchemeProxy() override;

private:
    void installLive() override;

    ToolbarSchema m_schema;
};

} // namespace ProfileProxies
