/*
 * Chooses between the installed dialogs and a plain Qt fallback each time current() is called.
 */
#include "Views/Graph/Files/SliderFileDialogs.h"

#include "Core/Installation/InstallationPoint.h"
#include "Views/Graph/Files/QtSliderFileDialogs.h"

namespace {

SliderFileDialogs* g_installed = nullptr;
const InstallationPoint installationPoint("SliderFileDialogs", [] { return g_installed != nullptr; });

} // namespace

SliderFileDialogs& SliderFileDialogs::current()
{
    // Built on the first call and kept until the program ends, so references to the fallback
    // survive a later install().
    static QtSliderFileDialogs plain;
    return g_installed ? *g_installed : plain;
}

void SliderFileDialogs::install(SliderFileDialogs* dialogs)
{
    g_installed = dialogs;
}
