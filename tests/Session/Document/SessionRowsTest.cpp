/*
 * Checks the document's bookkeeping around its audio: the rows it keeps in the marker database,
 * the single change notice for nested edits, the syncing of windows and the emptying on close. The
 * database is a double whose session and file maps the tests read directly. The other tests work
 * on short tone files, where edits have easily computed lengths.
 */
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/ModificationScope.h"
#include "Session/Document/SessionDatabase.h"

#include <sndfile.h>

#include <map>

namespace {

using DatabaseDouble = SessionDatabaseDouble;

// Counts the notices whichever session they come from, as it ignores the argument. Declaring an
// instance is all the test does to receive them.
struct DataEvents : AppEngineListener {
    void onDataModified(FileSession*) override { ++modified; }
    int modified = 0;
};

} // namespace

TEST_F(SessionTest, DocumentKeepsItsRowsInTheMarkerDatabase)
{
    // Declared before the sessions that use it, so it is destroyed after them and their closing
    // rows can still be removed.
    DatabaseDouble database;
    environment.database = &database;
    const auto path = temp.file("rows.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    {
        SessionHandle window(engine, environment, nullptr);
        const int64_t row = window.document().markerSessionId();
        ASSERT_GE(row, 1);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        EXPECT_EQ(database.sessions.at(row).path, path.string()) << "the row keeps the file's full path";
        ASSERT_EQ(database.files.size(), 1u);
        EXPECT_EQ(database.files.begin()->second.session, row);
        EXPECT_EQ(database.files.begin()->second.path, path.string());

        // The same window goes on with a new file, so the session row stays while the file row is
        // replaced.
        window.createNewFile();
        EXPECT_TRUE(database.files.empty()) << "the closed file's row goes";
        window.fileManager().createRecordingFile();
        ASSERT_EQ(database.files.size(), 1u);
        EXPECT_TRUE(database.files.begin()->second.temporary);
    }
    EXPECT_TRUE(database.sessions.empty());
    EXPECT_TRUE(database.files.empty());

    // Closed before the next session is built, which then gets row id 0 instead of one from 1 up,
    // and opens its file without adding a row.
    database.open = false;
    SessionHandle closed(engine, environment, nullptr);
    EXPECT_EQ(closed.document().markerSessionId(), 0);
    ASSERT_TRUE(closed.openFile(path.string(), nullptr));
    EXPECT_TRUE(database.files.empty());
}

TEST_F(SessionTest, ChangesInsideOneScopeRunOneCycle)
{
    const auto path = temp.file("scope.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    FileSessionImplementation& document = window->document();
    // Created after the file is open, so that opening adds nothing to the count.
    DataEvents events;
    {
        ModificationScope outer(document);
        {
            ModificationScope inner(document);
            window->setSelection(FrameRange(0, 100));
            window->deleteSelectedRange();
        }
        // The first deletion has moved the audio up, so the same range now removes another 100
        // frames: 8000 - 100 - 100 leaves 7800.
        window->setSelection(FrameRange(0, 100));
        window->deleteSelectedRange();
        EXPECT_EQ(events.modified, 0) << "the cycle waits for the last scope";
    }
    EXPECT_EQ(events.modified, 1);
    EXPECT_EQ(window->endFrame(), 7800);
}

TEST_F(SessionTest, WindowsSyncToTheOneWithTheSmallestId)
{
    const auto path = temp.file("sync.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    SessionHandle* first = open(path);
    ASSERT_NE(first, nullptr);
    SessionHandle* second = secondWindow(*first);
    first->setViewRange(FrameRange(100, 900));
    first->setSelection(FrameRange(200, 300));
    first->setPlaybackCursor(250, false);
    // Gives the second window a different view first, so the sync has something to change.
    second->setViewRange(FrameRange(0, 8000));
    first->document().syncWindowsToFirst();
    EXPECT_EQ(second->viewRange(), FrameRange(100, 900));
    EXPECT_EQ(second->selection(), FrameRange(200, 300));
    EXPECT_EQ(second->playbackCursor(), 250);
}

TEST_F(SessionTest, ClosingAllFilesEmptiesTheDocument)
{
    const auto path = temp.file("all.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    window->clearAll();
    window->document().closeAllFiles();
    EXPECT_EQ(window->endFrame(), 0);
    // The history must be empty as well, so no undo step outlives the closed files.
    EXPECT_EQ(window->document().history().size(), 0);
    EXPECT_FALSE(window->fileManager().hasLoadedFile());
}
