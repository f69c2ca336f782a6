#pragma once

#include "Audio/Midi/MidiOutDevice.h"
#include "Audio/Midi/TonePlayer.h"
#include "Engine/Devices/MidiDeviceFactory.h"
#include "Engine/Devices/MidiInputPort.h"
#include "Engine/Devices/VideoDecoderControl.h"
#include "Engine/Tone/ToneSelectionOwner.h"

#include <QThread>

#include <array>
#include <memory>
#include <utility>
#include <vector>

// Opening just notes the port and sets the base class's open flag; the port stays -1 until then,
// and bends are kept in the order they arrive.
struct MidiOutDouble : MidiOutDevice {
    void open(int port) override
    {
        openedPort = port;
        isOpen = true;
    }
    void pitchBendCents(int channel, float cents) override { bends.emplace_back(channel, cents); }
    int openedPort = -1;
    std::vector<std::pair<int, float>> bends;
};

// Keeps the callbacks, so a test can call them as if a device had sent something. They are empty
// until set, and calling an empty std::function throws.
struct MidiInDouble : MidiInputPort {
    void setCallbacks(MessageCallback m, ErrorCallback e) override
    {
        message = std::move(m);
        error = std::move(e);
    }
    void open(int p, const std::string& client) override
    {
        port = p;
        clientName = client;
    }
    MessageCallback message;
    ErrorCallback error;
    int port = -1;
    std::string clientName;
};

// Makes doubles and remembers the last of each; usable says whether outputs can be opened.
struct MidiFactoryDouble : MidiDeviceFactory {
    std::unique_ptr<MidiOutDevice> createOutput(OutputKind kind, DeviceOptionsManager&) override
    {
        auto made = std::make_unique<MidiOutDouble>();
        lastOutput = made.get();
        kinds.push_back(kind);
        return made;
    }
    bool isUsable(MidiOutDevice&, OutputKind, int) override { return usable; }
    // Null for other kinds, and for the synthesizer too until a test supplies a player.
    PlayerBase* internalPlayer(MidiOutDevice&, OutputKind kind) override
    {
        return kind == Synthesizer ? synthesizerPlayer : nullptr;
    }
    std::unique_ptr<MidiInputPort> createInput() override
    {
        auto made = std::make_unique<MidiInDouble>();
        lastInput = made.get();
        return made;
    }
    bool usable = true;
    PlayerBase* synthesizerPlayer = nullptr;
    MidiOutDouble* lastOutput = nullptr;
    MidiInDouble* lastInput = nullptr;
    std::vector<OutputKind> kinds;
};

// Records channel players and note changes, with the thread each note change came on.
struct ToneOwnerDouble : ToneSelectionOwner {
    void stopAllTones(bool) override { ++stops; }
    // The at() call throws for a channel outside 0 to 3, so a wrong number fails the test instead
    // of writing elsewhere.
    void setChannelPlayer(int channel, TonePlayer* player) override { players.at(channel) = player; }
    TonePlayer* channelPlayer(int channel) const override { return players.at(channel); }
    void clearChannelPlayers() override { players.fill(nullptr); }
    void setNoteTone(int channel, int note, bool) override { record(channel, note, true); }
    void removeNoteTone(int channel, int note, bool) override { record(channel, note, false); }

    struct NoteChange {
        int channel;
        int note;
        bool on;
        bool onMainThread;
    };
    // Compares threads at the moment of the call, as this cannot be found out later.
    void record(int channel, int note, bool on)
    {
        notes.push_back({ channel, note, on, QThread::currentThread() == mainThread });
    }
    // The thread that creates the double counts as the main one, so a test has to create it there.
    QThread* mainThread = QThread::currentThread();
    std::array<TonePlayer*, 4> players {};
    std::vector<NoteChange> notes;
    int stops = 0;
};

// Counts both calls separately, so a test can see whether each suspend was matched by a resume.
struct VideoDecodersDouble : VideoDecoderControl {
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    int suspends = 0;
    int resumes = 0;
};
