#pragma once

#include "Audio/Playback/PlayerBase.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/RecorderClient.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// A recorder whose "audio thread" pushes the buffers a test gives it.
class FakeRecorder : public RecorderBase {
public:
    bool isRunning() const override { return running; }
    bool start() override
    {
        ++starts;
        running = startResult;
        return startResult;
    }
    void stop(bool restart) override { running = restart && running; }
    // A running stream's next block reaches the client as soon as it is attached.
    void setClient(RecorderClient* c) override
    {
        client = c;
        if (running && c && !blockOnAttach.empty())
            pushFromAudioThread(blockOnAttach, blockOnAttach.size());
    }

    // Pushes bytes in buffers of bufferBytes from another thread, as a device callback would.
    void pushFromAudioThread(const std::vector<char>& bytes, size_t bufferBytes)
    {
        RecorderClient* target = client;
        std::thread audio([&] {
            for (size_t at = 0; at < bytes.size(); at += bufferBytes) {
                const size_t n = std::min(bufferBytes, bytes.size() - at);
                target->onNewBuffer(bytes.data() + at, static_cast<unsigned>(n), 0.0);
            }
        });
        audio.join();
    }
    // Ends the stream from another thread, as a device or sound server that fails does.
    void failFromAudioThread()
    {
        RecorderClient* target = client;
        running = false;
        std::thread audio([target] { target->onInputFailed(); });
        audio.join();
    }

    RecorderClient* client = nullptr;
    // What a running stream delivers at each attach; empty: nothing.
    std::vector<char> blockOnAttach;
    bool running = false;
    bool startResult = true;
    int starts = 0;
};

// A player that never finishes: it reports playing until stopped with abort.
class StuckPlayer : public PlayerBase {
public:
    StuckPlayer(DeviceOptionsManagerBase* options, QBasicMutex* mutex)
        : PlayerBase(options, mutex, FilePlayback, 0)
    {
    }
    void start(bool) override { playing = true; }
    void stop(bool abort) override
    {
        ++stops;
        if (abort)
            playing = false;
    }
    bool isPlaying(bool) override { return playing; }
    std::atomic<bool> playing { false };
    int stops = 0;
};

class DeviceOptionsManager;

// A sounding tone generator without sound: it counts its starts, stops and resonance updates.
struct ToneGeneratorPlayerDouble : ToneGeneratorPlayer {
    explicit ToneGeneratorPlayerDouble(DeviceOptionsManager& options);
    PlayerBase* outputPlayer() override { return &output; }
    void prepare(int, int) override { }
    void start(float) override
    {
        ++starts;
        output.playing = true;
    }
    void stop(bool) override
    {
        ++stops;
        output.playing = false;
    }
    void setGain(float) override { }
    void updateResonances() override { ++resonanceUpdates; }
    bool changeFundamental() override
    {
        ++fundamentalChanges;
        return true;
    }
    void restartWithFade() override { ++fadedRestarts; }

    StuckPlayer output;
    int starts = 0;
    int stops = 0;
    int resonanceUpdates = 0;
    int fundamentalChanges = 0;
    int fadedRestarts = 0;
};


// Device bytes of a 440 Hz tone at half scale in the given depth (16-bit or float), the same
// value on every channel.
std::vector<char> deviceToneBytes(uint32_t depth, int channels, int frames, int rate);

// Makes PortAudio's "pulse" device (the test daemon's null sink) the only output; false when
// PortAudio lists none. PortAudio must be initialised.
bool selectPulseOutput(DeviceOptionsManager& options, int rate);

class FakeAudioFactory : public EngineAudioFactory {
public:
    explicit FakeAudioFactory(bool realPlayer, bool stuckPlayer = false)
        : m_realPlayer(realPlayer)
        , m_stuck(stuckPlayer)
    {
    }
    std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        auto made = std::make_unique<FakeRecorder>();
        recorder = made.get();
        ++recordersMade;
        return made;
    }
    std::unique_ptr<PlayerBase> createPlayer(
        DeviceOptionsManager& options, QBasicMutex* mutex, int kind) override;

    FakeRecorder* recorder = nullptr;
    // A remade recorder may take the freed one's address: tests count instead.
    int recordersMade = 0;
    StuckPlayer* stuck = nullptr;

private:
    bool m_realPlayer;
    bool m_stuck;
};
