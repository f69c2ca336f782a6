/*
 * Pulls each bus's source into a scratch block, weights it by gain and fade, and adds it to the
 * output. removeBus only marks a bus or starts its fade-out; render takes marked buses off the
 * list once all pieces are mixed. Their resamplers travel through m_retired to the main thread,
 * where addBus, removeBus and busCount delete them before locking the mutex. A source that reports
 * its end is mixed one last time and then told so through onStreamFinished.
 */
#include "Audio/Mixer/MasterOutputMixer.h"

#include "Audio/Mixer/MixerResampler.h"
#include "Audio/Playback/PlayerListener.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstddef>

namespace {

// Frames mixed in one piece; the scratch holds two floats for each.
constexpr int maxBlockFrames = 4096;

} // namespace

MasterOutputMixer::MasterOutputMixer(const StreamFormat& format)
    : m_format(format)
    , m_channels(format.channels)
    , m_scratch(2 * maxBlockFrames, 0.0f)
{
    // With the room reserved here and the size check in addBus, push_back under the mutex never
    // reallocates.
    m_buses.reserve(maxBuses);
}

MasterOutputMixer::~MasterOutputMixer() = default;

void MasterOutputMixer::freeRetired()
{
    while (m_retired.pop()) { }
}

void MasterOutputMixer::setFadeLength(int frames)
{
    // Length and curve change under the mutex because mixBus indexes the curve by the length. A
    // length below 1 turns fading off: new buses start Steady and removals take effect at once.
    QMutexLocker locker(&m_mutex);
    m_fadeLength = frames;
    if (frames >= 1)
        m_curve.setLength(frames);
}

int MasterOutputMixer::addBus(PlayerSource* source, PlayerListener* listener, PlayerBase* player, float gain)
{
    if (!source)
        return -1;
    freeRetired();
    Bus bus;
    bus.channels = m_channels;
    bus.sampleRate = m_format.sampleRate();
    // A source without a format is taken to have the mixer's own channels and rate.
    if (const StreamFormat* format = source->getFormat()) {
        bus.channels = format->channels;
        bus.sampleRate = format->sampleRate();
    }
    if (bus.channels < 1 || bus.channels > 2) {
        Logger::logf(Logger::Error, "MasterOutputMixer: a bus of %d channels cannot be mixed", bus.channels);
        return -1;
    }
    bus.source = source;
    if (bus.sampleRate > 0 && bus.sampleRate != m_format.sampleRate()) {
        auto resampler
            = std::make_unique<MixerResampler>(source, bus.channels, bus.sampleRate, m_format.sampleRate());
        if (resampler->isValid()) {
            // The resampler lives on the heap, so this raw pointer stays valid when the Bus and
            // its unique_ptr are moved.
            bus.source = resampler.get();
            bus.resampler = std::move(resampler);
        }
    }
    bus.listener = listener;
    bus.player = player;
    bus.gain = gain;

    int id = -1;
    {
        QMutexLocker locker(&m_mutex);
        if (m_buses.size() < maxBuses) {
            bus.id = m_nextBusId++;
            bus.state = m_fadeLength < 1 ? Steady : FadingIn;
            id = bus.id;
            m_buses.push_back(std::move(bus));
        }
    }
    if (id == -1)
        Logger::logf(
            Logger::Error, "MasterOutputMixer: no room for more than %d buses", static_cast<int>(maxBuses));
    // A refused bus's resampler is deleted here, outside the mutex.
    return id;
}

void MasterOutputMixer::removeBus(int id, bool fade)
{
    freeRetired();
    QMutexLocker locker(&m_mutex);
    for (Bus& bus : m_buses) {
        if (bus.id != id || bus.state == Removed)
            continue;
        // A second removal during a fade-out cuts the fade short.
        if (!fade || bus.state == FadingOut || m_fadeLength < 1) {
            // The entry stays in the list until the next render, but no more audio is pulled from
            // it.
            bus.state = Removed;
        } else {
            bus.state = FadingOut;
            bus.fadePosition = 0;
        }
        return;
    }
}

int MasterOutputMixer::busCount()
{
    freeRetired();
    QMutexLocker locker(&m_mutex);
    return static_cast<int>(m_buses.size());
}

bool MasterOutputMixer::render(float* buffer, int floatCount, int frameCount)
{
    // Buses add to the buffer, so it must start silent; this also covers floats beyond the last
    // whole frame.
    std::fill(buffer, buffer + floatCount, 0.0f);
    // The smaller limit wins: 10 floats of stereo hold 5 frames even if 8 are asked for.
    const int frames = std::min(frameCount, m_channels > 0 ? floatCount / m_channels : 0);
    QMutexLocker locker(&m_mutex);
    for (int done = 0; done < frames; done += maxBlockFrames) {
        // A request of 10000 frames is mixed as 4096, 4096 and 1808.
        const int n = std::min(frames - done, maxBlockFrames);
        for (Bus& bus : m_buses) {
            // Tested for each piece, since a bus can end in an earlier piece of the same request.
            if (bus.state != Removed)
                mixBus(bus, buffer + static_cast<std::ptrdiff_t>(done) * m_channels, n);
        }
    }
    takeOutRemoved();
    return true;
}

void MasterOutputMixer::takeOutRemoved()
{
    // Compacts in place and keeps the order: of Steady, Removed, Steady the third entry moves to
    // slot 1 and the list shrinks to two.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_buses.size(); ++i) {
        Bus& bus = m_buses[i];
        if (bus.state != Removed) {
            if (kept != i)
                m_buses[kept] = std::move(bus);
            ++kept;
            continue;
        }
        // Must come before the push: the source of a resampled bus is the resampler itself, which
        // the main thread may delete once it is in the ring.
        if (bus.notify)
            bus.source->onStreamFinished(0);
        // The ring has room for every bus; should it ever be full, the resampler is kept in the
        // list's tail and handed over at a later render.
        if (bus.resampler && !m_retired.push(std::move(bus.resampler))) {
            // Cleared so that the later render that retries the push does not report the end
            // again.
            bus.notify = false;
            if (kept != i)
                m_buses[kept] = std::move(bus);
            ++kept;
        }
    }
    // Shrinking within capacity frees nothing but the moved-from entries, which own nothing.
    m_buses.resize(kept);
}

void MasterOutputMixer::mixBus(Bus& bus, float* output, int frames)
{
    float* scratch = m_scratch.data();
    const bool more = bus.source->render(scratch, bus.channels * frames, frames);
    // The listener gets the block after any resampling but before gain and fade, in the bus's own
    // channel count.
    if (bus.listener && bus.listener->isListening())
        bus.listener->onPlayerOutput(bus.player, scratch, bus.channels * frames, frames);
    const std::vector<float>& curve = m_curve.values();
    for (int i = 0; i < frames; ++i) {
        float g = 1.0f;
        if (bus.state == FadingIn) {
            // The curve's first half serves fade-outs and its second half fade-ins: with a length
            // of 480, a fade-in starts at index 480 and a fade-out at index 0.
            if (bus.fadePosition < m_fadeLength)
                g = curve[static_cast<size_t>(bus.fadePosition + m_fadeLength)];
            if (++bus.fadePosition >= m_fadeLength)
                bus.state = Steady;
        } else if (bus.state == FadingOut) {
            g = bus.fadePosition < m_fadeLength ? curve[static_cast<size_t>(bus.fadePosition)] : 0.0f;
            // With a length of 480 the frame at position 479 is the last one heard; the next pass
            // of the loop breaks, and the rest of the piece adds nothing.
            if (++bus.fadePosition >= m_fadeLength)
                bus.state = Removed;
        } else if (bus.state == Removed) {
            break;
        }
        g *= bus.gain;
        const float* frame = scratch + static_cast<std::ptrdiff_t>(i) * bus.channels;
        float* out = output + static_cast<std::ptrdiff_t>(i) * m_channels;
        if (m_channels == 1) {
            // Stereo is averaged into mono, so two channels at 1.0 give 1.0 and not 2.0.
            out[0] += g * (bus.channels == 2 ? 0.5f * (frame[0] + frame[1]) : frame[0]);
        } else if (bus.channels == 1) {
            out[0] += g * frame[0];
            out[1] += g * frame[0];
        } else {
            out[0] += g * frame[0];
            out[1] += g * frame[1];
        }
    }
    // The block that came with the end has been mixed above. notify is set only here, so a bus
    // taken out by removeBus or a finished fade gets no end report unless its source ended too.
    if (!more) {
        bus.notify = true;
        bus.state = Removed;
    }
}
