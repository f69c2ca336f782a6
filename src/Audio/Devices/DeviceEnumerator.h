#pragma once

#include "Audio/Devices/DeviceOptionsManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QTextStream;
class RtAudio;

// Fills the device lists of a DeviceOptionsManager: inputs from RtAudio or PortAudio (by the
// recording interface kind) with the sound generator and the tap sources, outputs from PortAudio,
// MIDI names from RtMidi; the lists re-select the saved names. It also holds the process-wide
// PortAudio initialisation, which a forced enumeration restarts, and writes the device report.
// Threads: main thread only (the initialisation started ahead runs on its own thread until
// awaited). A forced enumeration needs every PortAudio stream closed.
// Ownership: the options are not owned; the RtAudio instances are shared with their table.
class DeviceEnumerator {
public:
    // The MIDI lists begin with entries of their own, named in the user's language: "no MIDI
    // output" and the software synthesizer, and "no MIDI input"; the ports follow.
    static constexpr int kBuiltInMidiOutputs = 2;
    static constexpr int kBuiltInMidiInputs = 1;

    explicit DeviceEnumerator(DeviceOptionsManager& options);
    ~DeviceEnumerator();

    // With force false an existing initialisation stays; otherwise PortAudio is terminated (when
    // initialised) and initialised again.
    static void restartPortAudio(bool force);
    // Starts PortAudio's initialisation, its device scan, on a thread of its own while the caller
    // goes on; restartPortAudio and awaitPortAudioAhead wait for it, and so must every other first
    // PortAudio call. Main thread, before any PortAudio call.
    static void startPortAudioAhead();
    static void awaitPortAudioAhead();

    void enumerateDevices(bool forcePortAudioRestart);
    void reenumerateAndReselect();
    // The input, output and MIDI lists of the options and the RtAudio details, as one message.
    void logDevices();

    // The RtAudio interfaces that are listed.
    static const std::vector<int>& rtAudioInterfaces();

private:
    void enumerateRtAudioDevices(int api, bool wantInputs, bool wantOutputs,
        DeviceOptionsManager::DeviceList* inputs, DeviceOptionsManager::DeviceList* outputs);
    void enumerateInputDevicesPortAudio(DeviceOptionsManager::DeviceList& inputs);
    void enumerateOutputDevicesPortAudio();
    void enumerateCoreAudioTapDevices(DeviceOptionsManager::DeviceList& inputs);
    void enumerateMidiOutDevices();
    void enumerateMidiInDevices();
    void logRtAudioDevices(int api, QTextStream& stream);
    RtAudio* rtAudio(int api);

    DeviceOptionsManager& m_options;
    std::map<int, std::shared_ptr<RtAudio>> m_rtAudio;
};
