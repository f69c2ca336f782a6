/*
 * Holds the process-wide pointer to the installed note scale; the installation point's check reads
 * it when called.
 */
#include "Analysis/Display/NoteScale.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
const NoteScale* s_installed = nullptr;
const InstallationPoint installationPoint("NoteScale", [] { return s_installed != nullptr; });
}

void NoteScale::install(const NoteScale* scale)
{
    s_installed = scale;
}

const NoteScale* NoteScale::installed()
{
    return s_installed;
}
