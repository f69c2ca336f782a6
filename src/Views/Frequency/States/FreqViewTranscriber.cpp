#include "Views/Frequency/States/FreqViewTranscriber.h"

namespace {
FreqViewTranscriber* g_transcriber = nullptr;
}

FreqViewTranscriber* FreqViewTranscriber::current()
{
    return g_transcriber;
}

void FreqViewTranscriber::install(FreqViewTranscriber* transcriber)
{
    g_transcriber = transcriber;
}
