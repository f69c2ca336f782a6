#include "Profiles/MainWindowTexts.h"

namespace {

MainWindowTexts* s_registered = nullptr;

} // namespace

MainWindowTexts* MainWindowTexts::registered()
{
    return s_registered;
}

void MainWindowTexts::setRegistered(MainWindowTexts* window)
{
    s_registered = window;
}
