#include "Profiles/ProfileProxies/FontAndColorSchemeProxy.h"

#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace ProfileProxies {

// The base only keeps the address of m_schema until a read or write.
FontAndColorSchemeProxy::FontAndColorSchemeProxy(
    FontAndColorSchemaManager& list, Options::KalventGraphOptions& options)
    : SchemaManagerProxy(list, m_schema)
    , m_options(&options)
{
}

FontAndColorSchemeProxy::~FontAndColorSchemeProxy() = default;

void FontAndColorSchemeProxy::installLive()
{
    live().apply(m_options->colorGradient().linkedColors);
}

} // namespace ProfileProxies
