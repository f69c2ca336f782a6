/*
 * Builds voices for the live tone from the settings, hands them to the data source under the fade
 * player's mutex and runs the output around them. A start installs its voice at once;
 * restartWithFade posts one with a crossfade, reconfigure one without. Pitch and resonance changes
 * go into the sounding voice where they can and fall back to restartWithFade where they cannot.
 * Replaced voices move to local pointers under the mutex and are freed after it is released.
 */
#include "ToneGenerator/Live/SoundGeneratorPlayer2.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

SoundGeneratorPlayer2::SoundGeneratorPlayer2(
    DeviceOptionsManager* options, const Options::ToneGeneratorOptions* settings)
    : m_options(options)
    , m_settings(settings)
    , m_fade(options, &m_source, PlayerBase::SoundGeneratorPlayer, this)
{
}

SoundGeneratorPlayer2::~SoundGeneratorPlayer2()
{
    // The output reads m_source on its own thread, so it has to have stopped before the members
    // are destroyed.
    if (m_fade.player()->isPlaying(true)) {
        m_fade.player()->stop(true);
        m_fade.player()->waitUntilStopped();
    }
}

double SoundGeneratorPlayer2::generatorRate() const
{
    // The fade player opens the output at the generator's device rate.
    return m_options->waveGeneratorSamplingRate2 > 0 ? double(m_options->waveGeneratorSamplingRate2)
                                                     : 44100.0;
}

int SoundGeneratorPlayer2::fadeMilliseconds() const
{
    // The setting is in seconds: 0.25 gives 250, and a negative one counts as 0.
    return static_cast<int>(std::lround(std::max(m_settings->crossfadeDuration, 0.0) * 1000.0));
}

int SoundGeneratorPlayer2::passFrames(double rate) const
{
    if (m_settings->fundamentalType == Options::ToneGeneratorOptions::ConstantPitch)
        return 0;
    // 2.5 s at 44100 Hz give 110250 frames, a started frame counting as a whole one. A length that
    // is not positive or does not fit an int gives 0, an endless pass.
    const double frames = std::ceil(m_settings->duration * rate);
    return frames > 0.0 && frames < 2147483647.0 ? static_cast<int>(frames) : 0;
}

void SoundGeneratorPlayer2::collectRetired()
{
    // Declared outside the locked block so that the voice is freed after the unlock.
    std::unique_ptr<SoundGeneratorDataSource::Voice> retired;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        retired = m_source.takeRetired();
    }
}

void SoundGeneratorPlayer2::prepare(int sampleRate, int /*value*/)
{
    m_fade.setSampleRate(sampleRate > 0 ? sampleRate : int(generatorRate()));
}

void SoundGeneratorPlayer2::start(float gain)
{
    const double rate = generatorRate();
    auto voice = SoundGeneratorDataSource::makeVoice(*m_settings, rate, maxLiveHarmonics);
    std::unique_ptr<SoundGeneratorDataSource::Voice> old;
    std::unique_ptr<SoundGeneratorDataSource::Voice> posted;
    std::unique_ptr<SoundGeneratorDataSource::Voice> retired;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        old = m_source.install(std::move(voice));
        // Withdraws a voice still waiting, which would otherwise take over from the one just
        // installed.
        posted = m_source.post(nullptr);
        retired = m_source.takeRetired();
    }
    m_loopFrames = passFrames(rate);
    m_fade.setGain(gain);
    m_fade.start(fadeMilliseconds(), m_loopFrames);
}

void SoundGeneratorPlayer2::stop(bool /*immediate*/)
{
    // Always with a fade-out: a cut would click.
    m_fade.stop(false);
    collectRetired();
}

void SoundGeneratorPlayer2::setGain(float gain)
{
    m_fade.setGain(gain);
}

bool SoundGeneratorPlayer2::changeFundamental()
{
    if (m_settings->fundamentalType != Options::ToneGeneratorOptions::ConstantPitch) {
        // The other types take new frequencies with their next pass.
        reconfigure();
        return true;
    }
    SoundGeneratorDataSource::Voice* voice = nullptr;
    SoundGenerator::FundamentalChange change;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        voice = m_source.hasPosted() ? nullptr : m_source.voice();
        if (voice)
            change = voice->generator.prepareFundamentalChange(*m_settings);
    }
    // With no voice, or with a posted one about to replace it, a glide would have nothing lasting
    // to act on: a new pass takes the settings over.
    if (!voice) {
        restartWithFade();
        return true;
    }
    bool changed = false;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        // Applied only to the voice it was prepared for.
        if (m_source.voice() == voice && !m_source.hasPosted())
            changed = voice->generator.applyFundamentalChange(change);
    }
    collectRetired();
    return changed;
}

void SoundGeneratorPlayer2::updateResonances()
{
    bool rebuild = false;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        SoundGeneratorDataSource::Voice* voice = m_source.voice();
        // Switching the filter on or off changes the hop: that needs a new pass.
        rebuild
            = !voice || m_source.hasPosted() || voice->stage.isFiltering() != m_settings->applyFormantFilter;
        if (!rebuild)
            voice->stage.updateFilter(*m_settings);
    }
    // restartWithFade takes the mutex itself and builds a voice, so it is called after the unlock.
    if (rebuild)
        restartWithFade();
}

void SoundGeneratorPlayer2::restartWithFade()
{
    const double rate = generatorRate();
    // The crossfade is given in frames: 250 ms at 44100 Hz make 11025. A length of 0 would mean no
    // crossfade and leave the voice waiting for the next start-over, hence at least one frame.
    auto voice = SoundGeneratorDataSource::makeVoice(*m_settings, rate, maxLiveHarmonics);
    // Without a fade time the new pass takes over at once, after a crossfade of one frame.
    voice->prepareCrossfade(
        std::max<uint32_t>(static_cast<uint32_t>(std::lround(fadeMilliseconds() / 1000.0 * rate)), 1));
    const int frames = passFrames(rate);
    std::unique_ptr<SoundGeneratorDataSource::Voice> replaced;
    std::unique_ptr<SoundGeneratorDataSource::Voice> retired;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        retired = m_source.takeRetired();
        // The new pass begins at the next read, crossfaded from the old one, and so does its loop.
        replaced = m_source.post(std::move(voice));
        // Under the same lock as the post, so that no read falls between the two and loop and pass
        // begin together.
        m_fade.restartLoopHere(frames);
    }
    m_loopFrames = frames;
}

void SoundGeneratorPlayer2::reconfigure()
{
    // No crossfade is prepared here, which is what makes this voice wait for the start-over.
    auto voice = SoundGeneratorDataSource::makeVoice(*m_settings, generatorRate(), maxLiveHarmonics);
    std::unique_ptr<SoundGeneratorDataSource::Voice> replaced;
    std::unique_ptr<SoundGeneratorDataSource::Voice> retired;
    {
        QMutexLocker lock(&m_fade.playerMutex());
        retired = m_source.takeRetired();
        replaced = m_source.post(std::move(voice));
    }
}
