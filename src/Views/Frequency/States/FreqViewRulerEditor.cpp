/*
 * Holds the one installed ruler editor, null until install is called, and gives InstallationPoint
 * a check for whether it is set.
 */
#include "Views/Frequency/States/FreqViewRulerEditor.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
FreqViewRulerEditor* g_editor = nullptr;
const InstallationPoint installationPoint("FreqViewRulerEditor", [] { return g_editor != nullptr; });
}

FreqViewRulerEditor* FreqViewRulerEditor::current()
{
    return g_editor;
}

void FreqViewRulerEditor::install(FreqViewRulerEditor* editor)
{
    g_editor = editor;
}
