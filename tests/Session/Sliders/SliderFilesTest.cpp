// A document's slider layout files and MIDI files, in real files of a temp folder: the layout
// and the window's frequency axis round trip, a file without sliders is refused with nothing
// changed, and MIDI files are written from the sliders and read back into them.
#include "SessionFixture.h"

#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "AudioFiles/Store/NoteSliderSnapshot.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/XmlAttributes.h"
#include "Profiles/Profile.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Sliders/SliderFileSupport.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFile>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kRate = 8000;

struct Note {
    float hz = 0.0f;
    float begin = 0.0f;
    float end = 0.0f;
};

// Sliders as notes; the MIDI export reads them as the fundamentals of lines.
class NoteSlidersDouble : public SliderPartDouble, public NoteSliderLines {
public:
    int lineCount() const override { return static_cast<int>(notes.size()); }
    float lineBegin(int line) const override { return notes[size_t(line)].begin; }
    float lineEnd(int line) const override { return notes[size_t(line)].end; }
    int32_t selectedHarmonic(int) const override { return 0; }
    std::optional<SliderHarmonicNote> harmonic(int line, int32_t number) const override
    {
        if (number != 0)
            return std::nullopt;
        // Semitones above C0 (16.3516 Hz).
        const double semitones = 12.0 * std::log2(notes[size_t(line)].hz / 16.351597831287414);
        SliderHarmonicNote note;
        note.noteIndex = static_cast<int32_t>(std::lround(semitones));
        note.cents = static_cast<float>((semitones - note.noteIndex) * 100.0);
        return note;
    }

    std::vector<Note> notes;
};

// The layout part of the double: one "Note" child per note.
class NoteLayoutPart : public LoadableFromXML {
public:
    explicit NoteLayoutPart(NoteSlidersDouble& sliders)
        : m_sliders(sliders)
    {
    }
    void readFromElement(const XmlElement& element) override
    {
        m_sliders.notes.clear();
        for (const XmlElement& child : element.children("Note")) {
            Note note;
            getAttributeFloat(note.hz, child.attribute("hz"));
            getAttributeFloat(note.begin, child.attribute("begin"));
            getAttributeFloat(note.end, child.attribute("end"));
            m_sliders.notes.push_back(note);
        }
    }
    void writeToElement(XmlElement& element) const override
    {
        for (const Note& note : m_sliders.notes) {
            XmlElement child = element.appendChild("Note");
            child.setAttribute("hz", formatXmlFloat(note.hz));
            child.setAttribute("begin", formatXmlFloat(note.begin));
            child.setAttribute("end", formatXmlFloat(note.end));
        }
    }
    std::string elementName() const override { return "SliderData"; }

private:
    NoteSlidersDouble& m_sliders;
};

struct NoteCollector : NoteSliderSnapshot {
    void reset(bool) override { notes.clear(); }
    void addSlider(float hz, float begin, float end) override { notes.push_back({ hz, begin, end }); }
    void finalize(bool) override { }
    std::vector<Note> notes;
};

// The slider layer's file support over the double, with the real MIDI reader.
class SliderFilesDouble : public SliderFileSupport {
public:
    std::unique_ptr<LoadableFromXML> makeLayoutPart(NoteSliderPart& sliders) override
    {
        auto* notes = dynamic_cast<NoteSlidersDouble*>(&sliders);
        return notes ? std::make_unique<NoteLayoutPart>(*notes) : nullptr;
    }
    std::optional<double> importMidiFile(NoteSliderPart& sliders, const QString& path) override
    {
        auto* notes = dynamic_cast<NoteSlidersDouble*>(&sliders);
        NoteCollector read;
        if (!notes || !::importMidiFile(read, path))
            return std::nullopt;
        notes->notes = read.notes;
        double end = 0.0;
        for (const Note& note : read.notes)
            end = std::max(end, double(note.end));
        return end;
    }
};

class SliderFilesTest : public SessionTest {
protected:
    SliderFilesTest()
    {
        withSupport = environment;
        withSupport.makeSliderPart = [] { return std::make_unique<NoteSlidersDouble>(); };
        withSupport.sliderFiles = &support;
        window = std::make_unique<SessionHandle>(engine, withSupport, nullptr);
    }

    FileSessionImplementation& document() { return window->document(); }
    FileSessionViewData& view() { return window->viewData(); }
    NoteSlidersDouble* sliders() { return dynamic_cast<NoteSlidersDouble*>(document().sliders()); }

    bool openTone(double seconds)
    {
        const auto wav = temp.file("tone.wav");
        TestSupport::writeWav(wav, TestSupport::sine(440.0, kRate, int(seconds * kRate), 0.5), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        return window->openFile(wav.string(), nullptr);
    }

    void setNotes(std::vector<Note> notes)
    {
        ASSERT_TRUE(document().sliders() != nullptr || openTone(0.5));
        ASSERT_NE(sliders(), nullptr);
        sliders()->notes = std::move(notes);
    }

    SliderFilesDouble support;
    SessionEnvironment withSupport;
    std::unique_ptr<SessionHandle> window;
};

TEST_F(SliderFilesTest, ALayoutFileRoundTripsTheSlidersAndTheFrequencyAxis)
{
    ASSERT_TRUE(openTone(1.0));
    setNotes({ { 220.0f, 0.0f, 0.5f }, { 330.0f, 0.5f, 1.25f } });
    LinLogConverter axis = view().drawTables.axis(0);
    axis.setScaleMode(LinLogConverter::kLinear, true);
    axis.setRange(false, 80.0, 2000.0);
    view().drawTables.setFrequencyAxis(axis);
    const auto path = temp.file("layouts/voice.tsy");
    document().saveSliderLayoutFile(view(), path.string());

    // A settings file: the root, its release attributes and both parts.
    Profile written;
    ASSERT_TRUE(written.loadFromFile(path.string()));
    EXPECT_TRUE(written.hasData("SliderData"));
    EXPECT_TRUE(written.hasData("LinLog"));

    sliders()->notes.clear();
    LinLogConverter other = view().drawTables.axis(0);
    other.setScaleMode(LinLogConverter::kLogarithmic, true);
    other.setRange(false, 50.0, 8000.0);
    view().drawTables.setFrequencyAxis(other);

    document().loadSliderLayoutFile(view(), path.string());
    ASSERT_EQ(sliders()->notes.size(), 2u);
    EXPECT_FLOAT_EQ(sliders()->notes[1].hz, 330.0f);
    EXPECT_FLOAT_EQ(sliders()->notes[1].end, 1.25f);
    for (int which : { 0, 1 }) {
        EXPECT_EQ(view().drawTables.axis(which).scaleMode(), LinLogConverter::kLinear) << which;
        EXPECT_NEAR(view().drawTables.axis(which).requiredMinimum(), 80.0, 1e-9) << which;
        EXPECT_NEAR(view().drawTables.axis(which).requiredMaximum(), 2000.0, 1e-9) << which;
    }
}

TEST_F(SliderFilesTest, ASettingsFileWithoutSlidersIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(openTone(1.0));
    setNotes({ { 440.0f, 0.0f, 1.0f } });
    const auto path = temp.file("analyzer.tsy");
    {
        std::ofstream out(path);
        out << "<?xml version=\"1.0\"?>\n<TonalrixSurveyor releaseVersion=\"7\">"
               "<LinLog scaleMode=\"0\"/><AnalyzerData numPointsPerTransform=\"4096\"/></TonalrixSurveyor>\n";
    }
    const int modeBefore = view().drawTables.axis(0).scaleMode();
    try {
        document().loadSliderLayoutFile(view(), path.string());
        FAIL() << "a file without sliders was loaded";
    } catch (const NMException&) {
        FAIL() << "the refusal is a runtime error of its own";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unrecognized file type");
    }
    ASSERT_EQ(sliders()->notes.size(), 1u);
    EXPECT_EQ(view().drawTables.axis(0).scaleMode(), modeBefore) << "the axis stays as it was";
}

TEST_F(SliderFilesTest, UnreadableLayoutFilesThrowTheXmlBasesErrors)
{
    ASSERT_TRUE(openTone(0.5));
    setNotes({ { 440.0f, 0.0f, 0.5f } });
    const auto broken = temp.file("broken.tsy");
    std::ofstream(broken) << "<TonalrixSurveyor><SliderData>";
    const auto empty = temp.file("empty.tsy");
    std::ofstream(empty) << "";
    for (const auto& path : { broken, empty, temp.file("missing.tsy") })
        EXPECT_THROW(document().loadSliderLayoutFile(view(), path.string()), NMException) << path;
    EXPECT_EQ(sliders()->notes.size(), 1u);
}

TEST_F(SliderFilesTest, AFailedSaveKeepsTheEarlierLayout)
{
    ASSERT_TRUE(openTone(0.5));
    setNotes({ { 440.0f, 0.0f, 0.5f } });
    // A folder where the file should go: nothing can be written.
    const auto blocked = temp.file("blocked.tsy");
    std::filesystem::create_directories(blocked);
    EXPECT_THROW(document().saveSliderLayoutFile(view(), blocked.string()), NMException);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// The layout fits the write buffer, so only the flush at the end meets the full disk.
TEST_F(SliderFilesTest, ASaveOntoAFullDiskKeepsTheEarlierLayoutWhole)
{
    ASSERT_TRUE(openTone(1.0));
    setNotes({ { 220.0f, 0.0f, 0.5f } });
    const auto path = temp.file("layouts/voice.tsy");
    document().saveSliderLayoutFile(view(), path.string());
    const std::string earlier = TestSupport::readFile(path);
    setNotes({ { 220.0f, 0.0f, 0.5f }, { 330.0f, 0.5f, 1.0f } });
    {
        const TestSupport::FileSizeLimit limit(64);
        EXPECT_THROW(document().saveSliderLayoutFile(view(), path.string()), NMException);
    }
    EXPECT_TRUE(TestSupport::readFile(path) == earlier) << "the earlier layout changed";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { "voice.tsy" }) << "a partial file is left beside the layout";
}

TEST_F(SliderFilesTest, ExportedMidiFilesReadBackAsTheSameNotes)
{
    ASSERT_TRUE(openTone(2.0));
    setNotes({ { 220.0f, 0.0f, 0.5f }, { 261.6256f, 0.5f, 1.0f }, { 440.0f, 1.0f, 1.5f } });
    const auto path = temp.file("notes.mid");
    QString reason;
    ASSERT_TRUE(document().exportMidiFile(path.string(), reason)) << reason.toStdString();

    const std::vector<Note> written = sliders()->notes;
    sliders()->notes.clear();
    ASSERT_TRUE(document().importMidiFile(view(), QString::fromStdString(path.string())));
    ASSERT_EQ(sliders()->notes.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_NEAR(sliders()->notes[i].hz, written[i].hz, written[i].hz * 0.001) << i;
        EXPECT_NEAR(sliders()->notes[i].begin, written[i].begin, 0.011) << i;
        EXPECT_NEAR(sliders()->notes[i].end, written[i].end, 0.011) << i;
    }
    EXPECT_EQ(window->endFrame(), 2 * kRate) << "a longer document is not shortened";
}

TEST_F(SliderFilesTest, AMidiImportIntoAnEmptyDocumentMakesItAsLongAsTheNotes)
{
    ASSERT_TRUE(openTone(2.0));
    setNotes({ { 330.0f, 0.25f, 1.0f }, { 440.0f, 1.0f, 3.0f } });
    const auto path = temp.file("long.mid");
    QString reason;
    ASSERT_TRUE(document().exportMidiFile(path.string(), reason)) << reason.toStdString();

    SessionHandle empty(engine, withSupport, nullptr);
    empty.createNewFile();
    ASSERT_EQ(empty.endFrame(), 0);
    ASSERT_TRUE(empty.document().importMidiFile(empty.viewData(), QString::fromStdString(path.string())));
    EXPECT_TRUE(empty.document().primaryStore().hasRecordingFile());
    const double secondsPerFrame = empty.viewData().timeLine().secondsPerFrame();
    ASSERT_GT(secondsPerFrame, 0.0);
    EXPECT_NEAR(empty.endFrame() * secondsPerFrame, 3.0, 0.02);
    EXPECT_TRUE(empty.isModified());
}

TEST_F(SliderFilesTest, AFileThatIsNoMidiFileChangesNothing)
{
    ASSERT_TRUE(openTone(1.0));
    setNotes({ { 440.0f, 0.0f, 1.0f } });
    const auto notMidi = temp.file("tone.mid");
    std::filesystem::copy_file(temp.file("tone.wav"), notMidi);
    for (const auto& path : { notMidi, temp.file("missing.mid") })
        EXPECT_FALSE(document().importMidiFile(view(), QString::fromStdString(path.string()))) << path;
    ASSERT_EQ(sliders()->notes.size(), 1u);
    EXPECT_EQ(window->endFrame(), kRate);
    EXPECT_FALSE(window->isModified());
}

TEST_F(SliderFilesTest, WithoutTheSliderLayerNoFileIsTouched)
{
    SessionHandle plain(engine, environment, nullptr);
    const auto path = temp.file("none.tsy");
    EXPECT_THROW(plain.document().saveSliderLayoutFile(plain.viewData(), path.string()), NMException);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(plain.document().importMidiFile(plain.viewData(), QString::fromStdString(path.string())));
}

} // namespace
