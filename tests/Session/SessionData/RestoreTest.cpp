#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"

#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/SessionData/SessionDataRecord.h"

#include <sndfile.h>

#include <fstream>

namespace {

class RestoreTest : public SessionTest {
protected:
    RestoreTest()
    {
        environment.database = &database;
        recording = temp.file("recording.wav");
        // One second at 8 kHz, as a crashed run left its recording.
        writeTone(recording, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 8000);
    }

    // A row of an earlier run with the recording as its one temporary file.
    int64_t leaveRow(const std::string& xml, int64_t recordedSize)
    {
        const int64_t id = database.openFileSession();
        SessionDatabaseDouble::Row& row = database.sessions.at(id);
        row.data.fullPath = recording.string();
        row.data.xml = xml;
        row.data.modified = false;
        row.data.loadedFileNumber = 1;
        row.data.recordedFileNumber = 1;
        row.data.recordedFileSize = recordedSize;
        row.files = { { 1, recording.string(), true } };
        return id;
    }

    static std::string viewXml()
    {
        FileViewState view;
        view.capturedAt = 100;
        view.timelineStartSec = 0.25;
        view.timelineEndSec = 0.5;
        view.lengthSec = 1.0;
        return SessionDataRecord({ &view }).toText();
    }

    SessionDatabaseDouble database;
    std::filesystem::path recording;
};

} // namespace

TEST_F(RestoreTest, RebuildsTheDocumentFromTheRowAtItsView)
{
    const int64_t old = leaveRow(viewXml(), 0);
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.restoreSessionData(old));
    EXPECT_EQ(window.fileManager().getEndFrame(), 8000) << "the edit list is built from the whole file";
    EXPECT_TRUE(window.isModified());
    EXPECT_EQ(database.sessions.count(old), 0u) << "the old row goes";
    EXPECT_EQ(database.sessions.count(window.document().markerSessionId()), 1u);
    EXPECT_EQ(window.viewData().timeLine().viewRange(), FrameRange(2000, 4000));
}

TEST_F(RestoreTest, FramesRecordedAfterTheLastUpdateAreAppended)
{
    DataManager editList(nullptr);
    editList.resetToFile(1, 4000);
    const int64_t old = leaveRow(SessionDataRecord({ &editList }).toText(), 4000);
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.restoreSessionData(old));
    EXPECT_EQ(window.fileManager().getEndFrame(), 8000);
    EXPECT_TRUE(window.isModified());
}

TEST_F(RestoreTest, AFailedRestoreKeepsTheRowAndItsFiles)
{
    struct Case {
        const char* name;
        std::string xml;
        bool missingFile;
        bool unreadableFile;
    };
    const Case cases[] = {
        { "malformed session data", "<SessionData><Data", false, false },
        { "a listed file is missing", "", true, false },
        { "a listed file holds no audio", "", false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTone(recording, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 8000);
        const int64_t old = leaveRow(c.xml, 0);
        if (c.missingFile)
            database.sessions.at(old).files.push_back({ 2, temp.file("gone.wav").string(), true });
        if (c.unreadableFile) {
            std::ofstream(temp.file("text.wav")) << "not audio";
            database.sessions.at(old).files.push_back({ 2, temp.file("text.wav").string(), true });
        }
        {
            SessionHandle window(engine, environment, nullptr);
            EXPECT_FALSE(window.restoreSessionData(old));
        }
        EXPECT_EQ(database.sessions.count(old), 1u);
        EXPECT_TRUE(std::filesystem::exists(recording)) << "the recording stays on disk";
    }
    SessionHandle window(engine, environment, nullptr);
    EXPECT_FALSE(window.restoreSessionData(12345)) << "a row that cannot be read";
}
