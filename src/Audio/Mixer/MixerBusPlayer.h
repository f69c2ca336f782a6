#pragma once

#include "Audio/Playback/PlayerBase.h"

class DeviceOptionsManager;
class MasterOutputMixer;

// A player that is one bus of the shared output mixer of its output selector.
// Threads: main thread. Its source and listener are called on the mixer's output thread under
// the mixer mutex, not under this player's mutex. A fade-out still pulls the source for the fade
// length after stop(false) returns; stop(true) and the destructor end that at once. A registry
// clear while attached leaves nothing to detach from: stop then only forgets the mixer.
class MixerBusPlayer : public PlayerBase {
public:
    MixerBusPlayer(DeviceOptionsManager* options, QBasicMutex* mutex, uint32_t kind, uint32_t outputSelector);
    ~MixerBusPlayer() override;

    void start(bool lock) override;
    void stop(bool abort) override;
    bool isPlaying(bool lock) override;

private:
    DeviceOptionsManager* m_deviceOptions;
    MasterOutputMixer* m_mixer = nullptr;
    int m_busId = -1;
    int m_generation = 0;
};
