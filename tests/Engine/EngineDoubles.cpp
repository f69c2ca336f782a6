#include "EngineDoubles.h"

#include "Audio/DeviceOptionsManager.h"
#include "Engine/NullFilePlayer.h"
#include "Engine/PortAudioEngineFactory.h"

std::unique_ptr<PlayerBase> FakeAudioFactory::createPlayer(
    DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
{
    if (m_realPlayer)
        return PortAudioEngineFactory().createPlayer(options, mutex, kind);
    if (m_stuck) {
        auto made = std::make_unique<StuckPlayer>(&options, mutex);
        stuck = made.get();
        return made;
    }
    return std::make_unique<NullFilePlayer>(&options, mutex);
}
