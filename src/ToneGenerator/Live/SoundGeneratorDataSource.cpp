#include "ToneGenerator/Live/SoundGeneratorDataSource.h"

#include <algorithm>
#include <climits>
#include <cmath>

SoundGeneratorDataSource::Voice::Voice()
    : stage(&generator, true)
{
    generator.setLooping(true);
}

std::unique_ptr<SoundGeneratorDataSource::Voice> SoundGeneratorDataSource::makeVoice(
    const Options::ToneGeneratorOptions& settings, double sampleRate, uint32_t maxHarmonics)
{
    auto voice = std::make_unique<Voice>();
    voice->generator.setMaxHarmonics(maxHarmonics);
    voice->stage.configure(settings, static_cast<uint32_t>(settings.rngSeedValue), sampleRate);
    // The first hop's work happens here rather than in the first audio callback.
    return voice;
}

std::unique_ptr<SoundGeneratorDataSource::Voice> SoundGeneratorDataSource::install(
    std::unique_ptr<Voice> voice)
{
    std::swap(m_voice, voice);
    m_pending = 0;
    m_readPosition = 0;
    m_expectedPosition = 0;
    return voice;
}

std::unique_ptr<SoundGeneratorDataSource::Voice> SoundGeneratorDataSource::post(std::unique_ptr<Voice> voice)
{
    std::swap(m_posted, voice);
    return voice;
}

int32_t SoundGeneratorDataSource::getLength() const
{
    return INT_MAX;
}

int SoundGeneratorDataSource::getSampleRate() const
{
    return m_voice ? static_cast<int>(m_voice->generator.sampleRate()) : 0;
}

void SoundGeneratorDataSource::startOver()
{
    m_pending = 0;
    m_readPosition = 0;
    // An earlier retired voice was not collected yet: the posted one waits for the next start-over.
    if (m_posted && !m_retired) {
        m_retired = std::move(m_voice);
        m_voice = std::move(m_posted);
        return;
    }
    if (m_voice)
        m_voice->stage.rewind();
}

bool SoundGeneratorDataSource::readNext(float* destination, int floatCount, int32_t& position)
{
    if (floatCount < 1)
        return true;
    if (position != m_expectedPosition)
        startOver();
    int done = 0;
    while (done < floatCount && m_voice) {
        if (m_pending == 0) {
            m_readPosition = 0;
            m_pending = m_voice->stage.render(nullptr);
            if (m_pending == 0) {
                // The pass ended: a looping generator goes on with unbroken phases.
                m_voice->generator.restartLoop();
                m_pending = m_voice->stage.render(nullptr);
                if (m_pending == 0)
                    break;
            }
        }
        const auto k = std::min<uint32_t>(uint32_t(floatCount - done), m_pending);
        std::copy_n(m_voice->stage.output() + m_readPosition, k, destination + done);
        m_readPosition += k;
        m_pending -= k;
        done += int(k);
    }
    std::fill(destination + done, destination + floatCount, 0.0f);
    position = position > INT_MAX - floatCount ? 0 : position + floatCount;
    m_expectedPosition = position;
    return true;
}
