/*
 * Pins down the exact message sequences with which two players turn lists of tones into MIDI. Both
 * compare a new list with the held tones by id, then send note-offs, bends and note-ons to a
 * recording device. The piano player puts its tones on channel 0, while MidiTonePlayer2 gives each
 * tone a channel of its own, so that their bends stay independent. The tests drain the recorder
 * between steps, so an expectation covers just the messages since the last drain.
 */
#include "Audio/Midi/MidiOutDevice.h"
#include "Audio/Midi/MidiTonePlayer2.h"
#include "Audio/Midi/PianoMidiPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records every message as text.
class RecordingMidi : public MidiOutDevice {
public:
    // These overrides do not call the base class, so the players are judged by what they send and
    // not by the device's own records.
    void programChange(int channel, int program) override { add("prog", channel, program); }
    void noteOn(int channel, int note, int velocity) override { add("on", channel, note, velocity); }
    void noteOff(int channel, int note) override { add("off", channel, note); }
    void allSoundOff(int channel) override { add("allOff", channel); }
    void pitchBend(int channel, int value) override { add("bend", channel, value); }

    // An argument of -1 counts as absent and is left out of the text.
    void add(const char* what, int a, int b = -1, int c = -1)
    {
        std::string text = std::string(what) + " " + std::to_string(a);
        if (b != -1)
            text += " " + std::to_string(b);
        if (c != -1)
            text += " " + std::to_string(c);
        messages.push_back(text);
    }
    // Hands over the messages and leaves an empty list for the next step.
    std::vector<std::string> take() { return std::exchange(messages, {}); }
    std::vector<std::string> messages;
};

ToneSelection tone(int id, float frequency, int kind = 0)
{
    ToneSelection t;
    t.id = id;
    t.frequency = frequency;
    t.kind = kind;
    return t;
}

using Messages = std::vector<std::string>;

} // namespace

TEST(ToneSelection, NoteAndBendOfAFrequency)
{
    struct Case {
        float frequency;
        int note;
        int bend;
    };
    // The note is the nearest equal-tempered one and the bend covers the rest: 445 Hz lies 19.56
    // cents above A4, and 19.56 / 200 * 8192 is about 801.
    const Case cases[]
        = { { 440.0f, 69, 0 }, { 445.0f, 69, 801 }, { 261.6256f, 60, 0 }, { 435.0f, 69, -810 } };
    for (const Case& c : cases) {
        EXPECT_EQ(tone(1, c.frequency).midiNote(), c.note) << c.frequency;
        EXPECT_EQ(tone(1, c.frequency).pitchBend(), c.bend) << c.frequency;
    }
}

TEST(PianoMidiPlayer, MergesListsIntoNoteOnsAndOffs)
{
    RecordingMidi midi;
    PianoMidiPlayer piano(&midi);
    piano.setVelocity(0.5f);
    // Velocity 0.5 goes out as 64, since 0.5 * 127 = 63.5 is rounded up. The bend comes before its
    // note-on, so the note starts at the right pitch.
    piano.setTones({ tone(1, 440.0f), tone(3, 261.6256f) });
    EXPECT_EQ(midi.take(), (Messages { "bend 0 0", "on 0 69 64", "bend 0 0", "on 0 60 64" }));
    // The same list again sends nothing.
    piano.setTones({ tone(1, 440.0f), tone(3, 261.6256f) });
    EXPECT_TRUE(midi.take().empty());
    // Tone 1 is gone, tone 2 is new and tone 3 continues: one note-off, one strike, and silence
    // about the tone that stays.
    piano.setTones({ tone(2, 220.0f), tone(3, 261.6256f) });
    EXPECT_EQ(midi.take(), (Messages { "off 0 69", "bend 0 0", "on 0 57 64" }));
    piano.retrigger(tone(2, 220.0f));
    EXPECT_EQ(midi.take(), (Messages { "off 0 57", "bend 0 0", "on 0 57 64" }));
    piano.stopAll(false);
    EXPECT_EQ(midi.take(), (Messages { "allOff 0" }));
    EXPECT_TRUE(piano.currentTones().empty());
    // 0x105 is 261, too large for a program number; the low bits, 5, are sent.
    piano.setProgram(0x105);
    EXPECT_EQ(midi.take(), (Messages { "prog 0 5" }));
}

TEST(PianoMidiPlayer, ToneMovedToAnotherNoteLeavesNoNoteHanging)
{
    RecordingMidi midi;
    PianoMidiPlayer piano(&midi);
    piano.setTones({ tone(1, 440.0f) });
    // Within its note a held tone only bends.
    piano.setTones({ tone(1, 445.0f) });
    EXPECT_EQ(midi.take(), (Messages { "bend 0 0", "on 0 69 127", "bend 0 801" }));
    // 494 Hz belongs to note 71, about 0.41 cents above it, hence the bend of 17. The note-off
    // must name the old note, 69, or that one would sound on.
    piano.setTones({ tone(1, 494.0f) });
    EXPECT_EQ(midi.take(), (Messages { "off 0 69", "bend 0 17", "on 0 71 127" }));
    piano.setTones({});
    EXPECT_EQ(midi.take(), (Messages { "off 0 71" }));
}

TEST(PianoMidiPlayer, ANoteSoundsAtItsTonesFrequency)
{
    // A tone off the equal-tempered notes (194.18 Hz lies 16 cents below G3) is struck after its
    // bend, and so is a note of a tuning other than A4 = 440 Hz (A4 = 442 Hz: 7.85 cents up).
    struct Case {
        float frequency;
        Messages sent;
    };
    const Case cases[] = {
        { 194.18f, { "bend 0 -661", "on 0 55 127" } },
        { 442.0f, { "bend 0 322", "on 0 69 127" } },
        { 392.0f, { "bend 0 1", "on 0 67 127" } },
    };
    for (const Case& c : cases) {
        RecordingMidi midi;
        PianoMidiPlayer piano(&midi);
        piano.setTones({ tone(0, c.frequency) });
        EXPECT_EQ(midi.take(), c.sent) << c.frequency;
        piano.retrigger(tone(0, c.frequency));
        // Takes the note number out of the note-on text: in "on 0 55 127" it is the two characters
        // from index 5. This relies on a one-digit channel and a two-digit note.
        Messages again { "off 0 " + c.sent[1].substr(5, 2) };
        again.insert(again.end(), c.sent.begin(), c.sent.end());
        EXPECT_EQ(midi.take(), again) << c.frequency;
    }
}

TEST(PianoMidiPlayer, WithoutDeviceDoesNothing)
{
    PianoMidiPlayer piano(nullptr);
    piano.setTones({ tone(1, 440.0f) });
    piano.retrigger(tone(1, 440.0f));
    piano.stopAll(true);
    piano.setProgram(3);
    // Tones given without a device are not kept as held, so nothing is taken for sounding later.
    EXPECT_TRUE(piano.currentTones().empty());
}

TEST(MidiTonePlayer2, VelocityOfAFraction)
{
    // Fractions outside 0 to 1 are clamped before they become a velocity, so 1.2 gives 127 and
    // -0.3 gives 0.
    const std::pair<float, int> cases[] = { { 0.5f, 64 }, { 1.2f, 127 }, { -0.3f, 0 }, { 1.0f, 127 } };
    for (const auto& [fraction, velocity] : cases) {
        RecordingMidi midi;
        MidiTonePlayer2 player(&midi);
        player.setVelocity(fraction);
        player.setTones({ tone(1, 440.0f) });
        EXPECT_EQ(midi.take().back(), "on 1 69 " + std::to_string(velocity)) << fraction;
    }
}

TEST(MidiTonePlayer2, FourteenChannelsAndTheFifteenthToneIsDropped)
{
    RecordingMidi midi;
    MidiTonePlayer2 player(&midi);
    std::vector<ToneSelection> tones;
    for (int id = 0; id < 15; ++id)
        tones.push_back(tone(id, 440.0f));
    player.setTones(tones);
    // Channel 9 is left out because General MIDI reserves it for percussion, which leaves 14
    // channels from 1 to 15.
    const std::vector<int> expected { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15 };
    ASSERT_EQ(player.currentTones().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(player.currentTones()[i].id, static_cast<int>(i));
        EXPECT_EQ(player.currentTones()[i].channel, expected[i]);
    }
    const Messages sent = midi.take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "on 9 69 127"), 0);
    // A bend and a note-on for each of 14 tones; the fifteenth sends nothing and is not listed as
    // held.
    EXPECT_EQ(sent.size(), 28u);
}

TEST(MidiTonePlayer2, LastChannelFreedIsReusedFirst)
{
    RecordingMidi midi;
    MidiTonePlayer2 player(&midi);
    player.setTones({ tone(1, 440.0f), tone(2, 440.0f), tone(3, 440.0f), tone(4, 440.0f) });
    player.setTones({ tone(1, 440.0f), tone(2, 440.0f), tone(4, 440.0f) });
    midi.take();
    // Tone 3 had channel 3, so tone 7 gets it although channels from 5 up were never used. Unlike
    // the piano player, this one repeats the bend of the tones that continue.
    player.setTones({ tone(1, 440.0f), tone(2, 440.0f), tone(4, 440.0f), tone(7, 445.0f) });
    EXPECT_EQ(midi.take(), (Messages { "bend 1 0", "bend 2 0", "bend 4 0", "bend 3 801", "on 3 69 127" }));
    EXPECT_EQ(player.currentTones().back().channel, 3);
}

TEST(MidiTonePlayer2, ContinuingToneBendsWithinANoteAndRestrikesAcrossOne)
{
    RecordingMidi midi;
    MidiTonePlayer2 player(&midi);
    player.setTones({ tone(5, 440.0f) });
    EXPECT_EQ(midi.take(), (Messages { "bend 1 0", "on 1 69 127" }));
    player.setTones({ tone(5, 445.0f) });
    EXPECT_EQ(midi.take(), (Messages { "bend 1 801" }));
    player.setTones({ tone(5, 466.1638f) });
    EXPECT_EQ(midi.take(), (Messages { "off 1 69", "bend 1 0", "on 1 70 127" }));
    // The tone is looked up by id and its held note 70 is struck again; the 100 Hz passed in is
    // ignored. An id that is not held, as below, does nothing.
    player.retrigger(tone(5, 100.0f));
    EXPECT_EQ(midi.take(), (Messages { "off 1 70", "on 1 70 127" }));
    player.retrigger(tone(6, 100.0f));
    EXPECT_TRUE(midi.take().empty());
}

TEST(MidiTonePlayer2, ProgramsAreSentOncePerChannelUntilStopAll)
{
    RecordingMidi midi;
    MidiTonePlayer2 quiet(nullptr);
    quiet.setProgram(7);
    quiet.setTones({ tone(1, 440.0f) });
    EXPECT_TRUE(quiet.currentTones().empty());
    // Without a device the program is only stored; the first tone afterwards sends it.
    quiet.setDevice(&midi);
    // Tone 1 was not kept while the device was missing, so it counts as new here and is struck.
    quiet.setTones({ tone(1, 440.0f) });
    EXPECT_EQ(midi.take(), (Messages { "prog 1 7", "bend 1 0", "on 1 69 127" }));

    MidiTonePlayer2 player(&midi);
    player.setProgram(92);
    Messages expected;
    for (int channel = 1; channel <= 14; ++channel)
        expected.push_back("prog " + std::to_string(channel) + " 92");
    EXPECT_EQ(midi.take(), expected);
    player.setAlternateProgram(0);
    EXPECT_TRUE(midi.take().empty());
    // Kind 1 selects the alternate program, so channel 1 changes to 0. Channel 2 already has 92
    // and needs no program message.
    player.setTones({ tone(1, 440.0f, 1), tone(2, 440.0f) });
    EXPECT_EQ(midi.take(), (Messages { "prog 1 0", "bend 1 0", "on 1 69 127", "bend 2 0", "on 2 69 127" }));

    player.stopAll(true);
    expected.clear();
    for (int channel = 1; channel <= 15; ++channel)
        expected.push_back("allOff " + std::to_string(channel));
    EXPECT_EQ(midi.take(), expected);
    EXPECT_TRUE(player.currentTones().empty());
    // Channel 1 last received program 0, so a tone of kind 0 needs 92 sent there again.
    player.setTones({ tone(3, 440.0f) });
    EXPECT_EQ(midi.take(), (Messages { "prog 1 92", "bend 1 0", "on 1 69 127" }));
}
