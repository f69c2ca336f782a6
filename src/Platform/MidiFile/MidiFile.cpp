/*
 * Loads a Standard MIDI File into per-track event lists and then works out each event's time in
 * seconds. read() gathers the bytes under a size limit and hands them to readBytes(), which runs
 * parse() for the header and chunks, and parse() calls parseTrack() for the events of each track.
 * A parse failure rejects the whole file and leaves no tracks. doTimeAnalysis() is a separate step
 * for after a successful read; it uses the ticks, tempo events and division that parsing stored.
 */
#include "Platform/MidiFile/MidiFile.h"

#include "Platform/MidiFile/MidiBytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace midifile {

namespace {

// Microseconds per quarter note, 120 quarters a minute, in force until the first tempo event.
constexpr uint32_t defaultTempo = 500000;

// Reads four bytes unchecked; callers first make sure they are there.
bool isTag(const uint8_t* data, const char* tag)
{
    return std::equal(data, data + 4, tag);
}

// Data bytes that follow a channel status.
int dataLength(uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

} // namespace

bool MidiFile::read(const std::string& path)
{
    m_tracks.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the fail state; gcount() still gives the
        // bytes it got, and the loop then ends.
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > maxFileBytes)
            return false;
    }
    return readBytes(bytes.data(), bytes.size());
}

bool MidiFile::readBytes(const uint8_t* data, size_t size)
{
    m_tracks.clear();
    if (size > maxFileBytes || !parse(data, size)) {
        m_tracks.clear();
        m_format = 0;
        m_division = 0;
        return false;
    }
    return true;
}

bool MidiFile::parse(const uint8_t* data, size_t size)
{
    if (size < 14 || !isTag(data, "MThd"))
        return false;
    const uint32_t headerLength = MidiBytes::readBigEndian(data + 4, 4);
    if (headerLength < 6 || headerLength > size - 8)
        return false;
    m_format = static_cast<int>(MidiBytes::readBigEndian(data + 8, 2));
    const uint32_t trackCount = MidiBytes::readBigEndian(data + 10, 2);
    const uint32_t division = MidiBytes::readBigEndian(data + 12, 2);
    if (m_format > 1 || trackCount == 0 || (m_format == 0 && trackCount != 1))
        return false;
    // A set top bit means SMPTE time: the negated frame rate in the high byte, ticks per frame in
    // the low one. Storing the pair as a negative number keeps both: 0xE728 is 25 frames of 40
    // ticks, kept as -6360.
    if (division & 0x8000) {
        const int fps = -static_cast<int8_t>(division >> 8);
        if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || (division & 0xFF) == 0)
            return false;
        m_division = static_cast<int>(division) - 0x10000;
    } else {
        if (division == 0)
            return false;
        m_division = static_cast<int>(division);
    }

    size_t pos = 8 + headerLength;
    size_t eventCount = 0;
    // Counts only MTrk chunks: others are stepped over by their length, and bytes after the last
    // track are not looked at. pos never exceeds size, which keeps size - pos from wrapping.
    while (m_tracks.size() < trackCount) {
        if (size - pos < 8)
            return false;
        const uint32_t length = MidiBytes::readBigEndian(data + pos + 4, 4);
        const bool isTrack = isTag(data + pos, "MTrk");
        pos += 8;
        if (length > size - pos)
            return false;
        if (isTrack) {
            m_tracks.emplace_back();
            if (!parseTrack(data + pos, length, m_tracks.back(), eventCount))
                return false;
        }
        pos += length;
    }
    return true;
}

bool MidiFile::parseTrack(const uint8_t* data, size_t size, MidiEventList& events, size_t& eventCount)
{
    size_t pos = 0;
    int64_t tick = 0;
    uint8_t runningStatus = 0;
    while (pos < size) {
        const std::optional<uint32_t> delta = MidiBytes::readVarLength(data, size, pos);
        // A delta must have an event after it. eventCount runs on across tracks, so the limit
        // holds for the whole file.
        if (!delta || pos >= size || ++eventCount > maxEvents)
            return false;
        tick += *delta;
        MidiEvent event;
        event.tick = tick;
        uint8_t status = data[pos];
        // Running status is kept across meta and SysEx events: some writers rely on it, and a
        // data byte there means nothing else.
        if (status < 0x80) {
            if (runningStatus == 0)
                return false;
            // pos stays on this byte, as it is the first data byte.
            status = runningStatus;
        } else {
            ++pos;
        }

        if (status == 0xFF) {
            if (pos >= size)
                return false;
            const uint8_t type = data[pos++];
            const std::optional<uint32_t> length = MidiBytes::readVarLength(data, size, pos);
            if (!length || *length > size - pos)
                return false;
            // The length is left out of the message, so the data starts at index 2, as metaData()
            // expects.
            event.message.assign({ 0xFF, type });
            event.message.insert(event.message.end(), data + pos, data + pos + *length);
            pos += *length;
            events.push_back(std::move(event));
            // Ends the track even when bytes remain; parse() skips them by the chunk length. A
            // track that runs out without this event is accepted as well.
            if (type == 0x2F)
                return true;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            const std::optional<uint32_t> length = MidiBytes::readVarLength(data, size, pos);
            if (!length || *length > size - pos)
                return false;
            event.message.push_back(status);
            event.message.insert(event.message.end(), data + pos, data + pos + *length);
            pos += *length;
            events.push_back(std::move(event));
            continue;
        }
        if (status >= 0xF0)
            return false;

        const int length = dataLength(status);
        if (size - pos < static_cast<size_t>(length))
            return false;
        event.message.push_back(status);
        for (int i = 0; i < length; ++i) {
            if (data[pos] >= 0x80)
                return false;
            event.message.push_back(data[pos++]);
        }
        runningStatus = status;
        events.push_back(std::move(event));
    }
    return true;
}

double MidiFile::secondsPerTickWithoutTempo() const
{
    // The shift rounds down, so the rate comes back whole: -6360 >> 8 is -25, and 25 frames of 40
    // ticks make each tick 1 ms. Rate 29 stands for 29.97.
    const int fps = -(m_division >> 8);
    const int ticksPerFrame = m_division & 0xFF;
    return 1.0 / ((fps == 29 ? 29.97 : fps) * ticksPerFrame);
}

void MidiFile::doTimeAnalysis()
{
    // SMPTE ticks have a fixed length, so tempo events have no effect on them.
    if (m_division < 0) {
        const double secondsPerTick = secondsPerTickWithoutTempo();
        for (MidiEventList& track : m_tracks)
            for (MidiEvent& event : track)
                event.seconds = static_cast<double>(event.tick) * secondsPerTick;
        return;
    }

    struct TempoChange {
        int64_t tick;
        uint32_t microseconds;
    };
    // A tempo event in one track applies to all of them, so the changes are merged into one list
    // by tick.
    std::vector<TempoChange> changes;
    for (const MidiEventList& track : m_tracks)
        for (const MidiEvent& event : track)
            if (const uint32_t tempo = event.tempoMicroseconds(); tempo > 0)
                changes.push_back({ event.tick, tempo });
    std::stable_sort(changes.begin(), changes.end(),
        [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });

    // The start of each tempo segment in seconds.
    std::vector<double> startSeconds(changes.size());
    int64_t segmentTick = 0;
    double segmentSeconds = 0.0;
    uint32_t tempo = defaultTempo;
    for (size_t i = 0; i < changes.size(); ++i) {
        // Closes the segment at the tempo before the change: with division 480 and the default
        // tempo, a change at tick 480 starts at 0.5 s.
        segmentSeconds += static_cast<double>(changes[i].tick - segmentTick) * tempo / 1e6 / m_division;
        segmentTick = changes[i].tick;
        tempo = changes[i].microseconds;
        startSeconds[i] = segmentSeconds;
    }

    for (MidiEventList& track : m_tracks) {
        for (MidiEvent& event : track) {
            // Finds the last change at or before the event; among changes at one tick, the last in
            // track order wins. If a change at tick 480 set 250000, tick 960 falls at 0.5 + 0.25 =
            // 0.75 s.
            const auto after = std::upper_bound(changes.begin(), changes.end(), event.tick,
                [](int64_t tick, const TempoChange& change) { return tick < change.tick; });
            if (after == changes.begin()) {
                event.seconds = static_cast<double>(event.tick) * defaultTempo / 1e6 / m_division;
            } else {
                const size_t index = static_cast<size_t>(std::distance(changes.begin(), after)) - 1;
                event.seconds = startSeconds[index]
                    + static_cast<double>(event.tick - changes[index].tick) * changes[index].microseconds
                        / 1e6 / m_division;
            }
        }
    }
}

} // namespace midifile
