/*
 * Manages the tone players, their wave adapters and the MIDI devices, and chooses what sounds on
 * each of the two tone channels. createTonePlayers makes the first player; openMidi then opens the
 * output, routes the channels by the chosen instruments, sets tuning and gains, and opens the
 * input. Input messages arrive on another thread and are queued to the main one, where a
 * generation number filters out those of an input since replaced.
 */
#include "Engine/Devices/EngineDevices.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Midi/MidiOutDevice.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerListener.h"
#include "Audio/Playback/WavePlayerAdapter.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Core/Log/Logger.h"
#include "Engine/Devices/MidiInputPort.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QMetaObject>

#include <cmath>
#include <exception>

namespace {

constexpr int toneSampleRate = 44100;

// A null recorder, or one that is no PlayerListener, gives null, which the callers pass on as the
// listener.
PlayerListener* listenerOf(RecorderBase* recorder)
{
    return dynamic_cast<PlayerListener*>(recorder);
}

} // namespace

EngineDevices::EngineDevices(DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet,
    EngineAudioFactory* audio, std::unique_ptr<MidiDeviceFactory> midi)
    : m_options(options)
    , m_optionSet(optionSet)
    , m_audio(audio)
    , m_midi(std::move(midi))
{
}

EngineDevices::~EngineDevices()
{
    // The input thread ends before anything it posts to goes.
    m_midiIn.reset();
    // The owner keeps no pointer to the players that go now.
    if (m_tones)
        m_tones->clearChannelPlayers();
    deleteMidiOutput();
    stopTonePlayers();
}

void EngineDevices::setMidiDeviceFactory(std::unique_ptr<MidiDeviceFactory> midi)
{
    m_midiIn.reset();
    deleteMidiOutput();
    m_midi = std::move(midi);
}

PlayerBase* EngineDevices::tonePlayer(int index) const
{
    return index == 0 ? m_tonePlayer1.get() : index == 1 ? m_tonePlayer2.get() : nullptr;
}

WavePlayerAdapter* EngineDevices::waveAdapter(int index) const
{
    return index == 0 ? m_wave1.get() : index == 1 ? m_wave2.get() : nullptr;
}

PlayerBase* EngineDevices::channelSource(int channel) const
{
    return channel == 0 || channel == 1 ? m_sources[channel] : nullptr;
}

void EngineDevices::setChannelPlayer(int channel, TonePlayer* player)
{
    if (m_tones)
        m_tones->setChannelPlayer(channel, player);
}

void EngineDevices::stopAllTones()
{
    if (m_tones)
        m_tones->stopAllTones(true);
}

void EngineDevices::stopTonePlayers()
{
    for (PlayerBase* player : { m_tonePlayer1.get(), m_tonePlayer2.get() }) {
        if (player)
            player->stop(true);
    }
}

void EngineDevices::createTonePlayers()
{
    setChannelPlayer(1, nullptr);
    // The adapter was built on the player's raw pointer, so it goes before the player does.
    m_wave1.reset();
    if (m_tonePlayer1)
        m_tonePlayer1->stop(true);
    m_tonePlayer1.reset();
    if (m_audio)
        m_tonePlayer1 = m_audio->createPlayer(m_options, &m_toneMutex, PlayerBase::WavePlayer);
    setChannelPlayer(0, &m_piano);
    if (m_tonePlayer1)
        m_wave1 = std::make_unique<WavePlayerAdapter>(m_tonePlayer1.get(), &m_toneMutex, toneSampleRate);
    // Null when there is no audio factory or it made no player; channel 1 is then left without
    // one.
    setChannelPlayer(1, m_wave1.get());
}

void EngineDevices::deleteMidiOutput()
{
    // Both MIDI tone players were given the device's raw pointer, so they let go of it before it
    // is destroyed.
    m_piano.setDevice(nullptr);
    m_midiTone.setDevice(nullptr);
    m_midiOut.reset();
}

void EngineDevices::closeMidi()
{
    m_midiIn.reset();
    // Messages already queued by the closed input carry the earlier number, so applyMidiInput
    // ignores them.
    ++m_midiInGeneration;
    deleteMidiOutput();
}

void EngineDevices::deleteSecondTonePlayer()
{
    // Channel 0 is cleared only if it still holds this adapter; another player routed there stays.
    if (m_tones && m_wave2 && m_tones->channelPlayer(0) == m_wave2.get())
        m_tones->setChannelPlayer(0, nullptr);
    m_wave2.reset();
    if (m_tonePlayer2)
        m_tonePlayer2->stop(true);
    m_tonePlayer2.reset();
}

void EngineDevices::openMidi(bool reopenOutput, RecorderBase* recorder)
{
    logDebugText("openMidi");
    if (reopenOutput)
        deleteMidiOutput();
    stopAllTones();
    // Cleared before anything can throw, so a failure to open the output leaves no channel source
    // from the earlier routing.
    m_sources[0] = nullptr;
    m_sources[1] = nullptr;
    try {
        openMidiOutput();
        routeChannels(recorder);
        if (m_midiOut) {
            tuneMidiOutput();
            m_midiOut->setPlayerListener(listenerOf(recorder));
        }
        // Follows the routing because the gains go to whichever players hold the channels now.
        applyChannelVolumes(m_options.playbackVolume);
        openMidiInput();
    } catch (const std::exception& error) {
        Logger::logf(Logger::Error, "openMidi: %s", error.what());
    }
}

void EngineDevices::openMidiOutput()
{
    const int index = m_options.getSelectedMidiOutIndex();
    // Below 1 means no output, 1 the synthesizer, and 2 upward the MIDI ports: index 2 opens port
    // 0, index 5 port 3.
    if (index < 1) {
        deleteMidiOutput();
        return;
    }
    const auto kind = index == 1 ? MidiDeviceFactory::Synthesizer : MidiDeviceFactory::Port;
    // A device of the same kind is kept and opened again; only a change of kind needs a new one.
    if (m_midiOut && m_midiKind != kind)
        deleteMidiOutput();
    if (!m_midiOut) {
        m_midiOut = m_midi->createOutput(kind, m_options);
        m_midiKind = kind;
        m_piano.setDevice(m_midiOut.get());
        m_midiTone.setDevice(m_midiOut.get());
    }
    const int port = kind == MidiDeviceFactory::Synthesizer ? 1 : index - 2;
    if (m_midiOut && m_midi->isUsable(*m_midiOut, kind, port)) {
        m_midiOut->open(port);
        logMessageText("Opened midiOutDevice");
    }
}

void EngineDevices::routeChannels(RecorderBase* recorder)
{
    const int rate = m_options.waveGeneratorSamplingRate2;
    const int latency = m_options.waveGeneratorLatency;
    if (m_wave1)
        m_wave1->configure(rate, latency, m_optionSet.playSlidersInStereo ? 2 : 1);
    const int pianoProgram = m_options.midiOutInstrument;
    const int toneProgram = m_options.tonePlayerInstrument;
    // Stays null for a MIDI port, so a channel playing through one has no source to feed the
    // recorder.
    PlayerBase* synthesizer = m_midiOut && m_midiKind == MidiDeviceFactory::Synthesizer
        ? m_midi->internalPlayer(*m_midiOut, m_midiKind)
        : nullptr;
    // A negative instrument selects a wave player for its channel, zero or above a MIDI one. When
    // both are negative each channel needs its own wave player, so the second is made if absent;
    // in the other cases one is enough and the second is deleted.
    if (pianoProgram < 0 && toneProgram < 0) {
        if (!m_wave2 && m_audio) {
            deleteSecondTonePlayer();
            m_tonePlayer2 = m_audio->createPlayer(m_options, &m_toneMutex2, PlayerBase::WavePlayer);
            if (m_tonePlayer2) {
                m_wave2
                    = std::make_unique<WavePlayerAdapter>(m_tonePlayer2.get(), &m_toneMutex2, toneSampleRate);
                m_tonePlayer2->setListener(listenerOf(recorder));
            }
        }
        if (m_wave2)
            m_wave2->configure(rate, latency, 1);
        setChannelPlayer(0, m_wave2.get());
        setChannelPlayer(1, m_wave1.get());
        m_sources[0] = m_tonePlayer2.get();
        m_sources[1] = m_tonePlayer1.get();
        return;
    }
    deleteSecondTonePlayer();
    if (pianoProgram < 0) {
        // Overrides the stereo choice made above: channel 0 alone uses this adapter here, in mono.
        if (m_wave1)
            m_wave1->configure(rate, latency, 1);
        setChannelPlayer(0, m_wave1.get());
        m_sources[0] = m_tonePlayer1.get();
    } else {
        m_piano.setProgram(pianoProgram);
        setChannelPlayer(0, &m_piano);
        m_sources[0] = synthesizer;
    }
    if (toneProgram >= 0) {
        m_midiTone.setProgram(toneProgram);
        m_midiTone.setAlternateProgram(pianoProgram);
        setChannelPlayer(1, &m_midiTone);
        m_sources[1] = synthesizer;
    } else {
        setChannelPlayer(1, m_wave1.get());
        m_sources[1] = m_tonePlayer1.get();
    }
}

double EngineDevices::tuningCents(double referenceA)
{
    const FrequencyConverter& standard = FrequencyConverter::get440HzInstance();
    const int note = standard.noteIndex(referenceA);
    // Notes beyond the table are computed from the scale's A by equal semitone steps, the factor
    // being the twelfth root of 2.
    const double nearest = note <= FrequencyConverter::kNoteCount - 1
        ? standard.noteFrequency(note)
        : std::pow(1.0594630943592953, note - FrequencyConverter::kA4Index) * standard.a1Freq;
    // The factor is 1200 / ln 2, which turns a natural logarithm into cents: 442 Hz against 440 Hz
    // gives about 7.85.
    return std::log(referenceA / nearest) * 1731.2340490667561;
}

void EngineDevices::tuneMidiOutput()
{
    if (m_midiOut)
        m_midiOut->pitchBendCents(
            0, static_cast<float>(tuningCents(FrequencyConverter::getInstance().a1Freq)));
}

void EngineDevices::applyChannelVolumes(float v)
{
    if (!m_tones)
        return;
    const float piano = m_options.pianoVolume;
    const float overtone = m_options.overtoneVolume;
    // Both volumes are squared: v = 0.5 with a piano volume of 0.8 gives 0.25 x 0.64 = 0.16.
    // Channel 0 follows the piano volume, channel 1 the overtone volume.
    if (TonePlayer* player = m_tones->channelPlayer(0))
        player->setGain(v * v * piano * piano);
    if (TonePlayer* player = m_tones->channelPlayer(1))
        player->setGain(v * v * overtone * overtone);
}

void EngineDevices::attachRecorder(RecorderBase* recorder)
{
    PlayerListener* listener = listenerOf(recorder);
    for (PlayerBase* player : { m_tonePlayer1.get(), m_tonePlayer2.get(), m_toneGeneratorPlayer }) {
        if (player)
            player->setListener(listener);
    }
    if (m_midiOut)
        m_midiOut->setPlayerListener(listener);
}

void EngineDevices::openMidiInput()
{
    m_midiIn.reset();
    // Counted even if no new input opens, so messages still queued from the previous one are
    // dropped.
    ++m_midiInGeneration;
    const int index = m_options.getSelectedMidiInIndex();
    if (index < 1)
        return;
    m_midiIn = m_midi->createInput();
    if (!m_midiIn)
        return;
    // The callback captures this, so the input must be gone before this object is; the destructor
    // resets it first.
    m_midiIn->setCallbacks([this](const unsigned char* bytes, size_t size) { handleMidiInput(bytes, size); },
        [](int type, const std::string& text) {
            Logger::logf(Logger::Message, "RtMidi %i: %s", type, text.c_str());
        });
    // Option 0 stands for no input, so index 1 opens port 0.
    m_midiIn->open(index - 1, "RtMidi Input");
}

void EngineDevices::handleMidiInput(const unsigned char* bytes, size_t size)
{
    if (size < 3)
        return;
    const int status = bytes[0];
    // Lowers the note by 12 and stops at 0: note 60 becomes 48, and notes 0 to 12 all become 0.
    const int note = std::max<int>(bytes[1], 12) - 12;
    const int velocity = bytes[2];
    // Compares the whole status byte, so only note-on and note-off messages of the first MIDI
    // channel pass.
    if (status != 0x90 && status != 0x80)
        return;
    // The tone selection belongs to the main thread.
    const int generation = m_midiInGeneration.load();
    // The lambda carries copies of the values instead of the bytes pointer, since it runs after
    // this call has returned.
    QMetaObject::invokeMethod(
        &m_mainThread,
        [this, generation, status, note, velocity] { applyMidiInput(generation, status, note, velocity); },
        Qt::QueuedConnection);
}

void EngineDevices::applyMidiInput(int generation, int status, int note, int velocity)
{
    if (!m_tones || generation != m_midiInGeneration.load())
        return;
    // By MIDI convention a note-on with velocity 0 is a note-off, so it takes the removing branch.
    if (status == 0x90 && velocity > 0)
        m_tones->setNoteTone(0, note, true);
    else
        m_tones->removeNoteTone(0, note, true);
}
