/*
 * Runs real session windows over a real marker database and checks what they leave in it: the
 * session and file rows used after a crash, the remembered view, and the length of the whole-file
 * marker after each save. The windows reach the database through the adapter set in the
 * environment. Reopening the database builds a new connection to the same file, so anything read
 * afterwards must have been stored. Closing a window, here by leaving its block, removes its
 * session rows.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Documents/FileMarker.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Engine/MarkerSessionDatabase.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Session/Document/FileSessionImplementation.h"

#include <sndfile.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Real documents over a real marker database in the test's temp folder.
class MarkerSessionDatabaseTest : public SessionTest {
protected:
    MarkerSessionDatabaseTest()
    {
        reopenDatabase();
        path = temp.file("voice.wav");
        // 8000 frames at 8 kHz: one second.
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    }

    // A new connection to the same file, as the next run of the program makes.
    void reopenDatabase()
    {
        // The adapter refers to the database object, so it must go before that object is replaced.
        adapter.reset();
        database = std::make_unique<MarkerDB>();
        ASSERT_TRUE(database->openOrCreateFileMarkerDB(temp.file("tsyMetaData.db").string().c_str(), true));
        // Registers this run with a lock callback that always agrees, then makes the new row the
        // current process, to which session rows are tied.
        database->setProcessId(database->openNewAppInstance([](int64_t) { return true; }));
        adapter = std::make_unique<MarkerSessionDatabase>(*database);
        // The environment holds a plain pointer, which has to be set again after each new adapter.
        environment.database = adapter.get();
    }

    int64_t count(const std::string& sql) const
    {
        // -1 stands for no value, so a missing row is not taken for a count of 0.
        return sqlite3x::Statement(*database->connection(), sql).queryInt64().value_or(-1);
    }

    // Declared before the adapter and so destroyed after it, since the adapter refers to it.
    std::unique_ptr<MarkerDB> database;
    std::unique_ptr<MarkerSessionDatabase> adapter;
    std::filesystem::path path;
};

} // namespace

TEST_F(MarkerSessionDatabaseTest, DocumentRowsBelongToThisInstanceAndGoWithTheDocument)
{
    {
        SessionHandle window(engine, environment, nullptr);
        // The row exists as soon as the window does, before a file is opened.
        const int64_t row = window.document().markerSessionId();
        ASSERT_GE(row, 1);
        EXPECT_EQ(count("SELECT process_id FROM app_sessions WHERE session_id = " + std::to_string(row)),
            database->processId());
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        // Needs no condition, because this window's row is the only one in the table.
        EXPECT_EQ(sqlite3x::Statement(*database->connection(), "SELECT fullpath FROM app_sessions").queryText(),
            path.string());
        EXPECT_EQ(count("SELECT COUNT(*) FROM app_files WHERE session_id = " + std::to_string(row)), 1);
    }
    // The window was destroyed at the end of the block and took both kinds of rows with it. Rows
    // still there at the next start would look like those of a crashed session.
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_sessions"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_files"), 0);
}

// The next start finds a crashed session's file by the row's path: a document with a file keeps the
// file's full path there whatever its name becomes (opening and the main window's current-file
// bookkeeping both name it by the file name); a document without a file goes by its name.
TEST_F(MarkerSessionDatabaseTest, TheSessionRowHoldsTheFullPathOfTheDocumentsFile)
{
    SessionHandle window(engine, environment, nullptr);
    const int64_t row = window.document().markerSessionId();
    ASSERT_GE(row, 1);
    // Reads the row afresh through the adapter at each call, so the checks see what is stored and
    // not what the window remembers.
    const auto rowPath = [&] {
        SessionDatabase::SessionData data;
        std::vector<SessionDatabase::SessionFile> files;
        EXPECT_TRUE(adapter->getFileSessionData(row, data, files));
        return data.fullPath;
    };
    window.setSessionName(QStringLiteral("Recording 1"));
    EXPECT_EQ(rowPath(), "Recording 1") << "a new document";

    ASSERT_TRUE(window.openFile(path.string(), nullptr));
    EXPECT_EQ(window.displayName(), QStringLiteral("voice.wav"));
    EXPECT_EQ(rowPath(), path.string()) << "opened";
    // Sets the bare file name again, as the current-file bookkeeping does; written to the row as
    // it is, it would lose the folder.
    window.setSessionName(QStringLiteral("voice.wav"));
    EXPECT_EQ(rowPath(), path.string()) << "named as the current file";
    window.setModified();
    window.setSessionName(QStringLiteral("voice.wav"));
    EXPECT_EQ(rowPath(), path.string()) << "modified";
    EXPECT_EQ(count("SELECT is_modified FROM app_sessions WHERE session_id = " + std::to_string(row)), 1);
}

TEST_F(MarkerSessionDatabaseTest, RememberedViewOutlivesTheConnection)
{
    {
        SessionHandle window(engine, environment, nullptr);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        window.viewData().timeLine().setViewRange(FrameRange(1600, 4000));
        window.setModified();
        window.setClean();
    }
    // A new connection and a new window hold nothing of the old view, so the range below can only
    // come from the database.
    reopenDatabase();
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.openFile(path.string(), nullptr));
    EXPECT_EQ(window.viewData().timeLine().viewRange(), FrameRange(1600, 4000));
}

TEST_F(MarkerSessionDatabaseTest, SessionDataReadsBackWithItsFiles)
{
    const int64_t row = adapter->openFileSession();
    ASSERT_GE(row, 1);
    // Two files of the session, told apart by number and by the temporary flag; they are expected
    // back in the order of their numbers.
    ASSERT_GE(adapter->openAppFile(row, 1, false, false, path.string()), 1);
    ASSERT_GE(adapter->openAppFile(row, 2, true, true, temp.file("take.wav").string()), 1);
    struct Case {
        int64_t size;
        int64_t stored;
    };
    // The row's size column is 32 bits: larger recordings keep the largest size, never a wrapped one.
    const Case cases[] = { { 4096, 4096 }, { int64_t { 1 } << 32, std::numeric_limits<int32_t>::max() } };
    for (const Case& c : cases) {
        adapter->updateFileSession(row, "voice.wav", true);
        adapter->updateFileSessionData(row, { "voice.wav", "<SessionData/>", true, 1, 2, c.size });
        SessionDatabase::SessionData data;
        std::vector<SessionDatabase::SessionFile> files;
        ASSERT_TRUE(adapter->getFileSessionData(row, data, files));
        EXPECT_EQ(data.fullPath, "voice.wav");
        EXPECT_EQ(data.xml, "<SessionData/>");
        EXPECT_TRUE(data.modified);
        EXPECT_EQ(data.loadedFileNumber, 1);
        EXPECT_EQ(data.recordedFileNumber, 2);
        EXPECT_EQ(data.recordedFileSize, c.stored);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[1].number, 2);
        EXPECT_TRUE(files[1].temporary);
        EXPECT_FALSE(files[0].temporary);
    }
}

TEST_F(MarkerSessionDatabaseTest, FileIdsAreRegisteredOnlyWhenAsked)
{
    // getFileId only looks a path up, so an unknown one stays unknown. fileIdForPath registers it,
    // and a second call gives the same id and no second row.
    EXPECT_LT(adapter->getFileId(path.string()), 1);
    const int64_t id = adapter->fileIdForPath(path.string());
    ASSERT_GE(id, 1);
    EXPECT_EQ(adapter->getFileId(path.string()), id);
    EXPECT_EQ(adapter->fileIdForPath(path.string()), id);
    // A path without a file on disk is not registered, even when asked.
    EXPECT_LT(adapter->fileIdForPath(temp.file("missing.wav").string()), 1);
    adapter->writeFileView(id, "<FileView/>");
    EXPECT_EQ(adapter->readFileView(id), "<FileView/>");
}

// Each edit that changes the file's length, then a save: the file's row and its whole-file marker
// both hold the saved length, in the database and in the document's own list.
TEST_F(MarkerSessionDatabaseTest, TheWholeFileMarkerSpansTheFileAfterEverySave)
{
    using Edit = std::function<void(SessionHandle&)>;
    // Builds an edit from a selection and a window method. The inner function copies both, because
    // it runs long after this call has returned.
    const auto select = [](FrameRange range, void (SessionHandle::*edit)()) {
        return [range, edit](SessionHandle& window) {
            window.setSelection(range);
            (window.*edit)();
        };
    };
    const Edit undo = [](SessionHandle& window) { window.undo(); };
    const Edit redo = [](SessionHandle& window) { window.redo(); };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        // The length after each edit; the file starts with 8000 frames.
        std::vector<int64_t> frames;
    };
    // Deleting or cutting 2000 to 4000 takes 2000 of the 8000 frames and leaves 6000; cropping to
    // 2000 to 6000 keeps 4000. Half a second of silence at 8000 frames a second adds 4000 and
    // gives 12000. Undo and redo move between these lengths.
    const Case cases[] = {
        { "delete", { select({ 2000, 4000 }, &SessionHandle::deleteSelection) }, { 6000 } },
        { "cut", { select({ 2000, 4000 }, &SessionHandle::cutSelection) }, { 6000 } },
        { "crop", { select({ 2000, 6000 }, &SessionHandle::cropToSelection) }, { 4000 } },
        { "insert silence", { [](SessionHandle& window) { window.insertSilence(0.5); } }, { 12000 } },
        { "undo", { select({ 2000, 4000 }, &SessionHandle::deleteSelection), undo }, { 6000, 8000 } },
        { "redo", { select({ 2000, 6000 }, &SessionHandle::cropToSelection), undo, redo }, { 4000, 8000, 4000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = temp.file(std::string(c.name) + ".wav");
        // Every case gets its own file, so its rows and its undo steps start from 8000 frames.
        writeTone(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
        SessionHandle window(engine, environment, nullptr);
        ASSERT_TRUE(window.openFile(file.string(), nullptr));
        // Opening the file has registered it, so its id can be looked up by path.
        const std::string id = std::to_string(database->getFileID(file.string().c_str()));
        // edits and frames run in parallel, so each edit needs its expected length at the same
        // index.
        for (size_t i = 0; i < c.edits.size(); ++i) {
            SCOPED_TRACE(i);
            c.edits[i](window);
            // Saved after every edit and not just at the end: undo then follows a save at 6000
            // frames, and the marker must grow back to 8000.
            ASSERT_TRUE(window.saveFile(file.string(), nullptr, true));
            EXPECT_EQ(count("SELECT numframes FROM files WHERE file_id = " + id), c.frames[i]);
            EXPECT_EQ(count("SELECT COUNT(*) FROM markers WHERE color = -2 AND file_id = " + id), 1);
            EXPECT_EQ(count("SELECT startFrame FROM markers WHERE color = -2 AND file_id = " + id), 0);
            EXPECT_EQ(count("SELECT endFrame FROM markers WHERE color = -2 AND file_id = " + id), c.frames[i]);
            // The open document must agree with the database; a list that kept the old range could
            // bring it back with a later save.
            const std::vector<FileMarkerRecord>& markers = window.document().markers();
            ASSERT_FALSE(markers.empty());
            EXPECT_EQ(markers.front().color, FileMarker::DescriptionColor);
            EXPECT_EQ(markers.front().range, FrameRange(0, static_cast<int32_t>(c.frames[i])));
        }
    }
}
