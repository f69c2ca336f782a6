#include "Views/Frequency/States/FreqViewFilterEditor.h"

namespace {
FreqViewFilterEditor* g_editor = nullptr;
}

FreqViewFilterEditor* FreqViewFilterEditor::current()
{
    return g_editor;
}

void FreqViewFilterEditor::install(FreqViewFilterEditor* editor)
{
    g_editor = editor;
}
