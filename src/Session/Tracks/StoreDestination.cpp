/*
 * Answers for a store's wave format and packed channel roles, with defaults when none is set.
 */
#include "Session/Tracks/StoreDestination.h"

#include "AudioFiles/Store/FileManager.h"

const WaveFormat& StoreDestination::getWaveFormat() const
{
    // Static because the caller receives a reference to it.
    static const WaveFormat none;
    return store() ? store()->getWaveFormat() : none;
}

uint64_t StoreDestination::getChannelRoles() const
{
    return store() ? store()->getChannelRoles().packed() : 0;
}
