/*
 * Serves reads of a source with a spectral filter applied, reusing the stretch computed last. A
 * read picks a channel mode and is cut into pieces unless a player asks. Each piece takes the
 * mutex, attaches the mode's buffer, gathers filtered and unfiltered parts, fades the borders of
 * the filter range and saves the computed range for the mode's next read. Setters that change the
 * filtered result forget the computed ranges under the same mutex. Computing runs on a hop grid,
 * whatever frames are asked for.
 */
#include "Audio/Playback/StreamFilterCache.h"

#include "Analysis/Filters/SpectralFilter.h"
#include "Audio/Devices/Singleton.h"
#include "Audio/Playback/MergedChannelMode.h"
#include "Audio/Playback/PlayerReadScope.h"
#include "Audio/Playback/StereoChannelMode.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

// Integer division cuts toward zero, so this rounds down only for frames of 0 or more; read()
// clamps its start to 0 first. With a hop of 512, 1300 becomes 1024.
int32_t floorToHop(int32_t frames, int32_t hop)
{
    return frames / hop * hop;
}

} // namespace

StreamFilterCache::StreamFilterCache(
    PlaybackDataSource* source, SpectralFilter* filter, int32_t cacheFrames, bool allocateNow)
    : m_source(source)
    , m_filter(filter)
    , m_fftSize(filter->fftSize())
    , m_hop(std::max(1, filter->fftSize() / 2))
    // A chunk must hold at least one hop besides the carried tail.
    , m_cacheFrames(std::max(cacheFrames, 3 * std::max(1, filter->fftSize() / 2)))
{
    const auto n = static_cast<std::size_t>(2 * m_hop);
    m_input.assign(n, 0.0f);
    m_monoCache.assign(static_cast<std::size_t>(m_cacheFrames), 0.0f);
    if (allocateNow)
        allocateStereo();
}

void StreamFilterCache::allocateStereo() const
{
    // The stereo cache stands for all the buffers below: it is sized last and never to zero, so a
    // non-empty one means the others are ready.
    if (!m_stereoCache.empty())
        return;
    const auto n = static_cast<std::size_t>(2 * m_hop);
    m_inputRight.assign(n, 0.0f);
    m_interleaved.assign(2 * n, 0.0f);
    m_overlapLeft.assign(n, 0.0f);
    m_overlapRight.assign(n, 0.0f);
    m_stereoCache.assign(2 * static_cast<std::size_t>(m_cacheFrames), 0.0f);
}

void StreamFilterCache::setFilter(const FrequencyFilterData& filters, const FrameRange& range)
{
    std::lock_guard lock(m_mutex);
    m_filter->setFrequencyFilter(filters);
    m_filterRange = range;
    forgetComputed();
}

bool StreamFilterCache::setFilterRange(const FrameRange& range)
{
    std::lock_guard lock(m_mutex);
    if (range == m_filterRange)
        return false;
    m_filterRange = range;
    forgetComputed();
    return true;
}

// Builds a raised cosine that starts at 1, dips towards 0 at the border and climbs back to 1. A
// half length of 2 gives 4 points and a denominator of 3: 1, 0.25, 0.25, 1. Computed audio stays
// valid, since the curve is applied to the reader's buffer and not to the cache.
void StreamFilterCache::setCrossfadeLength(int32_t halfLength)
{
    std::lock_guard lock(m_mutex);
    m_crossfadeLength = std::max(0, halfLength);
    const auto points = static_cast<std::size_t>(2 * m_crossfadeLength);
    m_curve.resize(points);
    m_stereoCurve.resize(2 * points);
    const double denominator = points > 1 ? static_cast<double>(points - 1) : 1.0;
    for (std::size_t i = 0; i < points; ++i) {
        const auto c = static_cast<float>(
            (1.0 + std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / denominator)) / 2.0);
        m_curve[i] = c;
        m_stereoCurve[2 * i] = m_stereoCurve[2 * i + 1] = c;
    }
}

void StreamFilterCache::invalidate()
{
    std::lock_guard lock(m_mutex);
    forgetComputed();
}

void StreamFilterCache::invalidateWithoutLock()
{
    forgetComputed();
}

// Clears the saved ranges as well as the working one; attachCache would otherwise bring a stale
// stretch back on the next read.
void StreamFilterCache::forgetComputed() const
{
    m_savedRange[kMerged] = FrameRange();
    m_savedRange[kStereo] = FrameRange();
    m_computed = FrameRange();
}

int32_t StreamFilterCache::getLength() const
{
    // Counts whole hops and leaves the last one out: 2000 source frames with a hop of 512 give
    // 1536 - 512 = 1024. Fewer than two hops give 0.
    return std::max(0, floorToHop(m_source->getLength(), m_hop) - m_hop);
}

int32_t StreamFilterCache::getReadableLength() const
{
    return m_source->getLength();
}

bool StreamFilterCache::isStereoSource() const
{
    return m_source->getNumChannels() == 2 && m_source->getChannelFormat() == Stereo;
}

int StreamFilterCache::getNumChannels() const
{
    return isStereoSource() ? 2 : 1;
}

int StreamFilterCache::getSampleRate() const
{
    return m_source->getSampleRate();
}

void StreamFilterCache::applyEnvelope(float* buffer, int count, int offset, const float* curve) const
{
    m_source->applyEnvelope(buffer, count, offset, curve);
}

const StreamFilterCache::ChannelMode& StreamFilterCache::modeFor(bool singleChannel) const
{
    if (!singleChannel && isStereoSource())
        return Singleton<StreamFilterCacheChannelModes::StereoChannelMode>::getInstance();
    return Singleton<StreamFilterCacheChannelModes::MergedChannelMode>::getInstance();
}

void StreamFilterCache::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool /*otherChannel*/) const
{
    const ChannelMode& mode = modeFor(singleChannel);
    const int k = mode.getNumChannels();
    // Frames before 0 come out silent: start -100 with count 300 gives 100 zero frames, then
    // frames 0 to 199.
    if (start < 0) {
        const int32_t silent = std::min(count, -start);
        if (silent > 0) {
            std::fill(destination, destination + static_cast<std::ptrdiff_t>(silent) * k, 0.0f);
            destination += static_cast<std::ptrdiff_t>(silent) * k;
            count -= silent;
        }
        start = 0;
    }
    if (count < 1)
        return;
    if (PlayerReadScope::active()) {
        readPiece(mode, destination, start, count, true);
        return;
    }
    for (int32_t done = 0; done < count; done += kPieceFrames) {
        // A player's read waiting for the mutex goes before each piece of this one.
        while (m_waitingPlayerReads.load() > 0)
            std::this_thread::yield();
        readPiece(mode, destination + static_cast<std::ptrdiff_t>(done) * k, start + done,
            std::min(count - done, kPieceFrames), false);
    }
}

void StreamFilterCache::readPiece(
    const ChannelMode& mode, float* destination, int32_t start, int32_t count, bool forPlayer) const
{
    const int k = mode.getNumChannels();
    // Counted before the lock is requested, so that a long read on another thread sees it between
    // pieces and yields. It is taken back once the lock is held, or such reads would go on
    // waiting.
    if (forPlayer)
        m_waitingPlayerReads.fetch_add(1);
    std::unique_lock lock(m_mutex);
    if (forPlayer)
        m_waitingPlayerReads.fetch_sub(1);
    // Has to come before m_cache and m_computed are used: both modes share them, and this sets
    // them for the mode of this read.
    mode.attachCache(*this);
    const FrameRange request(start, start + count);
    if (m_filterRange.isEmpty()) {
        readFiltered(mode, destination, request.start, request.end);
    } else {
        // With a filter range of 1000 to 2000 and a request of 900 to 1100, before is 900 to 1000
        // and inside 1000 to 1100. After would run from 2000 to 1100, and such an inverted range
        // has to count as empty.
        const FrameRange before(request.start, std::min(request.end, m_filterRange.start));
        const FrameRange inside = request.intersection(m_filterRange);
        const FrameRange after(std::max(request.start, m_filterRange.end), request.end);
        if (!before.isEmpty())
            readUnfiltered(destination, before.start, before.length(), k);
        if (!inside.isEmpty())
            readFiltered(mode, destination + static_cast<std::ptrdiff_t>(inside.start - start) * k,
                inside.start, inside.end);
        if (!after.isEmpty())
            readUnfiltered(destination + static_cast<std::ptrdiff_t>(after.start - start) * k, after.start,
                after.length(), k);
        const int32_t length = m_crossfadeLength;
        if (length >= 1) {
            for (int32_t border : { m_filterRange.start, m_filterRange.end }) {
                // With a half length of 100, a border at 1000 and a request of 950 to 1150, the
                // fade covers 950 to 1100 and starts 50 points into the curve.
                const FrameRange fade = FrameRange(border - length, border + length).intersection(request);
                if (!fade.isEmpty())
                    mode.applyCrossfade(*this, destination, fade.start - start, fade.length(),
                        fade.start - (border - length));
            }
        }
    }
    mode.saveComputedRange(*this);
}

void StreamFilterCache::readUnfiltered(float* destination, int32_t start, int32_t count, int channels) const
{
    m_source->read(destination, start, count, channels == 1, false);
}

// Takes what it can from the computed stretch and computes the rest in chunks. The loops rely on
// compute moving m_computed to the new chunk; copyComputed then takes out the wanted part before
// the next chunk overwrites the buffer.
void StreamFilterCache::readFiltered(
    const ChannelMode& mode, float* destination, int32_t start, int32_t end) const
{
    const int k = mode.getNumChannels();
    const FrameRange wanted(start, end);
    auto copyComputed = [&] {
        const FrameRange part = wanted.intersection(m_computed);
        if (part.isEmpty())
            return;
        std::copy_n(m_cache + static_cast<std::ptrdiff_t>(part.start - m_computed.start) * k,
            static_cast<std::ptrdiff_t>(part.length()) * k,
            destination + static_cast<std::ptrdiff_t>(part.start - start) * k);
    };
    if (m_computed.contains(wanted)) {
        copyComputed();
        return;
    }
    const int32_t hop = m_hop;
    // With a hop of 512, frames 1000 to 1300 widen to 512 to 1536.
    const int32_t alignedStart = floorToHop(start, hop);
    const int32_t alignedEnd = floorToHop(end, hop) + (end % hop != 0 ? hop : 0);
    const int32_t chunk = floorToHop(m_cacheFrames - hop, hop);
    if (m_computed.start <= start && start < m_computed.end) {
        // A read that runs on from the stretch computed last (the player's next block, the next
        // piece of a long read) carries the filter's overlap on instead of starting again.
        copyComputed();
        while (m_computed.end < alignedEnd) {
            const int32_t from = m_computed.end;
            mode.compute(*this, from, from + std::min(alignedEnd - from, chunk), true, m_computed.length());
            copyComputed();
        }
        return;
    }
    if (alignedEnd - alignedStart <= chunk) {
        mode.compute(*this, alignedStart, alignedEnd, false, 0);
        copyComputed();
        return;
    }
    mode.compute(*this, alignedStart, alignedStart + chunk, false, chunk);
    copyComputed();
    // The shift can be chunk each time because only the last chunk may be shorter.
    for (int32_t p = alignedStart + chunk; p < alignedEnd; p += chunk) {
        mode.compute(*this, p, p + std::min(alignedEnd - p, chunk), true, chunk);
        copyComputed();
    }
}

bool StreamFilterCache::readNext(float* destination, int floatCount, int32_t& position)
{
    const bool stereo = isStereoSource();
    // A stereo frame takes two floats, so 1024 floats move the position by 512 frames.
    const int32_t frames = stereo ? floatCount / 2 : floatCount;
    read(destination, position, frames, !stereo, false);
    position += frames;
    return position < getLength();
}
