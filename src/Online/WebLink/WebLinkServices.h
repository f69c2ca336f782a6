#pragma once

// Installs what the dialogs below the online layer reach through their own
// interfaces: the download transfers of the download progress window.
// Called once at start-up.
//
// Threads: main thread.

namespace WebLinkServices {

void install();

} // namespace WebLinkServices
