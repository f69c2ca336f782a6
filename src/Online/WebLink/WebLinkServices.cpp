/*
 * Registers a factory that creates a new FileDownloadTransfer on each call and hands over its
 * ownership.
 */
#include "Online/WebLink/WebLinkServices.h"

#include "Online/WebLink/FileDownloadTransfer.h"

namespace WebLinkServices {

void install()
{
    DownloadTransfer::setFactory([] { return std::make_unique<FileDownloadTransfer>(true); });
}

} // namespace WebLinkServices
