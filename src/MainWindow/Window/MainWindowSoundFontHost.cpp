/*
 * Keeps the installed sound-font host in one file-local pointer, null until install() sets it, and
 * lets an InstallationPoint check that it is set.
 */
#include "MainWindow/Window/MainWindowSoundFontHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowSoundFontHost* installedHost = nullptr;
const InstallationPoint installationPoint("MainWindowSoundFontHost", [] { return installedHost != nullptr; });

} // namespace

void MainWindowSoundFontHost::install(MainWindowSoundFontHost* host)
{
    installedHost = host;
}

MainWindowSoundFontHost* MainWindowSoundFontHost::installed()
{
    return installedHost;
}
