/*
 * Holds the installed host without owning it; a host being destroyed clears the pointer only if it
 * is still the current one.
 */
#include "Online/WebLink/WebLinkHost.h"

namespace {
WebLinkHost* s_host = nullptr;
}

WebLinkHost::~WebLinkHost()
{
    if (s_host == this)
        s_host = nullptr;
}

WebLinkHost* WebLinkHost::instance()
{
    return s_host;
}

void WebLinkHost::setInstance(WebLinkHost* host)
{
    s_host = host;
}
