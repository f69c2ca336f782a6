// The note-slider commands of the program's window on documents with real note sliders: slider
// layouts saved and loaded, a refused layout reported, MIDI files exported and imported through
// the document window, and all sliders selected from the main window. The file dialogs answer
// from the test.
#include "SliderProgramFixture.h"

#include "Core/Log/Logger.h"
#include "Profiles/ActionID.h"
#include "Profiles/Profile.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/FullDisk.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using ProgramWindowTest::waitFor;

// Drives slider, filter and ruler commands through the program window and checks their effect on
// the document's data, on files and on messages. A test starts the program, opens a tone and gets
// a pointer to that document's sliders; it then prepares the data, sets any answer the dialog
// double is to give, and triggers the command by its id. Answers must be set before the trigger,
// as the command asks for them while it runs. Loads and imports change the same SliderData in
// place, so the pointer stays usable after them.
class SliderFileCommands : public SliderProgramFixture {};

TEST_F(SliderFileCommands, ASavedLayoutLoadsBackIntoTheDocumentsSliders)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    engine.getOptions().defaultRecordingFolder = temp.file("takes").string();
    setPinned(*sliders, { 220.0f, 330.0f, 440.0f });

    const auto path = temp.file("takes/tone.tsy");
    dialogs.saveAnswer = QString::fromStdString(path.string());
    trigger(ActionID::ID_FILE_SAVESLIDERLAYOUT);
    // proposed holds what the dialog was offered: the recording folder set above, joined with
    // tone.tsy.
    EXPECT_EQ(dialogs.proposed, QString::fromStdString(temp.file("takes").string()) + "/tone.tsy");
    ASSERT_TRUE(std::filesystem::exists(path));
    Profile written;
    ASSERT_TRUE(written.loadFromFile(path.string()));
    EXPECT_TRUE(written.hasData("SliderData"));
    EXPECT_TRUE(written.hasData("LinLog"));

    // One slider replaces the three, so a count of 3 after loading can only come from the file.
    setPinned(*sliders, { 100.0f });
    dialogs.openAnswer = dialogs.saveAnswer;
    trigger(ActionID::ID_FILE_LOADSLIDERLAYOUT);
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join("; ").toStdString();
    ASSERT_EQ(sliders->numSliders, 3);
    EXPECT_FLOAT_EQ(sliders->sliders[2].frequency, 440.0f);
}

TEST_F(SliderFileCommands, AFileWithoutSlidersIsReportedAndCancellingDoesNothing)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    setPinned(*sliders, { 220.0f, 330.0f });
    const auto path = temp.file("analyzer.tsy");
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before the command reads the file.
    std::ofstream(path) << "<TonalrixSurveyor releaseVersion=\"7\"><AnalyzerData/></TonalrixSurveyor>\n";

    dialogs.openAnswer = QString::fromStdString(path.string());
    trigger(ActionID::ID_FILE_LOADSLIDERLAYOUT);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(dialogs.warnings[0], QString("The file %1 could not be loaded").arg(dialogs.openAnswer));
    EXPECT_EQ(sliders->numSliders, 2);

    // Every dialog cancelled: no file, no message.
    dialogs = SliderDialogsDouble();
    // The fresh double has no answers, which counts as cancelling, and no warning left from the
    // refused file, so the check after the loop sees new messages only.
    for (int id : { ActionID::ID_FILE_LOADSLIDERLAYOUT, ActionID::ID_FILE_SAVESLIDERLAYOUT,
             ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE, ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI })
        trigger(id);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(sliders->numSliders, 2);
}

TEST_F(SliderFileCommands, AnExportedMidiFileImportsBackAsNoteSliders)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    sliders->setNoteSliderMode(true);
    sliders->sliders.clear();
    for (auto [begin, end, hz] : { std::tuple { 0.0f, 0.5f, 220.0f }, std::tuple { 0.5f, 1.0f, 440.0f } }) {
        SliderLine line;
        line.begin = begin;
        line.end = end;
        line.frequency = hz;
        sliders->sliders.push_back(line);
    }
    // numSliders is a count kept beside the vector; code that fills the vector directly has to set
    // it as well.
    sliders->numSliders = 2;

    const auto path = temp.file("notes.mid");
    dialogs.midiAnswer = QString::fromStdString(path.string());
    trigger(ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    // With the notes gone, two sliders after the import must come from the MIDI file.
    setPinned(*sliders, { 100.0f });
    dialogs.openAnswer = dialogs.midiAnswer;
    trigger(ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE);
    EXPECT_TRUE(sliders->temporal);
    ASSERT_EQ(sliders->numSliders, 2);
    // 440 Hz is MIDI note 69, so it survives the trip through note numbers; half a hertz is far
    // below the 26 Hz to the next semitone.
    EXPECT_NEAR(sliders->sliders[1].frequency, 440.0f, 0.5f);
    // MIDI stores times as whole ticks, so the start may come back slightly off half a second.
    EXPECT_NEAR(sliders->sliders[1].begin, 0.5f, 0.011f);
    EXPECT_EQ(window->activeView()->session().endFrame(), 32000) << "the longer document keeps its length";
}

// An export that falls short (a file-size limit) says why in its message, keeps an earlier file
// byte for byte, leaves no file under a fresh name, and logs no export.
TEST_F(SliderFileCommands, AMidiExportThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    sliders->setNoteSliderMode(true);
    sliders->sliders.clear();
    // Some ten kilobytes of MIDI, more than the limit below; the log stays under it.
    for (int i = 0; i < 1000; ++i) {
        SliderLine line;
        // Notes start 1.5 ms apart and last 1 ms, so they do not overlap: slider 2 runs from 0.003
        // to 0.004 s.
        line.begin = float(i) * 0.0015f;
        line.end = line.begin + 0.001f;
        // The pitch climbs from 220 to 419 Hz and starts again after 200 sliders, so slider 250 is
        // at 270 Hz.
        line.frequency = 220.0f + float(i % 200);
        sliders->sliders.push_back(line);
    }
    sliders->numSliders = 1000;
    // The logger is a shared instance; its file and level are remembered here and put back at the
    // end of the test.
    const QString previousLog = Logger::getInstance()->fileName();
    const int previousLevel = Logger::getInstance()->level.load();
    Logger::getInstance()->open(QString::fromStdString(temp.file("log.txt").string()), Logger::Message, true);

    std::filesystem::create_directories(temp.file("midi"));
    const auto earlier = temp.file("midi/earlier.mid");
    std::ofstream(earlier) << "earlier";
    for (const auto& path : { earlier, temp.file("midi/fresh.mid") }) {
        SCOPED_TRACE(path.filename().string());
        dialogs = SliderDialogsDouble();
        dialogs.midiAnswer = QString::fromStdString(path.string());
        {
            // Holds only inside these braces, so the checks and later writes run without the
            // limit.
            TestSupport::FileSizeLimit limit(4096);
            trigger(ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI);
        }
        ASSERT_EQ(dialogs.warnings.size(), 1);
        EXPECT_EQ(dialogs.warnings[0],
            QString("Could not write the MIDI file %1 (File too large)").arg(dialogs.midiAnswer));
    }
    EXPECT_EQ(TestSupport::readFile(earlier), "earlier");
    // The one entry is earlier.mid: a partial fresh.mid or a leftover temporary file would raise
    // the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.file("midi")), {}), 1);
    flushLog();
    const std::string log = TestSupport::readFile(temp.file("log.txt"));
    EXPECT_EQ(log.find("Exported MIDI file"), std::string::npos) << log;

    // With room the same export replaces the earlier file, and the log says so.
    dialogs = SliderDialogsDouble();
    dialogs.midiAnswer = QString::fromStdString(earlier.string());
    trigger(ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    // The full export exceeds 4096 bytes, which confirms that the limit above was small enough to
    // stop it.
    EXPECT_GT(std::filesystem::file_size(earlier), 4096u);
    flushLog();
    EXPECT_NE(TestSupport::readFile(temp.file("log.txt")).find("Exported MIDI file " + earlier.string()),
        std::string::npos);
    Logger::getInstance()->open(previousLog, previousLevel, false);
}

TEST_F(SliderFileCommands, SelectAllSlidersSelectsEverySliderOfTheActiveDocument)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    setPinned(*sliders, { 220.0f, 330.0f, 440.0f });
    // Cleared first, so that a set flag afterwards is the command's work.
    for (SliderLine& line : sliders->sliders)
        line.isSelected = false;
    trigger(ActionID::ID_SLIDERS_SELECTALL);
    for (const SliderLine& line : sliders->sliders)
        EXPECT_TRUE(line.isSelected);
}

TEST_F(SliderFileCommands, ShowSlidersAndFixOnScreenFlipTheDocumentsFlagsAndTheirCheckMarks)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    setPinned(*sliders, { 220.0f });
    struct Toggle {
        int id;
        std::function<bool()> value;
    };
    // Each function reads the document's flag when called, so it can be compared before and after
    // a trigger. Fix on screen is the reverse of temporal, hence the negation.
    const Toggle toggles[] = {
        { ActionID::ID_SLIDERS_SHOWSLIDERS, [&] { return sliders->options.showSliders; } },
        { ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN, [&] { return !sliders->temporal; } },
        { ActionID::ID_TOOLBAR_SHOW_NOTENAME, [&] { return sliders->options.showNoteName; } },
        { ActionID::ID_TOOLBAR_SHOW_FREQUENCY, [&] { return sliders->options.showFrequency; } },
    };
    for (const Toggle& toggle : toggles) {
        const bool before = toggle.value();
        ASSERT_NE(updated(toggle.id), nullptr);
        EXPECT_EQ(updated(toggle.id)->isChecked(), before) << toggle.id;
        trigger(toggle.id);
        EXPECT_EQ(toggle.value(), !before) << toggle.id;
        EXPECT_EQ(updated(toggle.id)->isChecked(), !before) << toggle.id;
        // The second trigger returns the flag to its starting value, so the test does not depend
        // on what that value was.
        trigger(toggle.id);
        EXPECT_EQ(toggle.value(), before) << toggle.id;
    }
}

TEST_F(SliderFileCommands, FilterCommandsSwitchAndDeleteTheDocumentsFilters)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    FrequencyFilterData& filters = sliders->frequencyFilter;
    filters.clear();
    EXPECT_FALSE(updated(ActionID::ID_FILTER_ISEXCLUSIVE)->isEnabled()) << "no filters to switch";

    filters.addFilter(200.0f, 400.0f);
    filters.addFilter(800.0f, 1200.0f);
    // Starts from inclusive so that the exclusive command has something to change; both actions
    // show the one inclusive flag, with their check marks opposed.
    filters.setInclusive(true);
    EXPECT_TRUE(updated(ActionID::ID_FILTER_ISINCLUSIVE)->isChecked());
    trigger(ActionID::ID_FILTER_ISEXCLUSIVE);
    EXPECT_FALSE(filters.inclusive);
    EXPECT_TRUE(updated(ActionID::ID_FILTER_ISEXCLUSIVE)->isChecked());
    EXPECT_FALSE(updated(ActionID::ID_FILTER_ISINCLUSIVE)->isChecked());

    trigger(ActionID::ID_FILTER_DISABLEALL);
    for (const FrequencyFilter& filter : filters.filters)
        EXPECT_FALSE(filter.enabled);
    // anyEnabled is kept apart from the filters' own flags and has to follow them.
    EXPECT_FALSE(filters.anyEnabled);
    trigger(ActionID::ID_FILTER_ENABLEALL);
    for (const FrequencyFilter& filter : filters.filters)
        EXPECT_TRUE(filter.enabled);
    EXPECT_TRUE(filters.anyEnabled);
    trigger(ActionID::ID_FILTER_DELETEALL);
    EXPECT_TRUE(filters.filters.empty());
}

TEST_F(SliderFileCommands, DeleteAllRulersRemovesTheFreeRulersAndMarksTheDocument)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    // Added straight to the data rather than by a command, so the document still counts as
    // unmodified and the change seen later is the deletion's.
    sliders->rulers.addFreeRuler(300.0f);
    sliders->rulers.addFreeRuler(600.0f);
    SessionHandle& session = window->activeView()->session();
    ASSERT_FALSE(session.isModified());
    trigger(ActionID::ID_FREQSCALE_DELETEALLRULERS);
    EXPECT_TRUE(sliders->rulers.freeRulers.empty());
    EXPECT_TRUE(session.isModified());
}

} // namespace
