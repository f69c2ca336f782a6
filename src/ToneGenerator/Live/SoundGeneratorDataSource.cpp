#include "ToneGenerator/Live/SoundGeneratorDataSource.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

namespace {

// The phase of the frequency (radians per frame) in the frames, as a single DFT bin finds it;
// nothing when the frames do not hold it.
std::optional<double> phaseAt(const float* frames, uint32_t count, double omega)
{
    std::complex<double> sum;
    std::complex<double> turn(1.0, 0.0);
    const std::complex<double> step = std::polar(1.0, -omega);
    double energy = 0.0;
    for (uint32_t k = 0; k < count; ++k) {
        sum += double(frames[k]) * turn;
        turn *= step;
        energy += double(frames[k]) * frames[k];
    }
    // A bin far below the frames' level holds noise, not the tone.
    if (count == 0 || std::norm(sum) < 1e-3 * energy * count)
        return std::nullopt;
    return std::arg(sum);
}

} // namespace

SoundGeneratorDataSource::Voice::Voice()
    : stage(&generator, true)
{
    generator.setLooping(true);
}

void SoundGeneratorDataSource::Voice::prepareCrossfade(uint32_t frames)
{
    crossfadeFrames = frames;
    const Options::ToneGeneratorOptions& options = generator.options();
    const double rate = generator.sampleRate();
    // One period of a constant pitch (of 1 Hz at least) is the most the voice is shifted by.
    alignmentFrames = frames > 0 && options.fundamentalType == Options::ToneGeneratorOptions::ConstantPitch
            && options.fundamentalFrom >= 1.0 && rate > 0.0
        ? static_cast<uint32_t>(std::ceil(rate / options.fundamentalFrom))
        : 0;
    mixed.assign(frames + alignmentFrames, 0.0f);
    incoming.assign(frames + alignmentFrames, 0.0f);
}

uint32_t SoundGeneratorDataSource::Voice::read(float* out, uint32_t frames)
{
    uint32_t done = std::min(frames, queued);
    std::copy_n(mixed.data() + queuePosition, done, out);
    queuePosition += done;
    queued -= done;
    while (done < frames) {
        if (pending == 0) {
            readPosition = 0;
            pending = stage.render(nullptr);
            if (pending == 0) {
                // The pass ended: a looping generator goes on with unbroken phases.
                generator.restartLoop();
                pending = stage.render(nullptr);
                if (pending == 0)
                    break;
            }
        }
        const uint32_t k = std::min(frames - done, pending);
        std::copy_n(stage.output() + readPosition, k, out + done);
        readPosition += k;
        pending -= k;
        done += k;
    }
    return done;
}

std::unique_ptr<SoundGeneratorDataSource::Voice> SoundGeneratorDataSource::makeVoice(
    const Options::ToneGeneratorOptions& settings, double sampleRate, uint32_t maxHarmonics)
{
    auto voice = std::make_unique<Voice>();
    voice->generator.setMaxHarmonics(maxHarmonics);
    voice->stage.configure(settings, static_cast<uint32_t>(settings.rngSeedValue), sampleRate);
    // The first hop's work, and the room it takes, happen here rather than in an audio callback.
    voice->pending = voice->stage.render(nullptr);
    return voice;
}

std::unique_ptr<SoundGeneratorDataSource::Voice> SoundGeneratorDataSource::install(
    std::unique_ptr<Voice> voice)
{
    std::swap(m_voice, voice);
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
    // An earlier retired voice was not collected yet: the posted one waits for the next start-over.
    if (m_posted && !m_retired) {
        m_retired = std::move(m_voice);
        m_voice = std::move(m_posted);
        return;
    }
    if (!m_voice)
        return;
    m_voice->pending = 0;
    m_voice->readPosition = 0;
    // The rest of a crossfade into it belongs to the pass that ends here.
    m_voice->queued = 0;
    m_voice->stage.rewind();
}

uint32_t SoundGeneratorDataSource::alignment(const Voice& incoming) const
{
    if (!m_voice || incoming.alignmentFrames == 0)
        return 0;
    const Options::ToneGeneratorOptions& old = m_voice->generator.options();
    const Options::ToneGeneratorOptions& fresh = incoming.generator.options();
    const double rate = incoming.generator.sampleRate();
    if (old.fundamentalType != Options::ToneGeneratorOptions::ConstantPitch
        || old.fundamentalFrom != fresh.fundamentalFrom || m_voice->generator.sampleRate() != rate)
        return 0;
    const double omega = 2.0 * std::numbers::pi * fresh.fundamentalFrom / rate;
    const std::optional<double> outgoing = phaseAt(incoming.mixed.data(), incoming.crossfadeFrames, omega);
    const std::optional<double> arriving = phaseAt(incoming.incoming.data(), incoming.crossfadeFrames, omega);
    if (!outgoing || !arriving)
        return 0;
    // Frame k of the incoming voice has the phase arriving + omega k.
    double lead = std::fmod(*outgoing - *arriving, 2.0 * std::numbers::pi);
    if (lead < 0.0)
        lead += 2.0 * std::numbers::pi;
    return std::min(static_cast<uint32_t>(std::lround(lead / omega)), incoming.alignmentFrames);
}

void SoundGeneratorDataSource::crossfadeToPosted()
{
    Voice& in = *m_posted;
    const uint32_t frames = in.crossfadeFrames;
    const uint32_t room = frames + in.alignmentFrames;
    // What the outgoing voice plays next, and the incoming voice's first frames.
    const uint32_t outgoing = m_voice ? m_voice->read(in.mixed.data(), frames) : 0;
    std::fill(in.mixed.begin() + outgoing, in.mixed.begin() + frames, 0.0f);
    const uint32_t arriving = in.read(in.incoming.data(), room);
    std::fill(in.incoming.begin() + arriving, in.incoming.begin() + room, 0.0f);
    const uint32_t shift = alignment(in);
    // Gains that add up to one: a pitch the two share in phase keeps its level throughout.
    for (uint32_t k = 0; k < frames; ++k) {
        const float gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (k + 0.5) / frames));
        in.mixed[k] = in.mixed[k] * (1.0f - gain) + in.incoming[shift + k] * gain;
    }
    std::copy(in.incoming.begin() + shift + frames, in.incoming.begin() + room, in.mixed.begin() + frames);
    in.queued = room - shift;
    in.queuePosition = 0;
    m_retired = std::move(m_voice);
    m_voice = std::move(m_posted);
}

bool SoundGeneratorDataSource::readNext(float* destination, int floatCount, int32_t& position)
{
    if (floatCount < 1)
        return true;
    if (position != m_expectedPosition)
        startOver();
    else if (m_posted && m_posted->crossfadeFrames > 0 && !m_retired)
        crossfadeToPosted();
    const uint32_t wanted = static_cast<uint32_t>(floatCount);
    const uint32_t done = m_voice ? m_voice->read(destination, wanted) : 0;
    std::fill(destination + done, destination + wanted, 0.0f);
    position = position > INT_MAX - floatCount ? 0 : position + floatCount;
    m_expectedPosition = position;
    return true;
}
