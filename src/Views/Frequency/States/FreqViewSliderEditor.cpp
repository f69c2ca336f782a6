/*
 * Holds the one installed slider editor, null until install is called, and supplies the default
 * for the lookup of several sliders.
 */
#include "Views/Frequency/States/FreqViewSliderEditor.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
FreqViewSliderEditor* g_editor = nullptr;
const InstallationPoint installationPoint("FreqViewSliderEditor", [] { return g_editor != nullptr; });
}

FreqViewSliderEditor* FreqViewSliderEditor::current()
{
    return g_editor;
}

void FreqViewSliderEditor::install(FreqViewSliderEditor* editor)
{
    g_editor = editor;
}

std::vector<int> FreqViewSliderEditor::slidersAtFraction(FrequencyView& view, float fraction)
{
    // The -1 for no slider becomes an empty list, so callers never receive a negative index.
    const int slider = sliderAtFraction(view, fraction);
    return slider >= 0 ? std::vector<int> { slider } : std::vector<int> {};
}
