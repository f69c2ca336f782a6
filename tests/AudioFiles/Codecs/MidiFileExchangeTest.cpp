/*
 * Checks MIDI export and import of note sliders through real files in temporary folders. For
 * export, SliderLinesDouble supplies the lines and the result is compared byte by byte or read
 * back with midifile::MidiFile and turned into text by describe. For import, writeFile builds
 * small MIDI files from Event lists, and SnapshotDouble records the calls and sliders that
 * importMidiFile produces. The last test joins both directions, and others cover failed writes and
 * unreadable input.
 */
#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "AudioFiles/Store/NoteSliderSnapshot.h"
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"
#include "Platform/MidiFile/MIDIFileWriteStreamFile.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"
#include "Platform/MidiFile/MIDITrackWriter.h"
#include "Platform/MidiFile/MidiFile.h"

#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The map goes from harmonic number to note and cents, with number 0 as the fundamental. The
// selected number may have no entry in the map, which is a case the export has to cope with.
struct Slider {
    float begin = 0.0f;
    float end = 0.0f;
    int32_t selected = 0;
    std::map<int32_t, SliderHarmonicNote> harmonics;
};

// Feeds the export from a fixed list. A line outside the list throws std::out_of_range through at,
// so an export that counts wrongly fails loudly, whereas an absent harmonic is a normal answer and
// gives nullopt.
class SliderLinesDouble : public NoteSliderLines {
public:
    explicit SliderLinesDouble(std::vector<Slider> sliders)
        : m_sliders(std::move(sliders))
    {
    }
    int lineCount() const override { return static_cast<int>(m_sliders.size()); }
    float lineBegin(int line) const override { return m_sliders.at(line).begin; }
    float lineEnd(int line) const override { return m_sliders.at(line).end; }
    int32_t selectedHarmonic(int line) const override { return m_sliders.at(line).selected; }
    std::optional<SliderHarmonicNote> harmonic(int line, int32_t number) const override
    {
        const auto& harmonics = m_sliders.at(line).harmonics;
        const auto found = harmonics.find(number);
        return found == harmonics.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::vector<Slider> m_sliders;
};

struct Entry {
    float frequency, begin, end;
};

// Records the order of calls next to the sliders themselves, so a test can tell that reset came
// first and finalize last, or that nothing was called.
class SnapshotDouble : public NoteSliderSnapshot {
public:
    void reset(bool kind) override { calls.push_back(kind ? "reset note" : "reset"); }
    void addSlider(float frequencyHz, float begin, float end) override
    {
        calls.push_back("add");
        entries.push_back({ frequencyHz, begin, end });
    }
    void finalize(bool kind) override { calls.push_back(kind ? "finalize note" : "finalize"); }

    std::vector<std::string> calls;
    std::vector<Entry> entries;
};

std::string text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// One line per event: "name:<text>", "bend@<tick>:<value>", "on@<tick>:<key>:<velocity>" or
// "off@<tick>:<key>:<velocity>" (channel messages on channel 1 only).
std::vector<std::string> describe(const midifile::MidiEventList& events)
{
    // Events that fit none of the branches, such as the end of a track, add no line. The expected
    // lists therefore hold the track name and the channel messages alone.
    std::vector<std::string> out;
    for (const midifile::MidiEvent& event : events) {
        const std::string at = "@" + std::to_string(event.tick) + ":";
        if (event.metaType() == 4)
            out.push_back("name:" + text(event.metaData()));
        else if (event.channel() > 0)
            out.push_back("other channel");
        else if (event.isPitchBend())
            out.push_back("bend" + at + std::to_string(event.pitchBendValue()));
        else if (event.isNoteOn() || event.isNoteOff())
            out.push_back((event.isNoteOn() ? "on" : "off") + at + std::to_string(event.getKeyNumber()) + ":"
                + std::to_string(event.getVelocity()));
    }
    return out;
}

Slider slider(float begin, float end, int32_t note, float cents)
{
    // The harmonic stored under 0 is also the selected one, so a slider made here has no separate
    // overtone to export.
    return { begin, end, 0, { { 0, { note, cents } } } };
}

TEST(MidiFileExchangeTest, ExportWritesTheExactFile)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("a4.mid").string();
    QString reason;
    ASSERT_TRUE(
        exportMidiFile(SliderLinesDouble({ slider(1.234f, 2.5f, 57, 50.0f) }), path, true, false, reason))
        << reason.toStdString();

    // The header asks for format 1, 2 tracks and 100 ticks per quarter note. The control track's
    // length of 57 is the sum of its events: 17 for the name, 21 for the second text, 8 for the
    // time signature, 7 for the tempo and 4 for the end of track.
    Bytes expected { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 100, 'M', 'T', 'r', 'k', 0, 0, 0, 57 };
    const auto appendText = [&expected](uint8_t type, const std::string& value) {
        // The length goes into a single byte, which is a valid MIDI variable-length number up to
        // 127. The texts used here are far shorter.
        expected.insert(expected.end(), { 0x00, 0xFF, type, static_cast<uint8_t>(value.size()) });
        expected.insert(expected.end(), value.begin(), value.end());
    };
    appendText(4, "control track");
    appendText(2, "Tonalrix Surveyor");
    expected.insert(expected.end(), { 0x00, 0xFF, 0x58, 4, 4, 2, 18, 8 });
    // 0x0F4240 is 1,000,000 microseconds per quarter note. With 100 ticks per quarter, one tick is
    // a hundredth of a second, which is why export times turn into ticks by multiplying by 100.
    expected.insert(expected.end(), { 0x00, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40 });
    expected.insert(expected.end(), { 0x00, 0xFF, 0x2F, 0x00 });
    expected.insert(expected.end(), { 'M', 'T', 'r', 'k', 0, 0, 0, 31 });
    appendText(4, "fundamental");
    // The delta of 123 is 1.234 s rounded to ticks. The two data bytes carry 7 bits each, low part
    // first, so 0x50 * 128 = 10240, the centre 8192 plus 2048 for 50 cents.
    expected.insert(expected.end(), { 123, 0xE0, 0x00, 0x50 }); // 8192 + 2048
    // Slider note 57 becomes MIDI key 69: the export adds 12.
    expected.insert(expected.end(), { 0, 0x90, 69, 127 });
    // Deltas count from the previous event, so the end at tick 250 is written as 250 - 123 = 127.
    expected.insert(expected.end(), { 127, 0x80, 69, 64 });
    expected.insert(expected.end(), { 0x00, 0xFF, 0x2F, 0x00 });

    const std::string written = TestSupport::readFile(path);
    EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
}

struct ExportCase {
    bool pitchBends;
    bool overtones;
    std::vector<std::vector<std::string>> tracks; // after the control track
};

TEST(MidiFileExchangeTest, ExportTracksForEachOption)
{
    // Key 52 with an overtone on key 64. Its bend differs from that of the fundamental: 5 cents
    // give 5 / 200 * 8192 = 204.8, rounded to 205, and 10 cents give 410.
    Slider withOvertone = slider(1.0f, 2.0f, 40, 10.0f);
    withOvertone.selected = 2;
    withOvertone.harmonics[2] = { 52, 5.0f };
    // Harmonic 3 is selected but does not exist. The slider must still appear among the
    // fundamentals as key 42 and add nothing to the overtones.
    Slider missingHarmonic = slider(2.0f, 3.0f, 30, 0.0f);
    missingHarmonic.selected = 3;
    const SliderLinesDouble sliders({
        slider(0.5f, 1.0f, 45, -30.0f), withOvertone, missingHarmonic,
        slider(3.0f, 3.5f, 120, 0.0f), // note 132: beyond MIDI, left out
    });
    // Where one slider ends at the tick at which the next begins, the note-off comes first, as at
    // ticks 100 and 200. With bends on, the bend stands between that note-off and the new note-on,
    // so it is in force when the note starts.
    const std::vector<std::string> plain { "name:fundamental", "on@50:57:127", "off@100:57:64",
        "on@100:52:127", "off@200:52:64", "on@200:42:127", "off@300:42:64" };
    const std::vector<std::string> bent { "name:fundamental", "bend@50:-1229", "on@50:57:127",
        "off@100:57:64", "bend@100:410", "on@100:52:127", "off@200:52:64", "bend@200:0", "on@200:42:127",
        "off@300:42:64" };
    // The overtone track, when asked for, comes before the fundamentals. It holds one note: the
    // first slider has its fundamental selected, the third lacks its harmonic, and the last is out
    // of range.
    const ExportCase cases[] = {
        { false, false, { plain } },
        { true, false, { bent } },
        { false, true, { { "name:overtones", "on@100:64:127", "off@200:64:64" }, plain } },
        { true, true, { { "name:overtones", "bend@100:205", "on@100:64:127", "off@200:64:64" }, bent } },
    };
    TestSupport::TempDir dir;
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pitchBends) + " " + std::to_string(c.overtones));
        const std::string path = dir.file("out.mid").string();
        QString reason;
        ASSERT_TRUE(exportMidiFile(sliders, path, c.pitchBends, c.overtones, reason)) << reason.toStdString();
        midifile::MidiFile midi;
        ASSERT_TRUE(midi.read(path));
        EXPECT_EQ(midi.getFormat(), 1);
        EXPECT_EQ(midi.getDivision(), 100);
        // The control track accounts for the extra one, and it is also why the comparison below
        // starts at index 1.
        ASSERT_EQ(midi.getTrackCount(), static_cast<int>(c.tracks.size()) + 1);
        for (size_t t = 0; t < c.tracks.size(); ++t)
            EXPECT_EQ(describe(midi[static_cast<int>(t) + 1]), c.tracks[t]) << "track " << t + 1;
    }
}

TEST(MidiFileExchangeTest, OvertoneTrackIsNamedEvenWhenEmpty)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("out.mid").string();
    QString reason;
    ASSERT_TRUE(
        exportMidiFile(SliderLinesDouble({ slider(0.0f, 1.0f, 57, 0.0f) }), path, false, true, reason))
        << reason.toStdString();
    midifile::MidiFile midi;
    ASSERT_TRUE(midi.read(path));
    // Control track, overtones and fundamentals. The slider has no overtone selected, yet the
    // track must stay, so that track positions do not depend on the content.
    ASSERT_EQ(midi.getTrackCount(), 3);
    EXPECT_EQ(describe(midi[1]), (std::vector<std::string> { "name:overtones" }));
}

TEST(MidiFileExchangeTest, ExportTicksAndPitchBends)
{
    // A bend is cents / 200 * 8192, rounded and held within -8191 to 8191. For 200 cents the
    // product is 8192, one too many, so it becomes 8191; the negative side stops at -8191 to
    // match. A cents value that is not a number gives no bend.
    const struct {
        float begin, end, cents;
        int64_t beginTick, endTick;
        int bend;
    } cases[] = {
        { 1.234f, 2.5f, 50.0f, 123, 250, 2048 },
        { 0.125f, 0.375f, -50.0f, 13, 38, -2048 }, // halves round away from zero
        { -1.0f, 0.0f, 0.0f, 0, 0, 0 }, // no tick before 0
        { 0.0f, 1.0f, 200.0f, 0, 100, 8191 },
        { 0.0f, 1.0f, -200.0f, 0, 100, -8191 },
        { 0.0f, 1.0f, 500.0f, 0, 100, 8191 }, // beyond the bend range
        { 0.0f, 1.0f, NAN, 0, 100, 0 },
    };
    TestSupport::TempDir dir;
    const std::string path = dir.file("out.mid").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        QString reason;
        ASSERT_TRUE(exportMidiFile(
            SliderLinesDouble({ slider(c.begin, c.end, 57, c.cents) }), path, true, false, reason))
            << reason.toStdString();
        midifile::MidiFile midi;
        ASSERT_TRUE(midi.read(path));
        const midifile::MidiEventList& events = midi[1];
        // Track name, bend, note-on, note-off and end of track, in that order; the indexes below
        // rely on it.
        ASSERT_EQ(events.size(), 5u);
        EXPECT_EQ(events[1].tick, c.beginTick);
        EXPECT_EQ(events[1].pitchBendValue(), c.bend);
        EXPECT_EQ(events[2].tick, c.beginTick);
        EXPECT_EQ(events[3].tick, c.endTick);
    }
}

// An export that cannot be written whole says why, leaves no file under a fresh name and keeps an
// earlier file byte for byte: a missing folder, a file-size limit and a full disk.
TEST(MidiFileExchangeTest, AnExportThatCannotBeWrittenSaysWhyAndKeepsWhatWasThere)
{
    std::vector<Slider> many;
    // Each note needs at least 12 bytes: a bend, a note-on and a note-off of 4 bytes with their
    // deltas. That makes 6000 bytes for the fundamentals, more than both the 1024-byte limit and
    // the 4096-byte disk, so the write has to break off.
    for (int i = 0; i < 500; ++i)
        many.push_back(slider(float(i) * 0.1f, float(i) * 0.1f + 0.05f, 57 + i % 12, 10.0f));
    const SliderLinesDouble sliders(many);
    TestSupport::TempDir dir;
    TestSupport::SmallDisk disk(dir.path(), 4096);
    struct Case {
        const char* name;
        std::filesystem::path folder;
        bool limited;
        bool earlier;
        const char* reason;
    };
    const Case cases[] = {
        { "missing folder", dir.path() / "missing", false, false, "No such file or directory" },
        { "limit, fresh name", dir.path() / "limit-fresh", true, false, "File too large" },
        { "limit, earlier file", dir.path() / "limit-earlier", true, true, "File too large" },
        { "full disk, fresh name", disk.path() / "fresh", false, false, "No space left on device" },
        { "full disk, earlier file", disk.path() / "earlier", false, true, "No space left on device" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The small disk may not be available on this machine; its two cases are then skipped
        // while the others still run.
        if (c.folder.parent_path() == disk.path() && !disk.available())
            continue;
        // This one folder has to stay absent, as its absence is what makes the export fail.
        if (c.folder.filename() != "missing")
            std::filesystem::create_directories(c.folder);
        const std::filesystem::path path = c.folder / "notes.mid";
        if (c.earlier)
            TestSupport::writeFile(path, "earlier");
        QString reason;
        {
            // The limit ends with this block, before the checks. The earlier file is also written
            // outside it, so the export is what meets the limit.
            std::optional<TestSupport::FileSizeLimit> limit;
            if (c.limited)
                limit.emplace(1024);
            EXPECT_FALSE(exportMidiFile(sliders, path.string(), true, true, reason));
        }
        EXPECT_EQ(reason, c.reason);
        if (c.earlier) {
            EXPECT_EQ(TestSupport::readFile(path), "earlier");
            // Exactly one entry means that, besides the earlier file, no partly written or
            // temporary file is left in the folder.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.folder), {}), 1);
        } else {
            EXPECT_FALSE(std::filesystem::exists(c.folder) && !std::filesystem::is_empty(c.folder));
        }
    }
}

// An event of a file made for an import: a note-on, a note-off, a note-on with velocity 0, or a
// tempo change (key is then the microseconds per quarter note).
enum class Kind { On, Off, OnZero, Tempo };

struct Event {
    int track;
    uint32_t tick;
    Kind kind;
    int key;
    int channel = 0;
};

// Tracks 0 to 2 are written even when some have no events. An assertion that fails in here ends
// this helper alone; the calling test carries on.
void writeFile(const std::string& path, const std::vector<Event>& events, int division = 100)
{
    jdkmidi::MIDIMultiTrack tracks(3);
    jdkmidi::MIDITrackWriter writer(tracks);
    for (const Event& e : events) {
        writer.selectTrack(e.track);
        switch (e.kind) {
        case Kind::On:
            writer.noteOn(e.tick, e.channel, e.key, 100);
            break;
        case Kind::Off:
            writer.noteOff(e.tick, e.channel, e.key, 64);
            break;
        case Kind::OnZero:
            writer.noteOn(e.tick, e.channel, e.key, 0);
            break;
        case Kind::Tempo:
            writer.addTempo(e.tick, static_cast<uint32_t>(e.key));
            break;
        }
    }
    jdkmidi::MIDIFileWriteStreamFile stream(std::fopen(path.c_str(), "wb"));
    ASSERT_TRUE(jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(3, division));
}

// The result is listed apart from the entries because they can disagree: an import may add sliders
// and still return false.
struct ImportCase {
    const char* name;
    std::vector<Event> events;
    bool result;
    std::vector<Entry> entries;
};

TEST(MidiFileExchangeTest, ImportMakesOneSliderPerNote)
{
    const float a4 = 440.0f;
    const float c4 = 261.6256f;
    // Without a tempo event MIDI assumes 500,000 microseconds per quarter note, so at 100 ticks
    // per quarter, tick 100 is 0.5 s. In the tempo case, 200 ticks at 1,000,000 take 2 s and the
    // next 100 at 500,000 take 0.5 s, which puts tick 300 at 2.5 s. A tempo in track 0 also
    // governs the notes of track 1. The return value is true if the last slider added ends after
    // 0. Note-ons and note-offs are paired by track and key, whatever the channel.
    const ImportCase cases[] = {
        { "note-off messages",
            { { 1, 0, Kind::On, 69 }, { 1, 100, Kind::Off, 69 }, { 1, 100, Kind::On, 60 },
                { 1, 150, Kind::Off, 60 } },
            true, { { a4, 0.0f, 0.5f }, { c4, 0.5f, 0.75f } } },
        { "velocity 0",
            { { 1, 0, Kind::On, 69 }, { 1, 100, Kind::OnZero, 69 }, { 1, 100, Kind::On, 60 },
                { 1, 150, Kind::OnZero, 60 } },
            true, { { a4, 0.0f, 0.5f }, { c4, 0.5f, 0.75f } } },
        { "tempo change",
            { { 0, 0, Kind::Tempo, 1'000'000 }, { 0, 200, Kind::Tempo, 500'000 }, { 1, 100, Kind::On, 69 },
                { 1, 300, Kind::Off, 69 } },
            true, { { a4, 1.0f, 2.5f } } },
        { "only note ends at 0", { { 1, 0, Kind::On, 69 }, { 1, 0, Kind::Off, 69 } }, false,
            { { a4, 0.0f, 0.0f } } },
        { "last note added ends at 0",
            { { 1, 0, Kind::On, 60 }, { 1, 100, Kind::Off, 60 }, { 2, 0, Kind::On, 69 },
                { 2, 0, Kind::Off, 69 } },
            false, { { c4, 0.0f, 0.5f }, { a4, 0.0f, 0.0f } } },
        { "no notes", { { 0, 0, Kind::Tempo, 500'000 } }, false, {} },
        { "note-off without start, note left open",
            { { 1, 0, Kind::Off, 60 }, { 1, 10, Kind::On, 69 }, { 1, 20, Kind::Off, 69 },
                { 1, 30, Kind::On, 60 } },
            true, { { a4, 0.05f, 0.1f } } },
        { "second note-on replaces the start",
            { { 1, 0, Kind::On, 69 }, { 1, 100, Kind::On, 69 }, { 1, 200, Kind::Off, 69 },
                { 1, 300, Kind::Off, 69 } },
            true, { { a4, 0.5f, 1.0f } } },
        { "channels share a key", { { 1, 0, Kind::On, 69, 0 }, { 1, 100, Kind::Off, 69, 5 } }, true,
            { { a4, 0.0f, 0.5f } } },
        { "tracks do not", { { 1, 0, Kind::On, 69 }, { 2, 100, Kind::Off, 69 } }, false, {} },
    };
    TestSupport::TempDir dir;
    const std::string path = dir.file("in.mid").string();
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.events);
        SnapshotDouble snapshot;
        EXPECT_EQ(importMidiFile(snapshot, QString::fromStdString(path)), c.result);
        ASSERT_EQ(snapshot.entries.size(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_NEAR(snapshot.entries[i].frequency, c.entries[i].frequency, 0.001f) << i;
            EXPECT_FLOAT_EQ(snapshot.entries[i].begin, c.entries[i].begin) << i;
            EXPECT_FLOAT_EQ(snapshot.entries[i].end, c.entries[i].end) << i;
        }
        // Holds for the cases that return false as well: once a file could be read, the snapshot
        // is reset and finalized even if no note was found.
        EXPECT_EQ(snapshot.calls.front(), "reset note");
        EXPECT_EQ(snapshot.calls.back(), "finalize note");
    }
}

TEST(MidiFileExchangeTest, UnreadableFileLeavesTheSnapshotUntouched)
{
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("bad.mid"), "MThd\0\0\0\6\0\1\0\2\0d MTrk");
    for (const char* name : { "bad.mid", "missing.mid" }) {
        SnapshotDouble snapshot;
        EXPECT_FALSE(importMidiFile(snapshot, QString::fromStdString(dir.file(name).string()))) << name;
        // A failed read must come before reset, otherwise choosing a bad file would wipe the
        // sliders already there.
        EXPECT_TRUE(snapshot.calls.empty()) << name;
    }
}

TEST(MidiFileExchangeTest, ExportedSlidersImportBack)
{
    Slider withOvertone = slider(1.0f, 2.25f, 45, 30.0f);
    // A negative harmonic number is exported like a positive one. Its note 33 becomes key 45,
    // which is 110 Hz.
    withOvertone.selected = -1;
    withOvertone.harmonics[-1] = { 33, -20.0f };
    const SliderLinesDouble sliders({ slider(0.25f, 0.75f, 57, -40.0f), withOvertone });
    TestSupport::TempDir dir;
    // The space and the non-ASCII letter check that export, given a std::string, and import, given
    // a QString, arrive at the same file name.
    const std::string path = dir.file("round trip ä.mid").string();
    QString reason;
    ASSERT_TRUE(exportMidiFile(sliders, path, true, true, reason)) << reason.toStdString();

    SnapshotDouble snapshot;
    ASSERT_TRUE(importMidiFile(snapshot, QString::fromStdString(path)));
    // The overtone track comes first; cents are not read back.
    const std::vector<Entry> expected { { 110.0f, 1.0f, 2.25f }, { 440.0f, 0.25f, 0.75f },
        { 220.0f, 1.0f, 2.25f } };
    ASSERT_EQ(snapshot.entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(snapshot.entries[i].frequency, expected[i].frequency, 0.001f) << i;
        EXPECT_FLOAT_EQ(snapshot.entries[i].begin, expected[i].begin) << i;
        EXPECT_FLOAT_EQ(snapshot.entries[i].end, expected[i].end) << i;
    }
}

} // namespace
