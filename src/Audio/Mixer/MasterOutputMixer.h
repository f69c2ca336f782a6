#pragma once

#include "Audio/Fades/CrossfadeCurve.h"
#include "Audio/Playback/PlayerSource.h"
#include "Audio/Playback/SpscRing.h"

#include <QBasicMutex>

#include <memory>
#include <vector>

class MixerResampler;
class PlayerBase;
class PlayerListener;

// Sums buses (one per bus player) into one interleaved float stream at the mixing rate; buses of
// another rate are resampled, and buses fade in when added and may fade out when removed. Bus
// sources have one or two channels. It never ends by itself.
// Threads: render runs on the output thread of the mixer's device player; addBus, removeBus and
// busCount run on the main thread. The mixer mutex guards the bus list, and bus sources are called
// with it held (not under their owners' player mutexes). Neither render nor the main thread under
// the mutex allocates or frees: the scratch is sized at construction and long requests are mixed
// in pieces; the bus list has fixed room (maxBuses; a bus beyond it is refused); a resampler of a
// bus that render takes out goes through a lock-free ring to the main thread, which deletes it at
// its next call.
// Ownership: sources, listeners and players are not owned; a bus owns its resampler.
class MasterOutputMixer : public PlayerSource {
public:
    enum BusState : int { FadingIn = 0, Steady = 1, FadingOut = 2, Removed = 3 };
    static constexpr std::size_t maxBuses = 32;

    explicit MasterOutputMixer(const StreamFormat& format);
    ~MasterOutputMixer() override;

    void setFadeLength(int frames);
    // The bus id, or -1 without a source or for a source of more than two channels.
    int addBus(PlayerSource* source, PlayerListener* listener, PlayerBase* player, float gain);
    void removeBus(int id, bool fade);

    bool render(float* buffer, int floatCount, int frameCount) override;
    // The mixer is pulled through render alone; the two-argument form is never used.
    bool renderSamples(float*, int) override { return false; }
    const StreamFormat* getFormat() const override { return &m_format; }
    int getLatencyMs() const override { return m_latencyMs; }

    // The number of buses in the list, removed ones not yet taken out included.
    int busCount();
    // Main thread: deletes the resamplers of buses that render has taken out.
    void freeRetired();

private:
    struct Bus {
        PlayerSource* source = nullptr;
        PlayerListener* listener = nullptr;
        PlayerBase* player = nullptr;
        float gain = 1.0f;
        int channels = 0;
        int sampleRate = 0;
        int id = 0;
        int state = Steady;
        int fadePosition = 0;
        bool notify = false;
        std::unique_ptr<MixerResampler> resampler;
    };

    void mixBus(Bus& bus, float* output, int frames);
    void takeOutRemoved();

    StreamFormat m_format;
    int m_channels;
    int m_latencyMs = 100;
    CrossfadeCurve m_curve;
    int m_fadeLength = 0;
    std::vector<Bus> m_buses;
    int m_nextBusId = 0;
    std::vector<float> m_scratch;
    // Resamplers of buses taken out by render, for the main thread to delete.
    SpscRing<std::unique_ptr<MixerResampler>, 64> m_retired;
    mutable QBasicMutex m_mutex;
};
