#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"

namespace ProfileProxies {

// The base only keeps the address of m_schema until a read or write.
ToolbarSchemeProxy::ToolbarSchemeProxy(ToolbarSchemaManager& list)
    : SchemaManagerProxy(list, m_schema)
{
}

ToolbarSchemeProxy::~ToolbarSchemeProxy() = default;

void ToolbarSchemeProxy::installLive()
{
    ToolbarTable& table = ToolbarTable::getInstance();
    if (&table != &live().table)
        table.rows = live().table.rows;
}

} // namespace ProfileProxies
