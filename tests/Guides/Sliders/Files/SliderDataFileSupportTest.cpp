// The documents' slider files over real slider data: the layout part and the MIDI import of
// files written by the MIDI export, in a temp folder.
#include "Guides/Sliders/Files/SliderDataFileSupport.h"
#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Settings/Guides/NoteLookup.h"
#include "Sliders/SliderTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using SliderTests::Note;
using SliderTests::placeNotes;

// A slider part that is not a SliderData, for the cases where the file support has to decline the
// type it is given.
class OtherSliders : public NoteSliderPart {
public:
    void readFromElement(const XmlElement&) override { }
    bool hasNoteSequence() const override { return false; }
    double lastActiveEntrySeconds() const override { return 0.0; }
    FileFormatData& fileFormat() override { return format; }
    FileFormatData format;
};

// Equal-tempered notes from C0 at A4 = 440 Hz, which the MIDI export reads the sliders' notes by.
class TemperedNotes : public NoteLookup {
public:
    // The installed lookup is shared by the whole program, so the object has to live through the
    // export, and its destructor takes it out again before the next test.
    TemperedNotes() { NoteLookup::install(this, this); }
    ~TemperedNotes() override { NoteLookup::install(nullptr, nullptr); }
    // Twelve steps to the octave, with A4 as 57: 220 Hz is one octave below 440, so -12 + 57 = 45,
    // and 329.6276 Hz gives 52. The frequency has to be above zero for the logarithm.
    int nearestNote(double f) const override { return int(std::lround(12.0 * std::log2(f / 440.0) + 57.0)); }
    double noteFrequency(int index) const override { return 440.0 * std::exp2((index - 57) / 12.0); }
    double referenceFrequency() const override { return 440.0; }
    std::string noteName(int) const override { return {}; }
};

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(SliderDataFileSupport, TheLayoutPartIsTheSlidersLayoutElementWithoutTheFileFormat)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.sliders[1].frequency = 330.0f;
    // Set away from the target's 0 below, so that a file format slipping into the text or through
    // the load would show.
    data.fileFormatData.mirrored = 1;
    std::unique_ptr<LoadableFromXML> part = SliderDataFileSupport::instance().makeLayoutPart(data);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->elementName(), "SliderData");
    std::string text;
    part->saveToText(text);
    EXPECT_EQ(text.find("FileFormat"), std::string::npos);

    SliderData target;
    target.fileFormatData.mirrored = 0;
    // The part works on the slider data it was made from: loading into it changes target, which
    // therefore has to outlive it.
    std::unique_ptr<LoadableFromXML> targetPart = SliderDataFileSupport::instance().makeLayoutPart(target);
    ASSERT_TRUE(targetPart->loadFromText(text.c_str()));
    EXPECT_EQ(target.numSliders, 2);
    EXPECT_FLOAT_EQ(target.sliders[1].frequency, 330.0f);
    EXPECT_EQ(target.fileFormatData.mirrored, 0) << "the document's channel set-up stays";

    OtherSliders other;
    // An unsupported slider type is answered with a null part and a false import, so callers have
    // to check both results.
    EXPECT_EQ(SliderDataFileSupport::instance().makeLayoutPart(other), nullptr);
    EXPECT_FALSE(SliderDataFileSupport::instance().importMidiFile(other, qpath("none.mid")));
}

TEST(SliderDataFileSupport, AnExportedMidiFileImportsAsTimelineSlidersOverItsLength)
{
    TestSupport::TempDir temp;
    // Has to be installed before the export, which finds the notes through it.
    TemperedNotes notes;
    SliderData source;
    // The notes adjoin without gaps and end at 2 seconds, the length the import has to report.
    placeNotes(source, { { 0.0f, 0.5f, 220.0f }, { 0.5f, 1.5f, 329.6276f }, { 1.5f, 2.0f, 440.0f } });
    const auto path = temp.file("notes.mid");
    QString reason;
    ASSERT_TRUE(exportMidiFile(source, path.string(), true, false, reason)) << reason.toStdString();

    SliderData target;
    // One long note that the import has to replace: were the new notes added to it, there would be
    // four sliders, and the end would lie at 9 seconds.
    placeNotes(target, { { 0.0f, 9.0f, 100.0f } });
    const std::optional<double> end = SliderDataFileSupport::instance().importMidiFile(target, qpath(path));
    ASSERT_TRUE(end.has_value());
    // MIDI times are whole ticks, so the end may be off by a little and is compared within about a
    // hundredth of a second.
    EXPECT_NEAR(*end, 2.0, 0.011);
    EXPECT_TRUE(target.temporal);
    ASSERT_EQ(target.numSliders, 3);
    const float expected[] = { 220.0f, 329.6276f, 440.0f };
    // A tenth of a percent is far less than a semitone, about 6 percent, so a neighbouring note
    // would fail.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(target.sliders[size_t(i)].frequency, expected[i], expected[i] * 0.001) << i;
    EXPECT_NEAR(target.displayFrom, 0.0, 1e-9);
    // The displayed range is set to the whole imported sequence, from zero to the returned end.
    EXPECT_NEAR(target.displayTo, *end, 1e-6);
}

TEST(SliderDataFileSupport, AFileThatIsNoMidiFileLeavesTheSlidersAsTheyWere)
{
    TestSupport::TempDir temp;
    const auto path = temp.file("text.mid");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the import opens the file.
    std::ofstream(path) << "not a MIDI file";
    SliderData target;
    placeNotes(target, { { 0.0f, 1.0f, 100.0f } });
    // Two ways to fail, unreadable content and no file at all. Neither may clear the note placed
    // above.
    for (const auto& candidate : { path, temp.file("missing.mid") })
        EXPECT_FALSE(SliderDataFileSupport::instance().importMidiFile(target, qpath(candidate))) << candidate;
    ASSERT_EQ(target.numSliders, 1);
    EXPECT_FLOAT_EQ(target.sliders[0].frequency, 100.0f);
}

} // namespace
