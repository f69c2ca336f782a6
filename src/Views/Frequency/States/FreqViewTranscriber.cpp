/*
 * Holds the one installed transcriber as a bare pointer, null until install is called, with a
 * check of it given to InstallationPoint.
 */
#include "Views/Frequency/States/FreqViewTranscriber.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
FreqViewTranscriber* g_transcriber = nullptr;
const InstallationPoint installationPoint("FreqViewTranscriber", [] { return g_transcriber != nullptr; });
}

FreqViewTranscriber* FreqViewTranscriber::current()
{
    return g_transcriber;
}

void FreqViewTranscriber::install(FreqViewTranscriber* transcriber)
{
    g_transcriber = transcriber;
}
