#include "Views/Frequency/States/FreqViewRulerEditor.h"

namespace {
FreqViewRulerEditor* g_editor = nullptr;
}

FreqViewRulerEditor* FreqViewRulerEditor::current()
{
    return g_editor;
}

void FreqViewRulerEditor::install(FreqViewRulerEditor* editor)
{
    g_editor = editor;
}
