/*
 * Runs operations over the open windows through the engine and checks which windows they reach and
 * in what order. A plain operation visits them all, while a query stops the pass when it answers
 * true, and that answer becomes the result of the pass. The operations for finding a path, asking
 * before closing, dropping the copy buffer and closing files are run the same way.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Documents/FileSessionOperation.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Operations/FileSessionOperations.h"

#include <sndfile.h>

#include <vector>

namespace {

struct Visits : FileSessionOperation {
    void apply(FileSession& window) override { ids.push_back(window.windowId()); }
    std::vector<int> ids;
};

struct StopAt : FileSessionQueryOperation {
    explicit StopAt(int id)
        : target(id)
    {
    }
    bool apply(FileSession& window) override
    {
        ids.push_back(window.windowId());
        // True ends the pass, so ids shows exactly the windows visited up to and including the
        // target.
        return window.windowId() == target;
    }
    int target;
    std::vector<int> ids;
};

class FileSessionOperationsTest : public SessionTest {
protected:
    std::filesystem::path tone(const char* name)
    {
        const auto path = temp.file(name);
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
        return path;
    }
};

} // namespace

TEST_F(FileSessionOperationsTest, TheActiveWindowComesFirstAndQueriesStopAtTheFirstYes)
{
    SessionHandle* c = open(tone("c.wav"));
    SessionHandle* a = open(tone("a.wav"));
    SessionHandle* b = open(tone("b.wav"));
    ASSERT_TRUE(a && b && c);
    engine.activateSession(a, false);

    Visits visits;
    engine.applyToAllSessions(visits);
    // Opened as c, a, b, with a made active: a moves to the front and the others keep their order
    // of opening.
    EXPECT_EQ(visits.ids, (std::vector<int> { a->windowId(), c->windowId(), b->windowId() }));

    StopAt query(c->windowId());
    EXPECT_TRUE(engine.applyToAllSessions(query));
    EXPECT_EQ(query.ids, (std::vector<int> { a->windowId(), c->windowId() }));
    StopAt none(-5);
    EXPECT_FALSE(engine.applyToAllSessions(none));
    EXPECT_EQ(none.ids.size(), 3u);
}

TEST_F(FileSessionOperationsTest, MatchesFileNameFindsTheWindowOfAPath)
{
    const auto path = tone("voice.wav");
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    struct Case {
        std::string path;
        bool found;
    };
    // A trailing slash does not keep the path from matching, and without a match the found id
    // stays 0.
    const Case cases[] = {
        { path.string(), true },
        { path.string() + "/", true },
        { temp.file("other.wav").string(), false },
    };
    for (const Case& c : cases) {
        FileSessionOperations::MatchesFileName match(c.path);
        EXPECT_EQ(engine.applyToAllSessions(match), c.found) << c.path;
        EXPECT_EQ(match.foundWindowId, c.found ? static_cast<uint32_t>(window->windowId()) : 0u);
    }
}

TEST_F(FileSessionOperationsTest, ClosingAskedOfEachViewAndFilesReleasedOnce)
{
    SessionHandle* first = open(tone("x.wav"));
    ASSERT_NE(first, nullptr);
    SessionHandle* second = secondWindow(*first);
    ASSERT_NE(second, nullptr);
    first->setViewListener(&views[0]);
    second->setViewListener(&views[1]);
    views[1].cancelClose = true;

    FileSessionOperations::SaveModifiedOrAbortClosing ask;
    // True means that closing is aborted, and one view that cancels is enough for it.
    EXPECT_TRUE(engine.applyToAllSessions(ask));
    views[1].cancelClose = false;
    EXPECT_FALSE(engine.applyToAllSessions(ask));

    // The copy takes frames 0 to 100, so that there is a copy buffer for the reset to drop.
    first->setSelection(FrameRange(0, 100));
    ASSERT_TRUE(first->copyFromFile(false, 0, 0));
    FileSessionOperations::ResetCopyCommand reset;
    engine.applyToAllSessions(reset);
    EXPECT_EQ(first->document().copyBuffer(), nullptr);

    FileSessionOperations::CloseAllFiles close;
    engine.applyToAllSessions(close);
    EXPECT_EQ(first->fileManager().getEndFrame(), 0);
    first->setViewListener(nullptr);
    second->setViewListener(nullptr);
}
