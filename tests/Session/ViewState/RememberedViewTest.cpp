/*
 * Checks how a session document captures what its windows show, keeps that view in the session
 * database and hands it back when the file is opened again. The fixture puts a database double and
 * a pane double into the environment, and the tests drive real SessionHandle objects on a
 * one-second tone. A view travels from the windows' timelines through captureViewState, is kept as
 * text under the file's id, and returns through chooseRememberedView and applyFirstWindowView. Two
 * further tests cover the saving of peak and pitch cache files and the session row that a document
 * writes about itself.
 */
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Views/PaneLayout.h"

#include <sndfile.h>

#include <QFile>

#include <chrono>
#include <map>
#include <thread>

namespace {

// Stands for a window with two panes. The test decides through paneOf which pane a session window
// sits in, and a window without an entry answers -1.
struct PanesDouble : PaneLayout {
    int splitMode() const override { return mode; }
    int paneCount() const override { return 2; }
    int findWindow(int windowId) const override
    {
        const auto it = paneOf.find(windowId);
        return it == paneOf.end() ? -1 : it->second;
    }
    // Display positions run backwards, so that a test sees the mapping applied.
    int orderedPaneIndex(int, int pane, int count) const override { return count - 1 - pane; }
    // With the two windows in different panes, this value comes back as the captured tiling of 1.
    int mode = 1;
    std::map<int, int> paneOf;
};

// Writes a small file for every save it is asked for.
struct GeneratorDouble : CacheGeneratorBase {
    explicit GeneratorDouble(QString file)
        : path(std::move(file))
    {
    }
    int cacheKind() const override { return 1; }
    bool generate(bool*, WaveViewLoadListener*) override { return true; }
    bool readCacheFile(const char*) override { return false; }
    // Counts the request before opening the file, so writes tells how often a save was asked for
    // even when the target cannot be opened.
    void writeCacheFile(const char* target) override
    {
        ++writes;
        QFile file(QString::fromUtf8(target));
        if (file.open(QIODevice::WriteOnly))
            file.write("peaks");
    }
    QString cacheFilePath(const CacheFileEntryBase&) const override { return path; }
    // The answer stays false because setCacheValid keeps nothing, so a second save meets the same
    // state as the first.
    bool isCacheValid(const CacheFileEntryBase&) const override { return false; }
    void setCacheValid(CacheFileEntryBase&, bool) override { }
    QString path;
    int writes = 0;
};

class RememberedViewTest : public SessionTest {
protected:
    // The doubles must be in the environment before openWindow builds a SessionHandle from it.
    RememberedViewTest()
    {
        environment.database = &database;
        environment.panes = &panes;
        path = temp.file("voice.wav");
        // 8000 frames at 8 kHz: one second.
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
    }

    // Opens the tone in a window with a document of its own, since no other handle is passed.
    // Tests add a further window to that document by passing the first handle as the third
    // argument. EXPECT is used because a function that returns a value cannot contain ASSERT.
    std::unique_ptr<SessionHandle> openWindow()
    {
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(path.string(), nullptr));
        return window;
    }

    // The range is given in frames. At 8 kHz, 800 to 4000 means 0.1 s to 0.5 s.
    static void show(SessionHandle& window, int32_t start, int32_t end)
    {
        window.viewData().timeLine().setViewRange(FrameRange(start, end));
    }

    // Builds a view as if it had been stored earlier. Its zoom of 2.0 differs from the default
    // framing of 1.0, so a test can tell whether the video part was applied, apart from the times.
    static FileViewState captured(double timelineStart, double timelineEnd, int64_t at, double length)
    {
        FileViewState view;
        view.timelineStartSec = timelineStart;
        view.timelineEndSec = timelineEnd;
        view.playbackSec = timelineStart;
        view.capturedAt = at;
        view.lengthSec = length;
        view.videoZoom = 2.0;
        return view;
    }

    // The environment holds pointers to both doubles, so windows must be gone before the fixture
    // is. The tests keep their windows as locals, which end first.
    SessionDatabaseDouble database;
    PanesDouble panes;
    std::filesystem::path path;
};

} // namespace

// Frames turn into seconds by dividing by 8000, so the first window gives 0.1 to 0.5 and the
// second starts at 2000 / 8000 = 0.25. The first supplies the main view, and the other window
// becomes an entry in views.
TEST_F(RememberedViewTest, MainViewComesFromTheWindowWithTheSmallestId)
{
    auto first = openWindow();
    SessionHandle second(engine, environment, first.get());
    // The order of the ids decides which window is the main one, so the expectations below rest on
    // it.
    ASSERT_LT(first->windowId(), second.windowId());
    show(*first, 800, 4000);
    show(second, 2000, 6000);
    panes.mode = 0;

    const FileViewState view = first->document().captureViewState();
    EXPECT_NEAR(view.timelineStartSec, 0.1, 1e-9);
    EXPECT_NEAR(view.timelineEndSec, 0.5, 1e-9);
    ASSERT_EQ(view.views.size(), 1u);
    EXPECT_NEAR(view.views[0].timelineStartSec, 0.25, 1e-9);
    EXPECT_EQ(view.views[0].capturedAt, view.capturedAt);
    EXPECT_EQ(view.tiling, 0u);
    EXPECT_NEAR(view.lengthSec, 1.0, 1e-9);
    // Capturing also updates the view that the document itself keeps.
    EXPECT_TRUE(first->document().documentView().sameView(view));

    // A window's own waiting view stands in for what it shows.
    second.viewData().viewState = captured(0.5, 0.75, 5, 1.0);
    // The second window's timeline still starts at 0.25 s, so 0.5 can only come from its waiting
    // view.
    EXPECT_NEAR(first->document().captureViewState().views[0].timelineStartSec, 0.5, 1e-9);
}

// Panes are worth storing only if they tell the windows apart. In the first case the display order
// is reversed: pane 0 of 2 becomes 2 - 1 - 0 = 1 for the main window, and pane 1 becomes 0 for the
// entry. A shared or missing pane drops the tiling to 0 and both panes to -1.
TEST_F(RememberedViewTest, PanesAreCapturedOnlyWhenEveryWindowHasADifferentOne)
{
    auto first = openWindow();
    SessionHandle second(engine, environment, first.get());
    struct Case {
        int firstPane;
        int secondPane;
        uint32_t tiling;
        int32_t mainPane;
        int32_t entryPane;
    };
    const Case cases[] = {
        { 0, 1, 1, 1, 0 },
        { 0, 0, 0, -1, -1 },
        { 0, -1, 0, -1, -1 },
    };
    for (const Case& c : cases) {
        panes.paneOf.clear();
        panes.paneOf[first->windowId()] = c.firstPane;
        // Leaving the entry out makes findWindow answer -1 through its lookup.
        if (c.secondPane >= 0)
            panes.paneOf[second.windowId()] = c.secondPane;
        const FileViewState view = first->document().captureViewState();
        SCOPED_TRACE(c.secondPane);
        EXPECT_EQ(view.tiling, c.tiling);
        EXPECT_EQ(view.pane, c.mainPane);
        ASSERT_EQ(view.views.size(), 1u);
        EXPECT_EQ(view.views[0].pane, c.entryPane);
    }
}

// The pauses let the clock move on between captures. Equal times therefore show that the earlier
// time was kept, and a later time shows that the changed range was noticed.
TEST_F(RememberedViewTest, AnUnchangedViewKeepsItsFirstCaptureTime)
{
    auto window = openWindow();
    show(*window, 0, 4000);
    const int64_t first = window->document().captureViewState().capturedAt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(window->document().captureViewState().capturedAt, first);
    show(*window, 0, 2000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(window->document().captureViewState().capturedAt, first);
}

TEST_F(RememberedViewTest, AWaitingRestoredViewIsReturnedUnchanged)
{
    auto window = openWindow();
    const FileViewState stored = captured(0.25, 0.5, 100, 1.0);
    window->document().chooseRememberedView(*window, stored, path.string());
    // The stored view has not been applied to a window yet, so capturing must return it rather
    // than the range set here. Otherwise a view still waiting would be lost.
    show(*window, 0, 8000);
    const FileViewState view = window->document().captureViewState();
    EXPECT_EQ(view.capturedAt, 100);
    EXPECT_TRUE(view.sameView(stored));
}

// The inner scopes matter, because leaving them destroys the document's last window, and the
// database is looked at after that. The first window closes modified and leaves nothing behind.
TEST_F(RememberedViewTest, TheLastWindowOfACleanDocumentRemembersItsView)
{
    {
        auto window = openWindow();
        window->setModified();
    }
    EXPECT_TRUE(database.views.empty()) << "a modified document stores no view";
    {
        auto window = openWindow();
        show(*window, 1600, 4000);
        // Modified and then clean again: the state at closing counts, not whether there was a
        // change before.
        window->setModified();
        window->setClean();
    }
    ASSERT_EQ(database.views.size(), 1u);
    const int64_t id = database.getFileId(path.string());
    ASSERT_GE(id, 1);

    // Opening the file again shows the remembered range.
    auto window = openWindow();
    EXPECT_EQ(window->viewData().timeLine().viewRange(), FrameRange(1600, 4000));
    EXPECT_FALSE(window->document().restoredView().isCaptured()) << "the first window took it";
}

// Four calls must store nothing: a closed database, a path where no file was written, an empty
// path and a view that was not captured. The empty fileIds shows that the calls did not register a
// file id either. The last call has everything in order and proves that the earlier ones failed
// for their own reasons.
TEST_F(RememberedViewTest, NothingIsRememberedWithoutAnOpenDatabaseOrAFile)
{
    auto window = openWindow();
    const FileViewState view = captured(0.0, 0.5, 10, 1.0);
    database.open = false;
    window->document().storeViewInMarkerDB(view, path.string());
    database.open = true;
    window->document().storeViewInMarkerDB(view, temp.file("gone.wav").string());
    window->document().storeViewInMarkerDB(view, {});
    window->document().storeViewInMarkerDB(FileViewState(), path.string());
    EXPECT_TRUE(database.views.empty());
    EXPECT_TRUE(database.fileIds.empty());
    window->document().storeViewInMarkerDB(view, path.string());
    EXPECT_EQ(database.views.size(), 1u);
}

// Two views compete: the one passed in and the one read from the database. A view fits if its
// length agrees with the one-second file, and a length of 0 counts as fitting. Among fitting views
// the later capture wins, and the remembered one wins a tie. If neither fits, the later one still
// supplies the video part, while its times are left out.
TEST_F(RememberedViewTest, ChoosesTheFittingViewWithTheLaterCapture)
{
    struct Case {
        const char* name;
        double contentLength;
        int64_t contentAt;
        double rememberedLength;
        int64_t rememberedAt;
        double chosenStart;
        bool timesApplied;
    };
    // The content view starts at 0.25 s, the remembered one at 0.5 s.
    const Case cases[] = {
        { "remembered view does not fit", 1.0, 100, 3.0, 200, 0.25, true },
        { "both fit, the later wins", 1.0, 100, 1.0, 200, 0.5, true },
        { "a tie goes to the remembered view", 1.0, 100, 0.0, 100, 0.5, true },
        { "neither fits: only the video part", 5.0, 100, 3.0, 50, 0.25, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = openWindow();
        // The window of the previous round may have left a remembered view behind, so the full
        // range is set anew. A restored range then shows up as a difference from 0 to 8000.
        show(*window, 0, 8000);
        const int64_t id = database.fileIdForPath(path.string());
        std::string text;
        captured(0.5, 0.75, c.rememberedAt, c.rememberedLength).saveToText(text);
        database.writeFileView(id, text);
        window->document().chooseRememberedView(
            *window, captured(0.25, 0.5, c.contentAt, c.contentLength), path.string());
        const FileSessionImplementation& document = window->document();
        EXPECT_EQ(document.documentView().timelineStartSec, c.chosenStart);
        // A captured restored view means that times are waiting for a window. If no view fitted,
        // nothing waits.
        EXPECT_EQ(document.restoredView().isCaptured(), c.timesApplied);
        EXPECT_EQ(document.videoFraming().zoom, 2.0) << "the video part is applied";
        // The choice alone does not move the timeline. This call hands the waiting times to the
        // window.
        window->document().applyFirstWindowView(*window);
        if (c.timesApplied)
            EXPECT_NE(window->viewData().timeLine().viewRange(), FrameRange(0, 8000));
        else
            EXPECT_EQ(window->viewData().timeLine().viewRange(), FrameRange(0, 8000));
    }
}

TEST_F(RememberedViewTest, AFileWithoutRememberedViewOpensAtTheDefaultView)
{
    // The text breaks off inside an attribute, so it cannot be read as a view, and the file opens
    // with its 8000 frames in sight and the default zoom.
    database.writeFileView(database.fileIdForPath(path.string()), "<FileView capturedAt=");
    auto window = openWindow();
    EXPECT_FALSE(window->document().documentView().isCaptured()) << "an unreadable view is ignored";
    EXPECT_EQ(window->viewData().timeLine().viewRange(), FrameRange(0, 8000));
    EXPECT_EQ(window->document().videoFraming().zoom, 1.0);
}

// With an override of 2 even the video part is dropped. The framing set beforehand is not kept
// either: zoom returns to 1.0 and the centre to 0.5.
TEST_F(RememberedViewTest, OverrideTwoAppliesNoPartOfTheView)
{
    environment.viewRestoreOverride = [] { return 2; };
    auto window = openWindow();
    window->document().setVideoFraming({ 3.0, 0.1, 0.2 });
    window->document().chooseRememberedView(*window, captured(0.25, 0.5, 100, 1.0), path.string());
    EXPECT_FALSE(window->document().restoredView().isCaptured());
    EXPECT_EQ(window->document().videoFraming().zoom, 1.0);
    EXPECT_EQ(window->document().videoFraming().centerX, 0.5);
}

// The entries of a view wait in the document until further windows are created, and a window takes
// its entry as it is built. Here 0.5 s and 0.75 s become frames 4000 and 6000.
TEST_F(RememberedViewTest, FurtherWindowsTakeThePendingEntries)
{
    auto first = openWindow();
    FileViewState view = captured(0.25, 0.5, 100, 1.0);
    view.views.push_back(captured(0.5, 0.75, 100, 0.0).asChildView());
    first->document().chooseRememberedView(*first, view, path.string());
    ASSERT_EQ(first->document().pendingView().views.size(), 1u);
    // The new window shows its entry at once, not the first window's view.
    SessionHandle second(engine, environment, first.get());
    EXPECT_TRUE(first->document().pendingView().views.empty());
    EXPECT_EQ(second.viewData().timeLine().viewRange(), FrameRange(4000, 6000));
    // The entry was applied at once, so it must not also stay behind as the window's waiting view,
    // which a later capture would prefer to the timeline.
    EXPECT_FALSE(second.viewData().viewState.isCaptured());
}

TEST_F(RememberedViewTest, CacheFilesAreSavedOnlyForTheCleanOpenedFile)
{
    // Declared before the window, so that the generators outlive the document that holds pointers
    // to them.
    GeneratorDouble peaks(QString::fromStdString(temp.file("peaks.bin").string()));
    GeneratorDouble pitch(QString::fromStdString(temp.file("pitch.bin").string()));
    auto window = openWindow();
    FileSessionImplementation& document = window->document();
    document.setCacheGenerators(&peaks, &pitch);
    // With both flags false neither file is written. The pitch call below then writes one file,
    // and the window's call writes both, which takes pitch from 1 to 2.
    document.saveCacheFiles(false, false);
    EXPECT_EQ(peaks.writes + pitch.writes, 0);
    document.savePitchCacheFile();
    EXPECT_EQ(peaks.writes, 0);
    EXPECT_EQ(pitch.writes, 1);
    window->saveCacheFiles();
    EXPECT_EQ(peaks.writes, 1);
    EXPECT_EQ(pitch.writes, 2);

    document.setModified();
    window->saveCacheFiles();
    EXPECT_EQ(peaks.writes, 1) << "a modified document writes no cache";

    // A new document keeps no record of the file that was open.
    window->createNewFile();
    window->saveCacheFiles();
    EXPECT_EQ(peaks.writes, 1);
    // The document lets go of the doubles here, so nothing that runs when the window closes can
    // reach them.
    document.setCacheGenerators(nullptr, nullptr);
}

// The row must exist before it can be written, hence the check of its id. One write gathers the
// edit list, the slider values and the view into a single text.
TEST_F(RememberedViewTest, SessionDataHoldsTheEditListSlidersAndView)
{
    auto window = openWindow();
    const int64_t row = window->document().markerSessionId();
    ASSERT_GE(row, 1);
    show(*window, 0, 4000);
    window->document().writeSessionData(window.get());
    const SessionDatabase::SessionData& data = database.sessions.at(row).data;
    EXPECT_NE(data.xml.find("<SessionData>"), std::string::npos) << data.xml;
    EXPECT_NE(data.xml.find("<Data"), std::string::npos);
    EXPECT_NE(data.xml.find("<SliderData"), std::string::npos);
    EXPECT_NE(data.xml.find("<FileView"), std::string::npos);
    EXPECT_EQ(data.loadedFileNumber, window->fileManager().getLoadedFileNumber());
    EXPECT_FALSE(data.modified);

    // Changes of the channel set-up keep the row current.
    const int writes = database.sessions.at(row).dataWrites;
    // The setter itself writes the row, so the count goes up by one without a call to
    // writeSessionData, and the row now says modified.
    window->document().setEggAudioDelay(5.0);
    EXPECT_EQ(database.sessions.at(row).dataWrites, writes + 1);
    EXPECT_TRUE(database.sessions.at(row).data.modified);
}
