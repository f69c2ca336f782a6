/*
 * Holds the installed maker as a bare pointer, null until install is called; a later install
 * replaces it.
 */
#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

ToneGeneratorRecorderMaker* s_maker = nullptr;
const InstallationPoint installationPoint("ToneGeneratorRecorderMaker", [] { return s_maker != nullptr; });

} // namespace

void ToneGeneratorRecorderMaker::install(ToneGeneratorRecorderMaker* maker)
{
    s_maker = maker;
}

ToneGeneratorRecorderMaker* ToneGeneratorRecorderMaker::installed()
{
    return s_maker;
}
