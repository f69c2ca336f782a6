/*
 * Synthesises a set of sine tones, each with attack, decay, sustain and release, and averages them
 * into mono or stereo blocks. setTones compares the wanted tones with the current list and
 * retunes, starts or releases voices; render advances the voices and drops those whose release has
 * run out. The sign of a voice's position links the two: from 0 up it counts through attack and
 * decay, below 0 through the release table. No lock is taken here, so callers have to keep
 * setTones and render from overlapping.
 */
#include "Audio/Playback/WavePlayer.h"

#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

int rnd(double value)
{
    return static_cast<int>(std::lround(value));
}

bool byId(const ToneSelection& a, const ToneSelection& b)
{
    return a.id < b.id;
}

} // namespace

WavePlayer::WavePlayer(float sampleRate, bool stereo)
    : m_sampleRate(sampleRate)
    , m_stereo(stereo)
{
    // Both lists get full capacity because setTones swaps them and addTone inserts only while
    // there is room, so neither grows when tones change.
    m_current.reserve(maxVoices);
    m_second.reserve(maxVoices);
    ensureWork(maxBlockFrames);
    initEnvelope();
}

void WavePlayer::reset(float sampleRate, bool stereo)
{
    m_current.clear();
    m_sampleRate = sampleRate;
    m_stereo = stereo;
    initEnvelope();
}

// With amplitude a, the attack climbs to a in 0.2 s and the decay falls to 0.6a in 0.1 s; at 44100
// Hz that makes 8820 + 4410 = 13230 samples.
void WavePlayer::initEnvelope()
{
    const double r = m_sampleRate;
    const float a = m_amplitude;
    m_sustain = 0.6f * a;
    m_attackRate = a / 0.2f;
    m_releaseRate = -(m_sustain / 0.3f);

    const int attack = rnd(0.2 * r);
    const int decay = rnd(0.1 * r);
    m_attackDecay.assign(static_cast<std::size_t>(attack + decay), 0.0f);
    if (attack > 0)
        Accelerate::vramp(
            0.0f, static_cast<float>(a / (0.2 * r)), m_attackDecay.data(), static_cast<std::size_t>(attack));
    if (decay > 0)
        Accelerate::vramp(a, static_cast<float>(-(a - m_sustain) / (0.1 * r)), m_attackDecay.data() + attack,
            static_cast<std::size_t>(decay));

    // The release table starts at full amplitude, not at sustain, so that a voice can enter it at
    // whatever level it has. Falling by 2a per second, it needs 0.2 s down to sustain and 0.3 s
    // more to silence: 22050 samples at 44100 Hz.
    const int release = rnd(r * (0.3 + std::fabs((a - m_sustain) / m_releaseRate)));
    m_release.assign(static_cast<std::size_t>(std::max(release, 0)), 0.0f);
    if (release > 0)
        Accelerate::vramp(a, static_cast<float>(-m_sustain / (0.3 * r)), m_release.data(),
            static_cast<std::size_t>(release));
    // The positions of old voices index the tables just replaced, so the voices cannot go on.
    m_voices.clear();
}

float WavePlayer::envelopeLevel(int position) const
{
    const int attackDecay = attackDecayLength();
    const int release = releaseLength();
    // Position 0 is the bottom of the attack: a voice that has not sounded yet has no level.
    if (position >= 0 && position < attackDecay)
        return m_attackDecay[static_cast<std::size_t>(position)];
    if (position < 0 && -position < release)
        return m_release[static_cast<std::size_t>(-position)];
    if (position < 0)
        return 0.0f;
    return m_sustain;
}

// Enters the release table where it matches the voice's present level, so the sound falls without
// a jump. From sustain, (0.6a - a) / -2a is 0.2 s: at 44100 Hz the position becomes -8820 and
// 13230 samples remain. A voice already in release keeps its place.
void WavePlayer::releasePosition(Voice& voice) const
{
    if (voice.position < 0)
        return;
    const float level = envelopeLevel(voice.position);
    const int place = rnd((level - m_amplitude) / m_releaseRate * m_sampleRate);
    // A release from full level starts at place 1: position 0 would mean a fresh attack.
    voice.position = -std::clamp(place, 1, std::max(releaseLength(), 1));
}

// Resumes the attack at the point that has the voice's present level. One that has faded to half
// amplitude goes on at 0.1 s, sample 4410 at 44100 Hz, instead of dropping to 0.
void WavePlayer::reattackPosition(Voice& voice) const
{
    const float level = envelopeLevel(voice.position);
    voice.position = std::min(attackDecayLength(), rnd(level / m_attackRate * m_sampleRate));
}

WavePlayer::Voice WavePlayer::makeVoice(const ToneSelection& tone) const
{
    Voice voice;
    voice.increment = tone.frequency / m_sampleRate;
    voice.left = tone.side == 1;
    return voice;
}

void WavePlayer::setTones(const std::vector<ToneSelection>& tones)
{
    const float limit = m_sampleRate / 2.0f;
    const auto audible = static_cast<std::size_t>(std::count_if(
        tones.begin(), tones.end(), [limit](const ToneSelection& t) { return t.frequency < limit; }));

    bool sidesAgree = true;
    for (std::size_t i = 0; i < std::min(tones.size(), m_current.size()); ++i)
        sidesAgree = sidesAgree && tones[i].side == m_current[i].side;

    // With the same number of audible tones on the same sides, tones are paired by place in the
    // list and voices carry on. The equal count also keeps current from running past the end.
    if (m_current.size() == audible && sidesAgree) {
        if (!tones.empty() && !m_current.empty()) {
            auto current = m_current.begin();
            for (const ToneSelection& tone : tones) {
                if (tone.frequency >= limit)
                    continue;
                retuneTone(*current, tone);
                ++current;
            }
        }
    } else {
        // Merges two lists in id order, so tones has to arrive sorted by id. With current ids 1, 3
        // and new ids 1, 2, 5, tone 1 is taken over, 2 added, 3 released, and 5 added by the last
        // loop.
        m_second.clear();
        auto next = tones.begin();
        for (const ToneSelection& current : m_current) {
            while (next != tones.end() && next->id < current.id)
                addTone(*next++);
            if (next != tones.end() && next->id == current.id) {
                addTone(*next++);
                continue;
            }
            auto voice = m_voices.find(current.id);
            if (voice != m_voices.end())
                releasePosition(voice->second);
        }
        while (next != tones.end())
            addTone(*next++);
        m_current.swap(m_second);
    }

    if (m_voices.size() != m_current.size()) {
        for (auto& [id, voice] : m_voices) {
            const bool listed = std::any_of(
                m_current.begin(), m_current.end(), [key = id](const ToneSelection& t) { return t.id == key; });
            if (!listed)
                releasePosition(voice);
        }
    }
}

void WavePlayer::retuneTone(ToneSelection& current, const ToneSelection& tone)
{
    auto found = m_voices.find(current.id);
    if (found == m_voices.end()) {
        // Its release has ended: the tone sounds anew.
        m_voices.assign(tone.id, makeVoice(tone));
    } else {
        Voice& voice = found->second;
        voice.increment = tone.frequency / m_sampleRate;
        voice.left = tone.side == 1;
        if (!glideTones) {
            reattackPosition(voice);
        } else {
            const int length = rnd(m_glideTime * m_sampleRate);
            // A glide cut short starts from the pitch it has reached: from 440 to 550 Hz over 1000
            // samples, that is 484 Hz after 400. This has to be worked out before the glide fields
            // are overwritten.
            const double start = voice.glideLeft > 0
                ? voice.glideStart + (length - voice.glideLeft) * voice.glideStep
                : static_cast<double>(current.frequency);
            // The accumulator sums hertz once per sample, so the phase is scaled to that unit;
            // renderVoice scales it back and the wave goes on where it was.
            voice.glideAccumulator = m_sampleRate * voice.phase / kTwoPi;
            voice.glideStart = start;
            voice.glideFrequency = start;
            voice.glideStep = (tone.frequency - start) / std::max(length, 1);
            voice.position = attackDecayLength();
            voice.glideLeft = length;
        }
    }
    current.frequency = tone.frequency;
}

void WavePlayer::addTone(const ToneSelection& tone)
{
    auto found = m_voices.find(tone.id);
    if (found != m_voices.end()) {
        Voice& voice = found->second;
        voice.increment = tone.frequency / m_sampleRate;
        voice.left = tone.side == 1;
        reattackPosition(voice);
    } else if (!m_voices.assign(tone.id, makeVoice(tone))) {
        // A full map refuses the voice, and the tone then stays out of the list too.
        return;
    }
    auto place = std::lower_bound(m_second.begin(), m_second.end(), tone, byId);
    if ((place == m_second.end() || place->id != tone.id) && m_second.size() < m_second.capacity())
        m_second.insert(place, tone);
}

void WavePlayer::releaseAll(bool immediate)
{
    if (immediate) {
        m_current.clear();
        m_voices.clear();
        return;
    }
    // The list is kept, so a later setTones can find these tones and bring their fading voices
    // back.
    for (const ToneSelection& tone : m_current) {
        auto voice = m_voices.find(tone.id);
        if (voice != m_voices.end())
            releasePosition(voice->second);
    }
}

void WavePlayer::ensureWork(int frames)
{
    const auto size = static_cast<std::size_t>(frames);
    if (m_voiceBuffer.size() < size) {
        m_voiceBuffer.resize(size);
        m_leftSum.resize(size);
        m_rightSum.resize(size);
        m_glidePhases.resize(size);
    }
}

// Rotates a sine and cosine pair instead of calling sin for each sample: alpha is 1 - cos w and
// beta is sin w, so s becomes sin(phase + w). Both differences must come from the old s and c.
// Seeding from the voice's phase on each call keeps the recurrence's rounding errors within one
// call.
void WavePlayer::renderSine(Voice& voice, float* output, int frames, const float* envelope, float level)
{
    if (frames <= 0)
        return;
    const double w = kTwoPi * voice.increment;
    const double alpha = 2.0 * std::sin(w / 2.0) * std::sin(w / 2.0);
    const double beta = std::sin(w);
    double s = std::sin(static_cast<double>(voice.phase));
    double c = std::cos(static_cast<double>(voice.phase));
    for (int i = 0; i < frames; ++i) {
        output[i] = static_cast<float>(s) * (envelope ? envelope[i] : level);
        const double ds = alpha * s - beta * c;
        const double dc = alpha * c + beta * s;
        s -= ds;
        c -= dc;
    }
    double phase = voice.phase + frames * w;
    if (phase > kTwoPi)
        phase = std::fmod(phase, kTwoPi);
    voice.phase = static_cast<float>(phase);
}

void WavePlayer::renderVoice(Voice& voice, float* output, int frames)
{
    int done = 0;
    if (voice.glideLeft > 0) {
        const int g = std::min(frames, voice.glideLeft);
        for (int i = 0; i < g; ++i) {
            m_glidePhases[static_cast<std::size_t>(i)] = kTwoPi * voice.glideAccumulator / m_sampleRate;
            voice.glideAccumulator += voice.glideFrequency;
            voice.glideFrequency += voice.glideStep;
        }
        for (int i = 0; i < g; ++i)
            output[i] = static_cast<float>(std::sin(m_glidePhases[static_cast<std::size_t>(i)])) * m_sustain;
        // Hands the phase over to renderSine, which continues at the target pitch already held in
        // increment, without a jump.
        voice.phase = static_cast<float>(std::fmod(voice.glideAccumulator * kTwoPi / m_sampleRate, kTwoPi));
        voice.glideLeft -= g;
        done = g;
        renderSine(voice, output + done, frames - done, nullptr, m_sustain);
        return;
    }
    const int attackDecay = attackDecayLength();
    if (voice.position < attackDecay) {
        // With a table of 13230, position 13000 and 512 frames, 230 frames come from the table and
        // 282 follow at sustain.
        const int a = std::min(frames, attackDecay - voice.position);
        renderSine(voice, output, a, m_attackDecay.data() + voice.position, 0.0f);
        voice.position += a;
        done = a;
    }
    renderSine(voice, output + done, frames - done, nullptr, m_sustain);
}

bool WavePlayer::renderRelease(Voice& voice, float* output, int frames)
{
    // With a table of 22050 and position -22040, 10 frames are left; the rest of the block is
    // silence, and false tells the mixing loop to erase the voice. A release that ends exactly
    // with the block is erased in the next one.
    const int m = std::clamp(releaseLength() + voice.position, 0, frames);
    renderSine(voice, output, m, m_release.data() - voice.position, 0.0f);
    voice.position -= m;
    if (m < frames) {
        std::fill(output + m, output + frames, 0.0f);
        return false;
    }
    return true;
}

bool WavePlayer::renderAny(Voice& voice, float* output, int frames)
{
    if (voice.position < 0)
        return renderRelease(voice, output, frames);
    renderVoice(voice, output, frames);
    return true;
}

bool WavePlayer::render(float* output, int floatCount)
{
    if (floatCount <= 0)
        return !m_voices.empty();
    // Blocks that fit the work buffers, so that nothing grows on the audio thread.
    const int block = maxBlockFrames * (m_stereo ? 2 : 1);
    bool any = false;
    // renderBlock stands left of the || so that it runs for each block, whatever the earlier ones
    // returned.
    for (int done = 0; done < floatCount; done += block)
        any = renderBlock(output + done, std::min(floatCount - done, block)) || any;
    return any;
}

bool WavePlayer::renderBlock(float* output, int floatCount)
{
    return m_stereo ? renderStereo(output, floatCount) : renderMono(output, floatCount);
}

bool WavePlayer::renderMono(float* output, int frames)
{
    if (m_voices.empty()) {
        std::fill(output, output + frames, 0.0f);
        return false;
    }
    int rendered = 0;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        // The first voice overwrites output, which saves clearing it; later ones go through the
        // work buffer and are added.
        float* target = rendered == 0 ? output : m_voiceBuffer.data();
        const bool alive = renderAny(it->second, target, frames);
        if (rendered > 0)
            for (int i = 0; i < frames; ++i)
                output[i] += target[i];
        ++rendered;
        it = alive ? std::next(it) : m_voices.erase(it);
    }
    // The divisor includes voices that ended in this block, since their tails are in the sum.
    if (rendered >= 2)
        Accelerate::vsmul(
            output, 1.0f / static_cast<float>(rendered), output, static_cast<std::size_t>(frames));
    // True even if the last voice has just been erased, as the block may hold its tail; the next
    // call then returns false.
    return true;
}

bool WavePlayer::renderStereo(float* output, int floatCount)
{
    const int frames = floatCount / 2;
    // Clears every float, so that with an odd floatCount the last one, which belongs to no whole
    // frame, is silent.
    std::fill(output, output + floatCount, 0.0f);
    if (m_voices.empty())
        return false;
    std::fill(m_leftSum.begin(), m_leftSum.begin() + frames, 0.0f);
    std::fill(m_rightSum.begin(), m_rightSum.begin() + frames, 0.0f);
    int leftCount = 0;
    int rightCount = 0;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        const bool left = it->second.left;
        const bool alive = renderAny(it->second, m_voiceBuffer.data(), frames);
        float* sum = left ? m_leftSum.data() : m_rightSum.data();
        for (int i = 0; i < frames; ++i)
            sum[i] += m_voiceBuffer[static_cast<std::size_t>(i)];
        ++(left ? leftCount : rightCount);
        it = alive ? std::next(it) : m_voices.erase(it);
    }
    // Each side is averaged by its own count: two voices on the left and one on the right halve
    // the left sum and leave the right as it is.
    if (leftCount >= 2)
        Accelerate::vsmul(m_leftSum.data(), 1.0f / static_cast<float>(leftCount), m_leftSum.data(),
            static_cast<std::size_t>(frames));
    if (rightCount >= 2)
        Accelerate::vsmul(m_rightSum.data(), 1.0f / static_cast<float>(rightCount), m_rightSum.data(),
            static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        output[2 * i] = m_leftSum[static_cast<std::size_t>(i)];
        output[2 * i + 1] = m_rightSum[static_cast<std::size_t>(i)];
    }
    return true;
}
