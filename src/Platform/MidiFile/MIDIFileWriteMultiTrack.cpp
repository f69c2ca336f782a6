/*
 * Turns the in-memory tracks into file bytes and passes them to the stream in order: one header
 * chunk, then one chunk per track. Each track chunk is built whole in memory first, because its
 * length stands before its events. The first failed stream write stops the work, and chunks
 * already sent are not taken back.
 */
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"

#include "Platform/MidiFile/MidiBytes.h"

#include <algorithm>
#include <numeric>

namespace jdkmidi {

MIDIFileWriteMultiTrack::MIDIFileWriteMultiTrack(const MIDIMultiTrack& tracks, MIDIFileWriteStream& stream)
    : m_tracks(tracks)
    , m_stream(stream)
{
}

std::vector<uint8_t> MIDIFileWriteMultiTrack::trackChunk(const MIDITrack& track)
{
    // Events may have been added out of time order; deltas cannot go backwards.
    std::vector<size_t> order(track.size());
    std::iota(order.begin(), order.end(), size_t { 0 });
    std::stable_sort(
        order.begin(), order.end(), [&track](size_t a, size_t b) { return track[a].tick < track[b].tick; });

    std::vector<uint8_t> body;
    uint32_t lastTick = 0;
    uint8_t runningStatus = 0;
    for (size_t index : order) {
        const MIDITimedMessage& event = track[index];
        if (event.bytes.empty())
            continue;
        // A gap too long for one delta is cut to the maximum, so the event moves earlier: after
        // tick 0, tick 0x20000000 is written at 0x0FFFFFFF. The sum is 64-bit so that it cannot
        // wrap.
        const uint32_t tick = static_cast<uint32_t>(
            std::min<uint64_t>(event.tick, uint64_t { lastTick } + MidiBytes::maxVarLength));
        MidiBytes::appendVarLength(body, tick - lastTick);
        lastTick = tick;
        const uint8_t status = event.bytes.front();
        const bool channelMessage = status >= 0x80 && status < 0xF0;
        const bool skipStatus = channelMessage && status == runningStatus;
        body.insert(body.end(), event.bytes.begin() + (skipStatus ? 1 : 0), event.bytes.end());
        // Meta and SysEx events end running status, so the next channel message states its status
        // again. Without one between them, 90 3C 40 and 90 3C 00 store the second as 3C 00.
        runningStatus = channelMessage ? status : 0;
    }
    body.insert(body.end(), { 0x00, 0xFF, 0x2F, 0x00 });

    std::vector<uint8_t> chunk { 'M', 'T', 'r', 'k' };
    // The length counts the end-of-track event, but neither the tag nor itself.
    MidiBytes::appendBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

bool MIDIFileWriteMultiTrack::write(int trackCount, int division)
{
    // Division stays below 0x8000, since a set top bit would mean SMPTE timing.
    if (trackCount < 1 || trackCount > m_tracks.trackCount() || trackCount > 0xFFFF || division < 1
        || division > 0x7FFF)
        return false;
    std::vector<uint8_t> header { 'M', 'T', 'h', 'd', 0, 0, 0, 6 };
    MidiBytes::appendBigEndian(header, trackCount == 1 ? 0 : 1, 2);
    MidiBytes::appendBigEndian(header, static_cast<uint32_t>(trackCount), 2);
    MidiBytes::appendBigEndian(header, static_cast<uint32_t>(division), 2);
    if (!m_stream.write(header.data(), header.size()))
        return false;
    for (int i = 0; i < trackCount; ++i) {
        const std::vector<uint8_t> chunk = trackChunk(m_tracks.track(i));
        if (!m_stream.write(chunk.data(), chunk.size()))
            return false;
    }
    return true;
}

} // namespace jdkmidi
