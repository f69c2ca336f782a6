/*
 * Plays MIDI calls through a FluidSynth synthesizer and runs the audio player only while it is
 * needed. Opening obtains the synthesizer and attaches it to the driver that the player renders. A
 * note-on starts the player if it is not running; when the last sounding note ends, a single-shot
 * timer is started that later stops it. The base class's record of sounding notes decides this, so
 * notes go both to the synthesizer and to the base.
 */
#include "Audio/Midi/FSMidiOutDevice.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerListener.h"
#include "Audio/Midi/PreparedSynth.h"
#include "Audio/Midi/SoundFontFiles.h"
#include "Core/Log/Logger.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <fluidsynth.h>

// The driver is declared before the player, so its mutex exists when the player is made and
// outlives it.
FSMidiOutDevice::FSMidiOutDevice(DeviceOptionsManager* options)
    : m_options(options)
    , m_driver(options->waveGeneratorLatency)
    , m_player(createPlayer(options, m_driver.mutex(), PlayerBase::MidiSynthesizer, 0))
{
    // Without this record every moment would look silent, and the timer could stop the player
    // under a held note.
    trackNotes = true;
    m_player->setSource(&m_driver);
    m_stopPlaybackTimer.setSingleShot(true);
    m_stopPlaybackTimer.setInterval(12000);
    connect(&m_stopPlaybackTimer, &QTimer::timeout, this, &FSMidiOutDevice::stopPlayerIfIdle);
    connect(
        this, &FSMidiOutDevice::sigStartStopPlaybackTimer, &m_stopPlaybackTimer, qOverload<>(&QTimer::start));
    connect(this, &FSMidiOutDevice::sigStopStopPlaybackTimer, &m_stopPlaybackTimer, &QTimer::stop);
}

FSMidiOutDevice::~FSMidiOutDevice()
{
    close();
}

void FSMidiOutDevice::open(int port)
{
    const QByteArray path = soundFontPath.toUtf8();
    if (!QFileInfo::exists(soundFontPath)) {
        Logger::logf(Logger::Error, "Cannot open sound font file '%s'. MIDI and piano playback unavailable.",
            path.constData());
        return;
    }
    logMessageQString(QStringLiteral("Opening sound font '%1'").arg(soundFontPath));
    // An open device keeps its font; a changed path has no effect until it is closed and opened
    // again.
    if (isOpen)
        return;
    // The start-up loads the font on a pool thread (PreparedSynth): loading it here would hold up
    // the main thread for a tenth of a second or more.
    const double rate = m_options->waveGeneratorSamplingRate2;
    m_handles = PreparedSynth::take(soundFontPath, rate);
    if (!m_handles.synth)
        m_handles = PreparedSynth::load(soundFontPath, rate);
    // isLoaded() tests this id, so after a failed load the note calls return early.
    if (m_handles.soundFontId == -1) {
        Logger::logf(Logger::Error, "Cannot open sound font file %s. MIDI and piano playback unavailable.",
            path.constData());
        return;
    }
    m_driver.setSynth(m_handles.synth);
    m_driver.configure(m_handles.settings);
    MidiOutDevice::open(port);
}

void FSMidiOutDevice::close()
{
    if (!isLoaded())
        return;
    MidiOutDevice::close();
    // Detached before the release: setSynth waits for a render in progress, and later renders find
    // no synthesizer.
    m_driver.setSynth(nullptr);
    m_player->stop(true);
    PreparedSynth::release(m_handles);
}

void FSMidiOutDevice::setPlayerListener(PlayerListener* listener)
{
    m_player->setListener(listener);
    QMutexLocker locker(m_driver.mutex());
    m_playerListener = listener;
}

void FSMidiOutDevice::programChange(int channel, int program)
{
    if (isLoaded())
        fluid_synth_program_change(m_handles.synth, channel, program);
}

void FSMidiOutDevice::noteOn(int channel, int note, int velocity)
{
    if (note > 127 || !isLoaded())
        return;
    // A negative velocity asks for the default; zero is passed on as it is.
    if (velocity < 0)
        velocity = defaultVelocity;
    // A timer left from an earlier silence must not stop the player under the new note.
    emit sigStopStopPlaybackTimer();
    if (!m_player->isPlaying(false))
        m_player->start(true);
    fluid_synth_noteon(m_handles.synth, channel, note, velocity);
    MidiOutDevice::noteOn(channel, note, velocity);
}

void FSMidiOutDevice::noteOff(int channel, int note)
{
    if (note > 127 || !isLoaded())
        return;
    fluid_synth_noteoff(m_handles.synth, channel, note);
    MidiOutDevice::noteOff(channel, note);
    // Comes after the base call, which removes the note from the record tested here.
    startStopTimerIfSilent();
}

void FSMidiOutDevice::allSoundOff(int channel)
{
    if (isLoaded())
        fluid_synth_cc(m_handles.synth, channel, 120, 0);
    MidiOutDevice::allSoundOff(channel);
    startStopTimerIfSilent();
}

void FSMidiOutDevice::pitchBend(int channel, int value)
{
    if (!isLoaded())
        return;
    MidiOutDevice::pitchBend(channel, value);
    // FluidSynth counts bends from 0 to 16383, so the centre 0 becomes 8192 and -8192 becomes 0.
    fluid_synth_pitch_bend(m_handles.synth, channel, value + 8192);
}

void FSMidiOutDevice::stopPlayerIfIdle()
{
    if (!soundingNotes.empty())
        return;
    {
        // The lock ends with this block, so the mutex the audio thread renders under is not held
        // while the player stops.
        QMutexLocker locker(m_driver.mutex());
        if (m_playerListener && m_playerListener->isListening())
            return;
    }
    m_player->stop(true);
}

void FSMidiOutDevice::startStopTimerIfSilent()
{
    if (soundingNotes.empty() && m_player->isPlaying(false))
        emit sigStartStopPlaybackTimer();
}
