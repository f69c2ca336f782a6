/*
 * Checks the system exclusive message that retunes single keys: its exact bytes, its reading back
 * into keys and frequencies, the refusal of other messages, and its way through a written and
 * re-read MIDI file. A frequency travels as a note number and a 14-bit fraction of a semitone, so
 * comparisons allow for rounding unless the pitch is exactly a note.
 */
#include "Platform/MidiFile/MidiTuning.h"
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"
#include "Platform/MidiFile/MIDITrackWriter.h"
#include "Platform/MidiFile/MidiFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(MidiTuningTest, SingleNoteTuningChangeBytes)
{
    // 440 Hz is exactly note 69, so its fraction is 0. 441 Hz lies about 3.93 cents higher, and
    // 0.0393 * 16384 rounds to 644, which is 5 * 128 + 4 and gives the bytes 5 and 4.
    EXPECT_EQ(MidiTuning::singleNoteTuningChange({ { 69, 440.0 }, { 70, 441.0 } }, 3),
        (Bytes { 0xF0, 0x7F, 0x7F, 0x08, 0x02, 3, 2, 69, 69, 0, 0, 70, 69, 5, 4, 0xF7 }));
    // Out of range frequencies are held to the lowest and highest expressible notes.
    EXPECT_EQ(MidiTuning::singleNoteTuningChange({ { 0, 0.0 }, { 1, 1e9 } }, 0, 0x10),
        (Bytes { 0xF0, 0x7F, 0x10, 0x08, 0x02, 0, 2, 0, 0, 0, 0, 1, 0x7F, 0x7F, 0x7E, 0xF7 }));
}

TEST(MidiTuningTest, ParsesWhatItWritesWithinAFractionStep)
{
    const std::vector<MidiTuning::NoteTuning> tunings { { 60, 261.63 }, { 69, 440.0 }, { 12, 16.5 } };
    const auto parsed = MidiTuning::parseSingleNoteTuningChange(MidiTuning::singleNoteTuningChange(tunings));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), tunings.size());
    for (size_t i = 0; i < tunings.size(); ++i) {
        EXPECT_EQ((*parsed)[i].key, tunings[i].key);
        const double cents = 1200.0 * std::log2((*parsed)[i].frequencyHz / tunings[i].frequencyHz);
        // One fraction step is 100 / 16384 cents, about 0.006; rounding to the nearest step stays
        // within half of that.
        EXPECT_LT(std::abs(cents), 100.0 / 16384.0) << i;
    }
}

TEST(MidiTuningTest, RefusesOtherAndMalformedMessages)
{
    const Bytes cases[] = {
        {}, { 0xF0, 0x7E, 0x7F, 0x08, 0x02, 0, 1, 69, 69, 0, 0, 0xF7 }, // non-real-time
        { 0xF0, 0x7F, 0x7F, 0x08, 0x07, 0, 1, 69, 69, 0, 0, 0xF7 }, // another sub-id
        { 0xF0, 0x7F, 0x7F, 0x08, 0x02, 0, 2, 69, 69, 0, 0, 0xF7 }, // count says two
        { 0xF0, 0x7F, 0x7F, 0x08, 0x02, 0, 1, 69, 69, 0, 0 }, // no closing byte
        { 0xF0, 0x7F, 0x7F, 0x08, 0x02, 0, 1, 69, 0x85, 0, 0, 0xF7 }, // data byte above 127
    };
    for (const Bytes& message : cases)
        EXPECT_FALSE(MidiTuning::parseSingleNoteTuningChange(message)) << message.size();
}

TEST(MidiTuningTest, NoChangeEntriesAreLeftOut)
{
    // Two entries are declared, but key 60 carries the "no change" pattern, so only key 69 comes
    // back.
    const auto parsed = MidiTuning::parseSingleNoteTuningChange(
        { 0xF0, 0x7F, 0x7F, 0x08, 0x02, 0, 2, 60, 0x7F, 0x7F, 0x7F, 69, 69, 0, 0, 0xF7 });
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0].key, 69);
    EXPECT_DOUBLE_EQ((*parsed)[0].frequencyHz, 440.0);
}

// Keeps the written file in memory, so the reader can be given the same bytes.
class MemoryStream : public jdkmidi::MIDIFileWriteStream {
public:
    bool write(const uint8_t* data, size_t size) override
    {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    Bytes bytes;
};

TEST(MidiTuningTest, TuningMessageTravelsThroughAFile)
{
    const Bytes message = MidiTuning::singleNoteTuningChange({ { 61, 280.0 } });
    jdkmidi::MIDIMultiTrack tracks(1);
    jdkmidi::MIDITrackWriter writer(tracks);
    writer.addSysEx(10, message);
    writer.noteOn(10, 0, 61, 100);
    MemoryStream stream;
    ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(1, 100));

    midifile::MidiFile midi;
    ASSERT_TRUE(midi.readBytes(stream.bytes.data(), stream.bytes.size()));
    ASSERT_GE(midi[0].size(), 2u);
    // The message and the note share tick 10; the message was added first and must stay first, so
    // that the tuning arrives before the note it applies to.
    EXPECT_EQ(midi[0][0].message, message);
    const auto parsed = MidiTuning::parseSingleNoteTuningChange(midi[0][0].message);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    // At 280 Hz a fraction step is only about 0.001 Hz, so the tolerance leaves ample room for
    // rounding.
    EXPECT_NEAR((*parsed)[0].frequencyHz, 280.0, 0.01);
    EXPECT_TRUE(midi[0][1].isNoteOn());
}

} // namespace
