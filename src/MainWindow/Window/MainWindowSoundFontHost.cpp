#include "MainWindow/Window/MainWindowSoundFontHost.h"

namespace {

MainWindowSoundFontHost* installedHost = nullptr;

} // namespace

void MainWindowSoundFontHost::install(MainWindowSoundFontHost* host)
{
    installedHost = host;
}

MainWindowSoundFontHost* MainWindowSoundFontHost::installed()
{
    return installedHost;
}
