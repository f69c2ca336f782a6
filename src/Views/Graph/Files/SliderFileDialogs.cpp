#include "Views/Graph/Files/SliderFileDialogs.h"

#include "Views/Graph/Files/QtSliderFileDialogs.h"

namespace {

SliderFileDialogs* g_installed = nullptr;

} // namespace

SliderFileDialogs& SliderFileDialogs::current()
{
    static QtSliderFileDialogs plain;
    return g_installed ? *g_installed : plain;
}

void SliderFileDialogs::install(SliderFileDialogs* dialogs)
{
    g_installed = dialogs;
}
