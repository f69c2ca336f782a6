/*
 * Feeds MIDI files built byte by byte to the reader and checks the events, their times and the
 * refusal of damaged input. Small builders put a header and track chunks together with correct
 * lengths, and the damage cases then alter or contradict them. Times are only looked at after
 * doTimeAnalysis(), which has to follow a successful read. One test goes the whole way round: the
 * track writer fills the tracks, the file writer sends them to a memory stream, and the reader
 * takes those bytes back.
 */
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"
#include "Platform/MidiFile/MIDITrackWriter.h"
#include "Platform/MidiFile/MidiFile.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the 14 bytes of a header chunk, with numbers in big-endian order. The values are not
// checked, so tests can ask for invalid ones.
Bytes header(uint16_t format, uint16_t trackCount, uint16_t division)
{
    return { 'M', 'T', 'h', 'd', 0, 0, 0, 6, static_cast<uint8_t>(format >> 8), static_cast<uint8_t>(format),
        static_cast<uint8_t>(trackCount >> 8), static_cast<uint8_t>(trackCount),
        static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division) };
}

// The length is taken from the body, so a chunk made here is always consistent; withTrackLength()
// overwrites it afterwards to get a wrong one.
Bytes trackChunk(const Bytes& body)
{
    const auto size = static_cast<uint32_t>(body.size());
    Bytes chunk { 'M', 'T', 'r', 'k', static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16),
        static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size) };
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// The track count in the header is not compared with the number of bodies, which lets the damage
// cases declare more tracks than they supply.
Bytes file(const Bytes& head, const std::vector<Bytes>& bodies)
{
    Bytes out = head;
    for (const Bytes& body : bodies) {
        const Bytes chunk = trackChunk(body);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Collects what the file writer sends, in order, and reports success for every write.
class MemoryStream : public jdkmidi::MIDIFileWriteStream {
public:
    bool write(const uint8_t* data, size_t size) override
    {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    Bytes bytes;
};

TEST(MidiReaderTest, ReadsRunningStatusAndBothKindsOfNoteOff)
{
    // Status bytes are left out wherever running status applies, so the reader has to carry the
    // last channel status from event to event. The nine events below are indexed in the order of
    // these rows.
    const Bytes bytes = file(header(0, 1, 96),
        { {
            0x00, 0x90, 60, 100, // note-on
            0x00, 64, 90, // running status note-on
            0x60, 60, 0, // running status, velocity 0: note-off
            0x00, 0x80, 64, 10, // note-off message
            0x00, 0xC2, 7, // program change, one data byte
            0x00, 8, // running status program change
            0x00, 0xFF, 0x01, 0x00, // text
            0x00, 9, // running status across the meta event
            0x00, 0xFF, 0x2F, 0x00, //
        } });
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(midi.getFormat(), 0);
    EXPECT_EQ(midi.getDivision(), 96);
    ASSERT_EQ(midi.getTrackCount(), 1);
    const midifile::MidiEventList& events = midi[0];
    ASSERT_EQ(events.size(), 9u);
    EXPECT_TRUE(events[0].isNoteOn());
    EXPECT_TRUE(events[1].isNoteOn());
    EXPECT_EQ(events[1].getKeyNumber(), 64);
    EXPECT_EQ(events[1].getVelocity(), 90);
    EXPECT_TRUE(events[2].isNoteOff());
    EXPECT_FALSE(events[2].isNoteOn());
    // The two events before it have delta 0 and this one has 0x60, which is 96 ticks.
    EXPECT_EQ(events[2].tick, 96);
    EXPECT_EQ(events[2].getKeyNumber(), 60);
    EXPECT_TRUE(events[3].isNoteOff());
    EXPECT_EQ(events[3].getKeyNumber(), 64);
    // The file holds only the data byte 8 here; the reader puts the running status 0xC2 in front,
    // so each message is complete by itself.
    EXPECT_EQ(events[5].message, (Bytes { 0xC2, 8 }));
    EXPECT_EQ(events[5].channel(), 2);
    // The text event in between must not clear the running status, or the lone 9 would have no
    // status to belong to.
    EXPECT_EQ(events[7].message, (Bytes { 0xC2, 9 }));
    EXPECT_EQ(events[8].metaType(), 0x2F);
}

TEST(MidiReaderTest, TimeAnalysisFollowsTempoChangesOfAnyTrack)
{
    // Division 100 means 100 ticks per quarter. Both tempo events are in the first track and the
    // notes in the second, so the times come out right only if tempo applies across tracks.
    const Bytes bytes = file(header(1, 2, 100),
        {
            { 0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, // 1 s per quarter
                0x81, 0x48, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // at tick 200: 0.5 s per quarter
                0x00, 0xFF, 0x2F, 0x00 },
            { 0x64, 0x90, 69, 127, // tick 100
                0x81, 0x48, 0x80, 69, 64, // tick 300
                0x00, 0xFF, 0x2F, 0x00 },
        });
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(bytes.data(), bytes.size()));
    midi.doTimeAnalysis();
    EXPECT_DOUBLE_EQ(midi[1][0].seconds, 1.0);
    // The first 200 ticks at 1 s per quarter take 2 s, and the remaining 100 ticks at 0.5 s per
    // quarter add 0.5 s.
    EXPECT_DOUBLE_EQ(midi[1][1].seconds, 2.5);
    EXPECT_EQ(midi[0][1].tempoMicroseconds(), 500000u);
}

TEST(MidiReaderTest, TimeAnalysisWithoutTempoAndWithSmpteTime)
{
    // The delta 0x83 0x60 is 3 * 128 + 96 = 480.
    const Bytes body { 0x83, 0x60, 0x90, 60, 1, 0x00, 0xFF, 0x2F, 0x00 }; // tick 480
    const Bytes quarters = file(header(0, 1, 480), { body });
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(quarters.data(), quarters.size()));
    midi.doTimeAnalysis();
    EXPECT_DOUBLE_EQ(midi[0][0].seconds, 0.5); // 120 beats per minute by default

    // The high byte 0xE7 is -25 as a signed byte and the low byte 0x28 is 40, giving 25 * 40 =
    // 1000 ticks per second. Tick 480 is then at 0.48 s, with no tempo involved.
    const Bytes smpte = file(header(0, 1, 0xE728), { body }); // 25 frames of 40 ticks
    // The same object is read into again, so the new file must replace both the events and the
    // division of the first.
    ASSERT_TRUE(midi.readBytes(smpte.data(), smpte.size()));
    midi.doTimeAnalysis();
    EXPECT_DOUBLE_EQ(midi[0][0].seconds, 0.48);
}

TEST(MidiReaderTest, RoundTripThroughTheWriter)
{
    jdkmidi::MIDIMultiTrack tracks(3);
    jdkmidi::MIDITrackWriter writer(tracks);
    // No track has been selected yet; these events are expected in track 0.
    writer.addText(0, jdkmidi::MIDITrackWriter::textInstrumentName, "control track");
    writer.addTimeSignature(0, 4, 2, 18, 8);
    writer.addTempo(0, 1'000'000);
    writer.selectTrack(2);
    writer.pitchBend(123, 0, -1000);
    writer.noteOn(123, 0, 69, 127);
    writer.noteOff(250, 0, 69, 64);
    writer.programChange(300, 9, 42);
    writer.addSysEx(20000, { 0xF0, 0x01, 0x02, 0xF7 });

    MemoryStream stream;
    ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(3, 100));
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(stream.bytes.data(), stream.bytes.size()));
    midi.doTimeAnalysis();
    EXPECT_EQ(midi.getFormat(), 1);
    ASSERT_EQ(midi.getTrackCount(), 3);
    // Three events were added; the fourth is the end of track that the file writer appends.
    ASSERT_EQ(midi[0].size(), 4u);
    EXPECT_EQ(
        midi[0][0].metaData(), (Bytes { 'c', 'o', 'n', 't', 'r', 'o', 'l', ' ', 't', 'r', 'a', 'c', 'k' }));
    EXPECT_EQ(midi[0][1].metaData(), (Bytes { 4, 2, 18, 8 }));
    EXPECT_EQ(midi[0][2].tempoMicroseconds(), 1'000'000u);
    EXPECT_EQ(midi[1].size(), 1u); // end of track only

    const midifile::MidiEventList& events = midi[2];
    ASSERT_EQ(events.size(), 6u);
    EXPECT_TRUE(events[0].isPitchBend());
    EXPECT_EQ(events[0].pitchBendValue(), -1000);
    // One second per quarter and 100 ticks per quarter make a tick 10 ms, so tick 123 is at 1.23
    // s.
    EXPECT_DOUBLE_EQ(events[1].seconds, 1.23);
    EXPECT_TRUE(events[2].isNoteOff());
    EXPECT_DOUBLE_EQ(events[2].seconds, 2.5);
    EXPECT_EQ(events[3].message, (Bytes { 0xC9, 42 }));
    EXPECT_TRUE(events[4].isSysEx());
    // In the file a length follows the 0xF0; the reader takes it out again, so the message equals
    // the one that was added.
    EXPECT_EQ(events[4].message, (Bytes { 0xF0, 0x01, 0x02, 0xF7 }));
    EXPECT_EQ(events[4].tick, 20000);
    EXPECT_EQ(events[5].metaType(), 0x2F);
}

TEST(MidiReaderTest, SkipsUnknownChunksAndToleratesAMissingEndOfTrack)
{
    Bytes bytes = header(0, 1, 96);
    // The chunk declares two bytes of content, so the reader has to step over exactly 0xAA 0xBB to
    // find the track. It does not count towards the one track in the header.
    bytes.insert(bytes.end(), { 'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xAA, 0xBB });
    const Bytes track = trackChunk({ 0x00, 0x90, 60, 1 });
    bytes.insert(bytes.end(), track.begin(), track.end());
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(bytes.data(), bytes.size()));
    // The missing end of track is accepted but not made up: only the note is in the list.
    ASSERT_EQ(midi[0].size(), 1u);
    EXPECT_TRUE(midi[0][0].isNoteOn());
}

TEST(MidiReaderTest, ReadsFromPathAndRefusesAMissingFile)
{
    TestSupport::TempDir dir;
    const Bytes bytes = file(header(0, 1, 96), { { 0x00, 0xFF, 0x2F, 0x00 } });
    TestSupport::writeFile(dir.file("a.mid"), std::string(bytes.begin(), bytes.end()));
    midifile::MidiFile midi;
    EXPECT_TRUE(midi.read(dir.file("a.mid").string()));
    EXPECT_EQ(midi.getTrackCount(), 1);
    EXPECT_FALSE(midi.read(dir.file("missing.mid").string()));
    // A failed read also drops the tracks of the earlier successful one, so stale events cannot be
    // mistaken for the new file.
    EXPECT_EQ(midi.getTrackCount(), 0);
}

struct DamagedCase {
    const char* name;
    Bytes bytes;
};

Bytes withHeaderLength(uint8_t length)
{
    Bytes bytes = file(header(0, 1, 96), { { 0x00, 0xFF, 0x2F, 0x00 } });
    // The header length is big-endian in bytes 4 to 7, so this changes its lowest byte and leaves
    // the other three at 0.
    bytes[7] = length;
    return bytes;
}

Bytes withTrackLength(uint32_t length)
{
    Bytes bytes = file(header(0, 1, 96), { { 0x00, 0xFF, 0x2F, 0x00 } });
    // The track length starts at byte 18, after the 14 header bytes and the 4 bytes of the track
    // tag. The shifts 24, 16, 8 and 0 write it highest byte first.
    for (int i = 0; i < 4; ++i)
        bytes[18 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    return bytes;
}

TEST(MidiReaderTest, RefusesDamagedFiles)
{
    const Bytes end { 0x00, 0xFF, 0x2F, 0x00 };
    // Each row breaks one rule and keeps the rest valid. The track body is four bytes long, so a
    // track length of 5 already runs one byte past the end. Rate byte 0xE6 is -26, which is not a
    // SMPTE frame rate. The endless delta has the continuation bit set in four bytes, which is one
    // more than a quantity may have.
    const DamagedCase cases[] = {
        { "empty", {} },
        { "header tag only", { 'M', 'T', 'h', 'd' } },
        { "wrong tag", file({ 'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96 }, { end }) },
        { "short header", withHeaderLength(5) },
        { "header past end", withHeaderLength(0xF0) },
        { "format 2", file(header(2, 1, 96), { end }) },
        { "format 0 with two tracks", file(header(0, 2, 96), { end, end }) },
        { "no tracks", header(1, 0, 96) },
        { "division 0", file(header(0, 1, 0), { end }) },
        { "bad SMPTE rate", file(header(0, 1, 0xE628), { end }) },
        { "fewer tracks than declared", file(header(1, 3, 96), { end, end }) },
        { "huge track count", file(header(1, 0xFFFF, 96), { end }) },
        { "track past end", withTrackLength(5) },
        { "track length huge", withTrackLength(0xFFFFFFFF) },
        { "endless delta", file(header(0, 1, 96), { { 0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1 } }) },
        { "delta cut", file(header(0, 1, 96), { { 0x81 } }) },
        { "delta without event", file(header(0, 1, 96), { { 0x00 } }) },
        { "data without status", file(header(0, 1, 96), { { 0x00, 60, 64 } }) },
        { "meta length past end", file(header(0, 1, 96), { { 0x00, 0xFF, 0x01, 0x05, 'a' } }) },
        { "meta length endless",
            file(header(0, 1, 96), { { 0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01 } }) },
        { "meta type cut", file(header(0, 1, 96), { { 0x00, 0xFF } }) },
        { "SysEx length past end", file(header(0, 1, 96), { { 0x00, 0xF0, 0x05, 0x01, 0xF7 } }) },
        { "system common status", file(header(0, 1, 96), { { 0x00, 0xF1, 0x00 } }) },
        { "channel message cut", file(header(0, 1, 96), { { 0x00, 0x90, 60 } }) },
        { "status byte as data", file(header(0, 1, 96), { { 0x00, 0x90, 60, 0x90 } }) },
    };
    for (const DamagedCase& c : cases) {
        midifile::MidiFile midi;
        const Bytes good = file(header(0, 1, 96), { end });
        // A good file is loaded first, so that a track count of 0 afterwards proves the refusal
        // cleared the object.
        ASSERT_TRUE(midi.readBytes(good.data(), good.size()));
        EXPECT_FALSE(midi.readBytes(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_EQ(midi.getTrackCount(), 0) << c.name;
    }
}

TEST(MidiReaderTest, RefusesFilesAboveTheSizeLimit)
{
    // The track body alone has the permitted size; the 14 header bytes and 8 bytes of chunk head
    // take the file 22 bytes over it.
    Bytes bytes = file(header(0, 1, 96), { Bytes(midifile::MidiFile::maxFileBytes, 0x00) });
    midifile::MidiFile midi;
    EXPECT_FALSE(midi.readBytes(bytes.data(), bytes.size()));
}

} // namespace
