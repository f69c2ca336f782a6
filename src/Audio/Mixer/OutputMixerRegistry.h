#pragma once

#include <QBasicMutex>

#include <map>
#include <memory>

class DeviceOptionsManager;
class MasterOutputMixer;
class PlayerBase;

// The shared output mixers, one per output selector, each played by a device player of its own
// from its first acquire until clear.
// Threads: main thread; the registry mutex guards the map. Each entry's mutex is the player mutex
// of its device player.
class OutputMixerRegistry {
public:
    static OutputMixerRegistry& instance();
    ~OutputMixerRegistry();

    // Makes and starts the mixer on first use; counts one more user.
    MasterOutputMixer* acquire(DeviceOptionsManager* options, int outputSelector);
    // One user less; the mixer and its player stay.
    void release(int outputSelector);
    // Stops and destroys every mixer (shutdown, device rescans).
    void clear();

    int userCount(int outputSelector) const;
    // Counts the clears: a mixer acquired before the last clear is gone.
    int generation() const;

private:
    struct Entry {
        Entry();
        ~Entry();
        QBasicMutex mutex;
        std::unique_ptr<MasterOutputMixer> mixer;
        std::unique_ptr<PlayerBase> player;
        int users = 0;
    };

    OutputMixerRegistry() = default;

    mutable QBasicMutex m_mutex;
    std::map<int, std::unique_ptr<Entry>> m_entries;
    int m_generation = 0;
};
