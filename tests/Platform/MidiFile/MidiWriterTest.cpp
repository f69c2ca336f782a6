/*
 * Compares what the MIDI writer produces with bytes worked out by hand, from single
 * variable-length quantities up to whole files. The track writer turns calls into events stored in
 * the tracks, and the file writer then sorts them, adds deltas, running status and end-of-track
 * events, and sends the result to a stream. Some tests therefore look at the stored events and
 * others at the finished bytes. Values out of range are limited or masked when an event is added,
 * while a bad track count or division makes the whole write fail.
 */
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"
#include "Platform/MidiFile/MIDIFileWriteStreamFile.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"
#include "Platform/MidiFile/MIDITrackWriter.h"
#include "Platform/MidiFile/MidiBytes.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Stands in for a file; an empty buffer afterwards also shows that a refused write sent nothing.
class MemoryStream : public jdkmidi::MIDIFileWriteStream {
public:
    bool write(const uint8_t* data, size_t size) override
    {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    Bytes bytes;
};

TEST(MidiBytesTest, VariableLengthQuantities)
{
    // Seven bits go into each byte, highest group first, and every byte but the last has its top
    // bit set. For example 200 is 1 * 128 + 72, so it becomes 0x81 0x48. The last row is the
    // largest value that fits four bytes.
    const struct {
        uint32_t value;
        Bytes encoded;
    } cases[] = {
        { 0, { 0x00 } },
        { 0x40, { 0x40 } },
        { 0x7F, { 0x7F } },
        { 0x80, { 0x81, 0x00 } },
        { 200, { 0x81, 0x48 } },
        { 0x3FFF, { 0xFF, 0x7F } },
        { 0x4000, { 0x81, 0x80, 0x00 } },
        { 0x0FFFFFFF, { 0xFF, 0xFF, 0xFF, 0x7F } },
    };
    for (const auto& c : cases) {
        Bytes out;
        MidiBytes::appendVarLength(out, c.value);
        EXPECT_EQ(out, c.encoded) << c.value;
        // The position is advanced by the read; ending at the size shows that exactly the encoded
        // bytes were consumed.
        size_t pos = 0;
        EXPECT_EQ(MidiBytes::readVarLength(out.data(), out.size(), pos), c.value);
        EXPECT_EQ(pos, out.size());
    }
}

TEST(MidiBytesTest, RefusesOverlongAndCutQuantities)
{
    // The first four bytes all announce another one, which exceeds the limit of four before the
    // last byte is reached.
    const Bytes overlong { 0x81, 0x81, 0x81, 0x81, 0x01 };
    size_t pos = 0;
    EXPECT_FALSE(MidiBytes::readVarLength(overlong.data(), overlong.size(), pos));
    // The last byte still announces a successor, so the quantity has no end within the buffer.
    const Bytes cut { 0x81, 0x81 };
    pos = 0;
    EXPECT_FALSE(MidiBytes::readVarLength(cut.data(), cut.size(), pos));
}

TEST(MidiWriterTest, WritesHeaderTracksDeltasAndRunningStatus)
{
    jdkmidi::MIDIMultiTrack tracks(2);
    jdkmidi::MIDITrackWriter writer(tracks);
    writer.selectTrack(0);
    writer.addTempo(0, 500000);
    writer.addText(0, jdkmidi::MIDITrackWriter::textTrackName, "T");
    writer.selectTrack(1);
    writer.noteOn(0, 0, 60, 100);
    writer.noteOn(0, 0, 64, 100);
    writer.noteOff(200, 0, 60, 64);
    writer.noteOff(200, 0, 64, 64);

    MemoryStream stream;
    ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(2, 96));
    // The lengths count the body with its end of track: 7 + 5 + 4 = 16 and 4 + 3 + 5 + 3 + 4 = 19.
    // The second note of each pair omits its status byte, and the delta of 200 stands only before
    // the first event at that tick.
    const Bytes expected {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96, //
        'M', 'T', 'r', 'k', 0, 0, 0, 16, //
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, //
        0x00, 0xFF, 0x03, 0x01, 'T', //
        0x00, 0xFF, 0x2F, 0x00, //
        'M', 'T', 'r', 'k', 0, 0, 0, 19, //
        0x00, 0x90, 60, 100, //
        0x00, 64, 100, //
        0x81, 0x48, 0x80, 60, 64, //
        0x00, 64, 64, //
        0x00, 0xFF, 0x2F, 0x00, //
    };
    EXPECT_EQ(stream.bytes, expected);
}

TEST(MidiWriterTest, SortsEventsByTickKeepingAddedOrderAndRestatesStatusAfterMeta)
{
    jdkmidi::MIDIMultiTrack tracks(1);
    jdkmidi::MIDITrackWriter writer(tracks);
    // Added out of time order on purpose: the events of tick 0 must move ahead, while events
    // sharing a tick keep the order in which they were added.
    writer.noteOn(100, 0, 60, 127);
    writer.programChange(0, 1, 5);
    writer.noteOff(100, 0, 60, 64);
    writer.addText(0, jdkmidi::MIDITrackWriter::textGeneric, "");
    writer.programChange(0, 1, 6);
    // The second program change has the same status as the first, yet 0xC1 is written again
    // because a meta event lies between them. The body adds up to 3 + 4 + 3 + 4 + 4 + 4 = 22
    // bytes.
    const Bytes expected {
        'M', 'T', 'r', 'k', 0, 0, 0, 22, //
        0x00, 0xC1, 5, //
        0x00, 0xFF, 0x01, 0x00, //
        0x00, 0xC1, 6, //
        0x64, 0x90, 60, 127, //
        0x00, 0x80, 60, 64, //
        0x00, 0xFF, 0x2F, 0x00, //
    };
    EXPECT_EQ(jdkmidi::MIDIFileWriteMultiTrack::trackChunk(tracks.track(0)), expected);
}

TEST(MidiWriterTest, PitchBendValues)
{
    // The bend is shifted by 8192 to an unsigned 14-bit number and split into two 7-bit halves,
    // low half first. 2048 becomes 10240 = 80 * 128, hence 0x00 and 0x50. Values beyond the range
    // are held at its ends instead of wrapping round.
    const struct {
        int value;
        uint8_t lsb, msb;
    } cases[] = {
        { 0, 0x00, 0x40 },
        { 2048, 0x00, 0x50 },
        { -8192, 0x00, 0x00 },
        { 8191, 0x7F, 0x7F },
        { 20000, 0x7F, 0x7F },
        { -20000, 0x00, 0x00 },
    };
    for (const auto& c : cases) {
        jdkmidi::MIDIMultiTrack tracks(1);
        jdkmidi::MIDITrackWriter writer(tracks);
        writer.pitchBend(0, 3, c.value);
        EXPECT_EQ(tracks.track(0).front().bytes, (Bytes { 0xE3, c.lsb, c.msb })) << c.value;
    }
}

TEST(MidiWriterTest, MessagesOfTheControlTrack)
{
    jdkmidi::MIDIMultiTrack tracks(1);
    jdkmidi::MIDITrackWriter writer(tracks);
    writer.addTimeSignature(0, 4, 2, 18, 8);
    writer.addTempo(0, 1'000'000);
    writer.addSysEx(0, { 0xF0, 0x7E, 0x7F, 0xF7 });
    // Channel 17 keeps its low four bits and becomes 1, so the status is 0x91.
    writer.noteOn(0, 17, 200, 300); // out-of-range values stay within their seven or four bits
    ASSERT_EQ(tracks.track(0).size(), 4u);
    EXPECT_EQ(tracks.track(0)[0].bytes, (Bytes { 0xFF, 0x58, 4, 4, 2, 18, 8 }));
    EXPECT_EQ(tracks.track(0)[1].bytes, (Bytes { 0xFF, 0x51, 3, 0x0F, 0x42, 0x40 }));
    // The stored length 3 counts the bytes after 0xF0, including the closing 0xF7.
    EXPECT_EQ(tracks.track(0)[2].bytes, (Bytes { 0xF0, 3, 0x7E, 0x7F, 0xF7 }));
    EXPECT_EQ(tracks.track(0)[3].bytes, (Bytes { 0x91, 200 & 0x7F, 300 & 0x7F }));
}

TEST(MidiWriterTest, EventsForATrackOutsideTheContainerAreDropped)
{
    jdkmidi::MIDIMultiTrack tracks(1);
    jdkmidi::MIDITrackWriter writer(tracks);
    // The container has only track 0, so 1 is the first index past its end.
    writer.selectTrack(1);
    writer.noteOn(0, 0, 60, 1);
    writer.selectTrack(-1);
    writer.noteOn(0, 0, 60, 1);
    EXPECT_TRUE(tracks.track(0).empty());
}

TEST(MidiWriterTest, RefusesTrackCountsAndDivisionsOutOfRange)
{
    jdkmidi::MIDIMultiTrack tracks(2);
    const struct {
        // Three tracks are more than the container holds, and division 0x8000 sets the bit that
        // marks SMPTE time instead of ticks per quarter.
        int trackCount, division;
    } cases[] = { { 0, 96 }, { 3, 96 }, { 2, 0 }, { 2, 0x8000 } };
    for (const auto& c : cases) {
        MemoryStream stream;
        EXPECT_FALSE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(c.trackCount, c.division))
            << c.trackCount << " " << c.division;
        // The arguments have to be checked before the header goes out, or a refused write would
        // leave half a file.
        EXPECT_TRUE(stream.bytes.empty());
    }
}

TEST(MidiWriterTest, SingleTrackIsFormatZero)
{
    jdkmidi::MIDIMultiTrack tracks(1);
    MemoryStream stream;
    ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(1, 480));
    // Bytes 8 to 13 hold the format, the track count and the division; 480 is 0x01E0.
    EXPECT_EQ(Bytes(stream.bytes.begin() + 8, stream.bytes.begin() + 14), (Bytes { 0, 0, 0, 1, 0x01, 0xE0 }));
}

TEST(MidiWriterTest, FileStreamWritesAndClosesItsFile)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("out.mid").string();
    jdkmidi::MIDIMultiTrack tracks(1);
    {
        // The stream takes over the open file and closes it at the end of this block. The size is
        // read only after that, when buffered bytes have reached the file.
        jdkmidi::MIDIFileWriteStreamFile stream(std::fopen(path.c_str(), "wb"));
        ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(1, 100));
    }
    // An empty track still gives the header, a chunk head and the four bytes of its end of track.
    EXPECT_EQ(TestSupport::readFile(path).size(), 14u + 8u + 4u);

    // A file that could not be opened arrives as a null pointer; the failure then shows in the
    // result of the write.
    jdkmidi::MIDIFileWriteStreamFile none(nullptr);
    EXPECT_FALSE(jdkmidi::MIDIFileWriteMultiTrack(tracks, none).write(1, 100));
}

} // namespace
