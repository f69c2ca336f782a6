/*
 * Keeps one window pointer for the whole program; a later registration replaces the earlier one,
 * and registering nullptr clears it.
 */
#include "Profiles/MainWindowTexts.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowTexts* s_registered = nullptr;
const InstallationPoint installationPoint("MainWindowTexts", [] { return s_registered != nullptr; });

} // namespace

MainWindowTexts* MainWindowTexts::registered()
{
    return s_registered;
}

void MainWindowTexts::setRegistered(MainWindowTexts* window)
{
    s_registered = window;
}
