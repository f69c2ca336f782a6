// The marker database as the program leaves it, read with Python's sqlite3 module: the whole-file
// marker of a file spans the file after every save that changed its length, a database of an old
// version is set aside with a box that says so, and Help > Clean Up Marker History, which opens over
// the main window, removes the entries of files that are gone from disk.
#include "RemoteProgramTest.h"

#include "DatabaseRows.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using DatabaseRows::query;
using DatabaseRows::runPython;

// Paths go into Python arguments and remote-control requests alike, and both are built here from
// QString values.
QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The frames of a WAV file as Python's wave module reads them.
std::optional<std::string> wavFrames(const fs::path& path, std::string& error)
{
    // The path reaches the script as sys.argv[1]. Python's print ends the number with a newline,
    // so callers compare with "168000\n", not "168000".
    return runPython("import sys, wave\nprint(wave.open(sys.argv[1]).getnframes())\n", { qpath(path) }, error);
}

// The file's row and its whole-file markers: "numframes startFrame endFrame", one line per marker.
std::string wholeFileMarkers(const fs::path& database, const std::string& fileName)
{
    // An error text is returned in place of the rows, so a failed query shows up in the caller's
    // comparison instead of passing for an empty result.
    std::string error;
    // Colour -2 is what picks the whole-file markers out of the markers table. A file without one
    // gives no line, and a second one gives an extra line, so comparing with a single line also
    // catches missing and doubled markers.
    const auto rows = query(database,
        "SELECT f.numframes, m.startFrame, m.endFrame FROM files f JOIN markers m ON m.file_id = f.file_id "
        "WHERE f.filename = ? AND m.color = -2 ORDER BY m.marker_id",
        { QString::fromStdString(fileName) }, error);
    return rows ? *rows : error;
}

// A step of a script: an edit from the Edit menu over the selection (none when end is 0), and a save.
struct Step {
    const char* action;
    double startSec = 0.0;
    double endSec = 0.0;
};

// Both lists must have the same length and may not be empty: the test reads frames[i] for
// steps[i], and frames.back() after the program has quit.
struct EditCase {
    const char* name;
    std::vector<Step> steps;
    // The file's length after each step.
    std::vector<int> frames;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the struct's bytes.
void PrintTo(const EditCase& edit, std::ostream* out)
{
    *out << edit.name;
}

class WholeFileMarker : public RemoteProgramTest, public testing::WithParamInterface<EditCase> {
};

// voice.wav is 4 s at 48 kHz: 192000 frames. Every step is followed by a save, and the whole-file
// marker then ends where the file does.
TEST_P(WholeFileMarker, SpansTheFileAfterEverySave)
{
    const EditCase& edit = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    const fs::path database = world().dataFolder() / "tsyMetaData.db";
    const fs::path voice = world().folder() / "voice.wav";
    // Checked before the first edit, so that a marker that is already wrong on opening is not put
    // down to a later step.
    const std::string opened = wholeFileMarkers(database, "voice.wav");
    EXPECT_EQ(opened, "192000 0 192000\n") << "as opened";

    for (size_t i = 0; i < edit.steps.size(); ++i) {
        const Step& step = edit.steps[i];
        SCOPED_TRACE(std::string("step ") + std::to_string(i + 1) + ": " + step.action);
        // Undo, redo and insert-silence steps leave endSec at 0 and send no selection, so they run
        // with whatever the steps before them left.
        if (step.endSec > 0.0) {
            ASSERT_FALSE(
                remote.result("selection.set", { { "startSec", step.startSec }, { "endSec", step.endSec } }).isEmpty())
                << remote.lastReply();
        }
        ASSERT_FALSE(remote.result("action.trigger", { { "name", step.action } }).isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("file.save").isEmpty()) << remote.lastReply();
        std::string error;
        const std::string length = std::to_string(edit.frames[i]);
        // The length is read from the saved WAV as well as from the database. With the file known
        // to be right, a mismatch in the next check lies in the stored frame count or in the
        // marker's range.
        EXPECT_EQ(wavFrames(voice, error).value_or(error), length + "\n") << "the saved file";
        EXPECT_EQ(wholeFileMarkers(database, "voice.wav"), length + " 0 " + length + "\n") << "after the save";
    }

    ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::string length = std::to_string(edit.frames.back());
    // Read once more after the exit, because the program could still write to its database while
    // closing.
    EXPECT_EQ(wholeFileMarkers(database, "voice.wav"), length + " 0 " + length + "\n") << "after the program quit";
}

// Lengths follow from 48000 frames a second. Deleting or cutting 1.0 to 1.5 s takes 24000 frames
// from 192000 and leaves 168000; cropping to 1.0 to 3.0 s keeps 96000; 10 s of silence adds 480000
// and gives 672000. Undo returns to 192000, and redo of the crop to 96000 again.
const EditCase editCases[] = {
    { "Delete", { { "ID_EDIT_CLEAR", 1.0, 1.5 } }, { 168000 } },
    { "Cut", { { "ID_EDIT_CUT", 1.0, 1.5 } }, { 168000 } },
    { "Crop", { { "ID_EDIT_CROPTOSELECTION", 1.0, 3.0 } }, { 96000 } },
    // The silence of the last Insert Silence, 10 s by default, at the playback cursor.
    { "InsertSilence", { { "ID_EDIT_REINSERTSILENCE" } }, { 672000 } },
    { "Undo", { { "ID_EDIT_CLEAR", 1.0, 1.5 }, { "ID_EDIT_UNDO" } }, { 168000, 192000 } },
    { "Redo", { { "ID_EDIT_CROPTOSELECTION", 1.0, 3.0 }, { "ID_EDIT_UNDO" }, { "ID_EDIT_REDO" } },
        { 96000, 192000, 96000 } },
};

// The case names become part of the test names, so they may hold letters, digits and underscores
// but no spaces, and must differ from one another.
INSTANTIATE_TEST_SUITE_P(, WholeFileMarker, testing::ValuesIn(editCases),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Looked for both in the message box and in the run's log, so a change of the program's wording
// has to be made here too.
const std::string tooOldText
    = "The file tsyMetaData.db is from an old version of this software and is incompatible with this version.";

// A database of an early version: only its meta table, at version 1.
class OldMarkerDatabase : public RemoteProgramTest, public testing::WithParamInterface<bool> {
protected:
    bool remoteControl() const { return GetParam(); }
};

TEST_P(OldMarkerDatabase, IsSetAsideWithABoxThatSaysSo)
{
    const fs::path database = world().dataFolder() / "tsyMetaData.db";
    // The program has not run yet in this test, so its data folder may not exist, and
    // sqlite3.connect does not create missing folders.
    fs::create_directories(database.parent_path());
    std::string error;
    ASSERT_TRUE(runPython("import sqlite3, sys\n"
                          "db = sqlite3.connect(sys.argv[1])\n"
                          "db.executescript(\"CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER);"
                          "INSERT INTO meta VALUES ('version', 1);\")\n"
                          "db.close()\n",
        { qpath(database) }, error))
        << error;
    // Taken before the program starts, as the bytes that the set-aside file must still have
    // afterwards.
    const std::string old = TestSupport::readFile(database);

    // The box has to appear with and without the remote-control interface, so the parameter picks
    // the way of starting and everything after it is shared.
    if (remoteControl())
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    else
        ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_TRUE(acceptMessageBox("Tonaspect Video", tooOldText));
    EXPECT_TRUE(program().running()) << program().describeEnd();
    EXPECT_TRUE(mainWindow()) << describeWindows();

    EXPECT_EQ(TestSupport::readFile(database.parent_path() / "tsyMetaData_1.db"), old) << "the old file, set aside";
    // The new database takes over the old one's name. The expected 15 is the version the program
    // writes into a fresh database and has to change together with it.
    EXPECT_EQ(query(database, "SELECT value FROM meta WHERE key = 'version'", {}, error).value_or(error), "15\n")
        << "the new database";
    EXPECT_NE(runLog().find(tooOldText), std::string::npos) << runLog();
}

INSTANTIATE_TEST_SUITE_P(, OldMarkerDatabase, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "WithRemoteControl" : "WithoutRemoteControl"; });

// The texts of a window's labels, without their rich-text tags.
std::vector<std::string> labelTexts(const Accessible& window)
{
    std::vector<std::string> texts;
    for (const Accessible& label :
        window.findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_LABEL; })) {
        // Tags go but the text between them stays: "<b>2</b> files" becomes "2 files". A label
        // that held nothing but tags ends up empty and is left out.
        const QString text
            = QString::fromStdString(label.text()).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        if (!text.isEmpty())
            texts.push_back(text.toStdString());
    }
    return texts;
}

bool startsAny(const std::vector<std::string>& texts, const std::string& start)
{
    // rfind with position 0 can match at the very start only, which makes it a prefix test. An
    // empty list gives false.
    return std::any_of(
        texts.begin(), texts.end(), [&](const std::string& text) { return text.rfind(start, 0) == 0; });
}

using MarkerHistoryCleanUp = RemoteProgramTest;

TEST_F(MarkerHistoryCleanUp, RemovesTheEntriesOfFilesThatAreGoneFromDisk)
{
    const fs::path gone = writeRecording("gone.wav", TestSupport::sine(330.0, 48000, 48000, 0.3));
    const fs::path kept = writeRecording("kept.wav", TestSupport::sine(440.0, 48000, 48000, 0.3));
    const fs::path database = world().dataFolder() / "tsyMetaData.db";
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    // The reply is kept for its session id, which is needed below to close this file while the
    // other one stays open.
    const QJsonObject opened = remote.result("file.open", { { "path", qpath(gone) } });
    ASSERT_FALSE(opened.isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("file.open", { { "path", qpath(kept) } }).isEmpty()) << remote.lastReply();
    // The session is closed before the file is deleted, so the clean-up meets an entry whose file
    // is neither open nor on disk.
    ASSERT_FALSE(remote.result("session.close", { { "session", opened.value("session") } }).isEmpty())
        << remote.lastReply();
    fs::remove(gone);
    std::string error;
    // Queries the database anew at each call, so the same lambda serves before and after the
    // clean-up.
    const auto rows = [&] {
        return query(database, "SELECT filename FROM files ORDER BY filename", {}, error).value_or(error);
    };
    // Deleting the file from disk leaves its row in place; without both rows here the clean-up
    // would have nothing to prove.
    ASSERT_EQ(rows(), "gone.wav\nkept.wav\n");

    const std::string title = "Clean Up Marker History";
    ASSERT_TRUE(choose("Help", "Clean Up Marker History…")) << describeWindows();
    std::optional<Accessible> dialog;
    // The assignment inside the condition keeps the window that was found, and the checks below go
    // on reading its labels through it.
    ASSERT_TRUE(waitUntil([&] { return (dialog = window(title)).has_value(); }, Deadlines::reaction))
        << describeWindows();
    // The test sets no markers and writes no notes, so merely opening the two files must leave the
    // second count at 0.
    EXPECT_TRUE(startsAny(labelTexts(*dialog), "The marker history holds 2 files (0 with markers or notes)"))
        << dialog->describe(8);
    {
        // Opened for the first time, it stands over the main window, not in the screen's corner.
        const auto main = mainWindow();
        ASSERT_TRUE(main && main->extents() && dialog->extents());
        const Accessible::Rect outer = *main->extents();
        const Accessible::Rect inner = *dialog->extents();
        // Compares the centres, with 40 pixels of tolerance. For a main window at x 100 and 1200
        // wide the centre is 700, so a dialog 400 wide passes with its x from 460 to 540.
        EXPECT_LE(std::abs((inner.x + inner.width / 2) - (outer.x + outer.width / 2)), 40)
            << "the dialog at " << inner.x << "," << inner.y << ", the window at " << outer.x << "," << outer.y
            << " " << outer.width << "x" << outer.height;
        EXPECT_LE(std::abs((inner.y + inner.height / 2) - (outer.y + outer.height / 2)), 40)
            << "the dialog at " << inner.x << "," << inner.y << ", the window at " << outer.x << "," << outer.y
            << " " << outer.width << "x" << outer.height;
    }

    // Calculate announces what would go; the removal itself waits for Clean Up and the answer to
    // its question.
    ASSERT_TRUE(pressButton(title, "Calculate"));
    EXPECT_TRUE(waitUntil(
        [&] { return startsAny(labelTexts(*dialog), "Will remove 1 of 2 entries."); }, Deadlines::reaction))
        << dialog->describe(8);

    ASSERT_TRUE(pressButton(title, "Clean Up"));
    std::optional<MessageBox> question = waitForMessageBox();
    ASSERT_TRUE(question) << describeWindows();
    EXPECT_EQ(question->title, title);
    // Must hold before front() is read in the next check.
    ASSERT_FALSE(question->texts.empty());
    EXPECT_EQ(question->texts.front().rfind("Remove 1 entries from the marker history?", 0), 0u)
        << question->texts.front();
    ASSERT_TRUE(question->button("Yes")) << question->buttonList();
    ASSERT_TRUE(question->button("Yes")->doAction());
    std::optional<MessageBox> report;
    // The question may still be on screen just after Yes is pressed, so the wait is for a single
    // box whose text starts with "Removed ". The question's "Remove 1 entries" does not match,
    // having a space where the report has a "d".
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<MessageBox> boxes = messageBoxes();
            if (boxes.size() == 1 && !boxes.front().texts.empty()
                && boxes.front().texts.front().rfind("Removed ", 0) == 0)
                report = boxes.front();
            return report.has_value();
        },
        Deadlines::reaction))
        << describeWindows();
    EXPECT_EQ(report->texts.front().rfind("Removed 1 entries.", 0), 0u) << report->texts.front();
    ASSERT_TRUE(report->button("OK")) << report->buttonList();
    ASSERT_TRUE(report->button("OK")->doAction());
    // The report has to be gone before the dialog beneath it is used again.
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();

    EXPECT_EQ(rows(), "kept.wav\n") << "the entry of the file that is gone stays";
    // The open dialog must refresh its own count after the removal, without being closed and
    // opened again.
    EXPECT_TRUE(waitUntil([&] { return startsAny(labelTexts(*dialog), "The marker history holds 1 files"); },
        Deadlines::reaction))
        << dialog->describe(8);
    ASSERT_TRUE(pressButton(title, "Close"));
    // Closing the dialog must end the dialog alone; the next check makes sure that the program is
    // still running.
    EXPECT_TRUE(waitUntil([&] { return !window(title); }, Deadlines::reaction)) << describeWindows();
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
