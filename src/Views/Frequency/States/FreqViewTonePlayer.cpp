/*
 * Holds the one installed tone player, null until install is called; a later install simply
 * replaces the pointer.
 */
#include "Views/Frequency/States/FreqViewTonePlayer.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
FreqViewTonePlayer* g_player = nullptr;
const InstallationPoint installationPoint("FreqViewTonePlayer", [] { return g_player != nullptr; });
}

FreqViewTonePlayer* FreqViewTonePlayer::current()
{
    return g_player;
}

void FreqViewTonePlayer::install(FreqViewTonePlayer* player)
{
    g_player = player;
}
