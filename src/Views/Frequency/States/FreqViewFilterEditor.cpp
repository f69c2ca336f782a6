/*
 * Holds the one editor pointer that the filter states fetch through current(); a later install
 * replaces it, and null leaves the states without bands to edit.
 */
#include "Views/Frequency/States/FreqViewFilterEditor.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
FreqViewFilterEditor* g_editor = nullptr;
const InstallationPoint installationPoint("FreqViewFilterEditor", [] { return g_editor != nullptr; });
}

FreqViewFilterEditor* FreqViewFilterEditor::current()
{
    return g_editor;
}

void FreqViewFilterEditor::install(FreqViewFilterEditor* editor)
{
    g_editor = editor;
}
