#include "Views/Frequency/States/FreqViewSliderEditor.h"

namespace {
FreqViewSliderEditor* g_editor = nullptr;
}

FreqViewSliderEditor* FreqViewSliderEditor::current()
{
    return g_editor;
}

void FreqViewSliderEditor::install(FreqViewSliderEditor* editor)
{
    g_editor = editor;
}
