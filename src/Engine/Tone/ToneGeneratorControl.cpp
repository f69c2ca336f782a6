/*
 * Runs the tone generator for the engine through a player that is made at the first start and kept
 * until destruction. Each start sets the mode, links recorder and player, builds the copy of the
 * settings to be heard and then starts the output; update changes that copy while the tone sounds
 * and tells the player how to follow. The tone callbacks point the recorder at the channel that
 * gets a tone, and back at the generator when a channel empties.
 */
#include "Engine/Tone/ToneGeneratorControl.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerListener.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Core/Log/Logger.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Devices/ToneGeneratorRecorder.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int defaultOutputRate = 44100;
constexpr int preparationValue = 100;

ToneGeneratorRecorder* toneRecorder(AppEngineImplementation& engine)
{
    // Null when there is no recorder or one of another kind is in use, so callers test the result.
    return dynamic_cast<ToneGeneratorRecorder*>(engine.recorder());
}

int outputSampleRate(const DeviceOptionsManager& options)
{
    const DeviceInfo* output = options.getSelectedOutputDeviceInfo();
    return output && output->getDefaultSampleRate() > 0 ? output->getDefaultSampleRate() : defaultOutputRate;
}

} // namespace

ToneGeneratorControl::ToneGeneratorControl(AppEngineImplementation& engine)
    : m_engine(engine)
{
}

ToneGeneratorControl::~ToneGeneratorControl()
{
    // The settings copies are declared after the player and so are destroyed before it; the output
    // stops while they still exist.
    if (m_player)
        m_player->stop(true);
}

bool ToneGeneratorControl::start(int mode)
{
    // Starting again in the same mode is allowed over its own sound and rebuilds the playing copy.
    if (m_mode != Off && m_mode != mode && m_player && m_player->outputPlayer()->isPlaying(true))
        return false;
    DeviceOptionsManager& options = m_engine.deviceOptions();
    if (!m_player) {
        if (!m_maker) {
            logWarningText("The tone generator is not available");
            return false;
        }
        m_player = m_maker(options);
        m_player->prepare(outputSampleRate(options), preparationValue);
        m_engine.devices().setToneGeneratorPlayer(m_player->outputPlayer());
    }
    m_mode = mode;
    PlayerBase* output = m_player->outputPlayer();
    if (ToneGeneratorRecorder* recorder = toneRecorder(m_engine))
        recorder->setSource(output);
    output->setListener(dynamic_cast<PlayerListener*>(m_engine.recorder()));
    const float v = options.playbackVolume;
    const float vowel = options.vowelChartVolume;
    loadPlayingCopy(mode);
    // Both volumes are squared: a playback volume of 0.5 with a vowel volume of 1 gives a gain of
    // 0.25.
    m_player->start(v * v * vowel * vowel);
    return true;
}

void ToneGeneratorControl::loadPlayingCopy(int mode)
{
    const Options::KalventGraphOptions& options = m_engine.options();
    const Options::ToneGeneratorOptions* preset = nullptr;
    if (mode == Preset) {
        const auto& presets = ToneGeneratorPresetTable::instance().schemas();
        const auto named = presets.find(options.vowelChartProfile);
        if (named != presets.end())
            preset = &named->second;
    }
    m_playing = preset ? *preset : m_settings;
    if (mode == Preset) {
        // A frequency that is not finite or not above zero counts as no slider, and the option's
        // fundamental is used.
        const float slider = m_engine.facade().getSelectedSliderFrequency();
        m_playing.setFundamentalFrom(
            std::isfinite(slider) && slider > 0.0f ? double(slider) : options.vowelChartPlayFundamental);
    }
    // Must follow the copy above, which would otherwise overwrite these filters.
    m_playing.currentNode().assignFilters(m_settings.currentNode());
    takeEngineFade();
}

void ToneGeneratorControl::takeEngineFade()
{
    // Milliseconds become seconds: 50 gives 0.05, and a negative time counts as 0.
    m_playing.crossfadeDuration = std::max(m_engine.options().fadeInOutTimeMs2, 0) / 1000.0;
}

bool ToneGeneratorControl::isSounding()
{
    // The mode changes only in start and stop, so the output is asked too: it may no longer be
    // playing.
    return m_mode != Off && m_player && m_player->outputPlayer()->isPlaying(true);
}

void ToneGeneratorControl::stop()
{
    m_mode = Off;
    if (m_player)
        m_player->stop(true);
}

void ToneGeneratorControl::update(bool fromOptions, bool nodeOnly)
{
    if (!isSounding())
        return;
    if (fromOptions) {
        // Only the two frequencies are taken over, so a sounding preset keeps its other values.
        m_playing.setFundamentalFrom(m_settings.fundamentalFrom);
        m_playing.setFundamentalTo(m_settings.fundamentalTo);
        m_player->changeFundamental();
    } else if (nodeOnly) {
        m_playing.currentNode().assignFilters(m_settings.currentNode());
        m_player->updateResonances();
    } else {
        m_playing = m_settings;
        // The assignment above also replaced the crossfade duration, so the engine's fade time is
        // set again before the restart uses it.
        takeEngineFade();
        m_player->restartWithFade();
    }
}

double ToneGeneratorControl::vowelFundamental()
{
    return m_mode == Preset && isSounding() ? m_playing.fundamentalFrom : 0.0;
}

void ToneGeneratorControl::record(bool stopIfRecording)
{
    DeviceOptionsManager& options = m_engine.deviceOptions();
    // State 1 is the recording state; comparing pointers is enough because the engine keeps one
    // object of each kind.
    const bool recordingGenerator = m_engine.currentState() && m_engine.currentState() == m_engine.state(1)
        && options.isSoundGeneratorInput();
    if (recordingGenerator) {
        if (stopIfRecording)
            m_engine.stopRecordingAndPlayback(true);
        return;
    }
    const int generatorInput = options.indexOfSoundGeneratorInput();
    if (generatorInput < 0)
        return;
    // The input changes first so that the new take records from the generator.
    m_engine.changeInputDevice(generatorInput);
    m_engine.startRecording();
}

void ToneGeneratorControl::setRecorderSource(int kind)
{
    ToneGeneratorRecorder* recorder = toneRecorder(m_engine);
    if (!recorder)
        return;
    switch (kind) {
    case GeneratorSource:
        if (m_player)
            recorder->setSource(m_player->outputPlayer());
        break;
    case Channel0Source:
        recorder->setSource(m_engine.devices().channelSource(0));
        break;
    case Channel1Source:
        recorder->setSource(m_engine.devices().channelSource(1));
        break;
    default:
        break;
    }
}

void ToneGeneratorControl::applyOutputVolume(float v)
{
    if (m_player) {
        // The same product as in start, so a volume change and a restart lead to the same gain.
        const float vowel = m_engine.deviceOptions().vowelChartVolume;
        m_player->setGain(vowel * vowel * v * v);
    }
}

void ToneGeneratorControl::onToneAdding(int channel)
{
    // Tones on other channels leave the recorder's source unchanged.
    if (channel != 0 && channel != 1)
        return;
    if (ToneGeneratorRecorder* recorder = toneRecorder(m_engine))
        recorder->setSource(m_engine.devices().channelSource(channel));
}

void ToneGeneratorControl::onToneRemoved(int /*channel*/, bool channelEmpty)
{
    if (!channelEmpty || !m_player || !m_player->outputPlayer()->isPlaying(true))
        return;
    if (ToneGeneratorRecorder* recorder = toneRecorder(m_engine))
        recorder->setSource(m_player->outputPlayer());
}
