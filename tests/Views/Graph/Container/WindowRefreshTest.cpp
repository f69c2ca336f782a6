// The window-level refreshes of a document window: frequency views, the main window's action
// pass, the output-zoom and customisation listeners, the video view and the modified state.
#include "Support/GraphFixture.h"

#include "Analysis/Filters/FrequencyFilterMetrics.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Core/Ui/CDPI.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/OutputZoomListener.h"
#include "Video/View/VideoViewBase.h"
#include "Views/Frequency/View/FrequencyViewBase.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A frequency view that records what the container asks of it.
class RecordingFrequencyView : public FrequencyViewBase {
public:
    RecordingFrequencyView(MultiRhiWindow* pane, int id, std::vector<std::string>& log, std::string name)
        : FrequencyViewBase(nullptr, pane, id)
        , m_log(log)
        , m_name(std::move(name))
    {
    }

    void beginDragSelect(QPoint, int) override { }
    void setAxisIndex(int) override { }
    int axisIndex() const override { return 0; }
    void invalidateLayout() override { record("layout"); }
    bool acceptsUpdates() const override { return true; }
    void requestRedraw() override { record("redraw"); }
    void applyOptions() override { record("options"); }
    void refreshOverlays() override { }
    void intensityRangeChanged(double top, double range) override
    {
        // The casts cut off fractions, so the entry for a top of -10.0 and a range of 70.0 reads
        // "range -10 70".
        record("range " + std::to_string(int(top)) + " " + std::to_string(int(range)));
    }
    void axisChanged() override { record("axis"); }
    void setBackgroundLinePositions(const std::vector<double>&) override { }
    void startInputTimer() override { record("input timer"); }

private:
    void record(const std::string& what) { m_log.push_back(m_name + ": " + what); }

    // A reference to the factory's log, which must outlive the view. Views of one window write to
    // the same log, so a test sees the order of calls across them and not only within one.
    std::vector<std::string>& m_log;
    std::string m_name;
};

// A video view with the video interface; every operation does nothing.
class VideoStub : public StubView, public VideoViewBase {
public:
    VideoStub(MultiRhiWindow* pane, int id)
        : StubView(pane, id, "video")
    {
    }
    void markActive() override { }
    void bindDecoder(VideoDecoderManager*, IMasterClock*) override { }
    void unbindDecoder() override { }
    bool showStaticFrame(VideoDecoderManager*, double) override { return false; }
    void primeFromFile(const QString&, bool) override { }
    bool hasStandaloneFrame() override { return false; }
    void seekExact(double) override { }
    void showFrame(int) override { }
    void seekScrub(double) override { }
    void stepFrameForward() override { }
    void stepFrameBackward() override { }
    void onPlaybackStarted() override { }
    void onPlaybackStopped() override { }
    void rotateLeft() override { }
    void rotateRight() override { }
    void setRotation(double) override { }
    double rotation() override { return 0.0; }
    void setMirrored(bool) override { }
    bool isMirrored() override { return false; }
    void resetZoom() override { }
    void setViewState(const VideoViewState&) override { }
    VideoViewState viewState() override { return {}; }
    void fitFrameToVideo() override { }
    QImage grabFrame(bool) override { return {}; }
    void onClockJump(double) override { }
    bool collectSeekFrame(int) override { return true; }
    void setExportMode(bool) override { }
    void setPlaying(bool) override { }
    void startCameraPreview(QVideoSink*) override { }
    void stopCameraPreview() override { }
    bool showsExternalContent() override { return false; }
};

// A guide that follows customisation changes.
class ListeningStub : public StubView, public CustomUIListener {
public:
    using StubView::StubView;
    void customUIChanged() override { ++changes; }
    int changes = 0;
};

// Builds the views whose calls the tests observe: recording frequency views, guides that count
// customisation changes and, on request, a video view with the video interface. Everything else
// comes from the base factory.
class RefreshFactory : public StubViewFactory {
public:
    RhiChildWindow* createKeyboard(FileSession&, MultiRhiWindow* pane, int item, int) override
    {
        return new ListeningStub(pane, item, "keyboard");
    }
    RhiChildWindow* createAmbitusView(FileSession&, MultiRhiWindow* pane, int item, int) override
    {
        return new ListeningStub(pane, item, "ambitus");
    }
    RhiChildWindow* createSpectrogram(FileSession&, MultiRhiWindow* pane, int item) override
    {
        return new RecordingFrequencyView(pane, item, log, "spectrogram");
    }
    RhiChildWindow* createSpectrum(FileSession&, MultiRhiWindow* pane, int item, bool secondary) override
    {
        // The name given here is the prefix of the view's log entries, by which the tests tell the
        // two kinds apart.
        return new RecordingFrequencyView(pane, item, log, secondary ? "secondary" : "spectrum");
    }
    RhiChildWindow* createVideoView(FileSession& session, MultiRhiWindow* pane, int item) override
    {
        // Read when the view is created, so a change of the flag only affects video views made
        // after it. The base factory's stub has no VideoViewBase.
        if (!videoInterface)
            return StubViewFactory::createVideoView(session, pane, item);
        return new VideoStub(pane, item);
    }

    // The frequency views here are no stubs.
    void setCompanion(RhiChildWindow*, RhiChildWindow*) override { }

    std::vector<std::string> log;
    bool videoInterface = false;
};

// The main window's side: an action pass run directly, or on a 25 ms single-shot timer.
class ActionHost : public ViewCommandsHost {
public:
    ActionHost()
    {
        timer.setSingleShot(true);
        timer.setInterval(25);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++deferredPasses; });
    }
    void refreshActions() override { ++directPasses; }
    void scheduleActionUpdate() override
    {
        ++requests;
        // Starting a timer that is already running restarts its 25 ms. Requests that follow each
        // other faster than that therefore end in a single pass, while requests still counts each
        // one.
        timer.start();
    }
    void requestViewLayoutUpdate(const char*) override { }
    void runInsertSilenceDialog(SessionHandle&) override { }
    void runProjectMediaDialog(SessionHandle&) override { }
    // Counted apart from the action passes, since a change of the active window asks for it.
    void repaintVowelChart() override { ++vowelChartRepaints; }

    QTimer timer;
    int directPasses = 0;
    int deferredPasses = 0;
    int requests = 0;
    int vowelChartRepaints = 0;
};

// The main window's save, scripted.
class SavingHost : public HostDouble {
public:
    bool saveDocument(TrevalonGraphView&, bool saveAs, bool askFirst) override
    {
        // Records the flags in the order (saveAs, askFirst) and lets the test decide through
        // saveResult whether the save succeeds.
        calls.push_back({ saveAs, askFirst });
        return saveResult;
    }
    std::vector<std::pair<bool, bool>> calls;
    bool saveResult = true;
};

// Replaces the base fixture's factory and hosts by recording ones before a test opens its window.
// The replacements are members of this class and die before the base fixture does, so the
// destructor has to remove the window and put the base's own objects back itself.
class WindowRefreshTest : public GraphTest {
protected:
    WindowRefreshTest()
    {
        GraphViewFactory::install(&frequencies);
        GraphViewHost::install(&saving);
        ViewCommandsHost::install(&actions);
    }
    // The window goes while its hosts and factory still exist.
    ~WindowRefreshTest() override
    {
        // Cleared before the delete so that the host widget is not left pointing to a destroyed
        // container. A test need not have created a window at all.
        if (window)
            window->container = nullptr;
        // Deleting null does nothing, which covers tests that have already removed the container
        // themselves.
        delete container;
        container = nullptr;
        ViewCommandsHost::install(nullptr);
        // Also puts a host back after a test that installed none.
        GraphViewHost::install(&host);
        GraphViewFactory::install(&factory);
    }

    // The log since the last call.
    std::vector<std::string> takeLog()
    {
        // The swap leaves the factory's log empty, so every call both returns the entries and sets
        // a new starting point. Tests also call it just to drop what came before.
        std::vector<std::string> log;
        log.swap(frequencies.log);
        return log;
    }

    RefreshFactory frequencies;
    SavingHost saving;
    ActionHost actions;
};

using Log = std::vector<std::string>;

TEST_F(WindowRefreshTest, ABurstOfRefreshesRedrawsTheViewsAndUpdatesTheActionsOnce)
{
    // In this mode the window shows a spectrogram with a secondary view; mode 1 shows a single
    // spectrum.
    options().analyzerDisplayMode = 3;
    TrevalonGraphView* view = openContainer();
    ASSERT_NE(view->view(TrevalonGraphView::SecondaryFrequencyItem), nullptr);
    ASSERT_FALSE(view->view(TrevalonGraphView::SecondaryFrequencyItem)->geometry().isEmpty());
    // Twice the timer's 25 ms, so that a pass still due from opening the window runs before the
    // baselines are taken.
    QTest::qWait(50);
    takeLog();
    const int passesBefore = actions.deferredPasses;
    const int directBefore = actions.directPasses;

    for (int i = 0; i < 5; ++i)
        view->refreshFrequencyViews();
    // The options come before the redraw, and the primary view is done before the secondary. Only
    // the action pass is merged: the views get this whole sequence on each of the five calls, 20
    // entries in all.
    const Log once { "spectrogram: options", "spectrogram: redraw", "secondary: options",
        "secondary: redraw" };
    Log expected;
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(takeLog(), expected);
    EXPECT_EQ(actions.requests, 5);
    EXPECT_EQ(actions.directPasses, directBefore) << "the window leaves the pass to the main window's timer";
    // The timer's pass comes however late a busy machine runs it, and only once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return actions.deferredPasses > passesBefore; }, 10000));
    // Four more timer intervals, in which a second pass would show itself.
    QTest::qWait(100);
    EXPECT_EQ(actions.deferredPasses, passesBefore + 1);
}

TEST_F(WindowRefreshTest, TheOperationsReachThePrimaryViewAndTheSecondaryWhenShown)
{
    struct Case {
        const char* name;
        void (TrevalonGraphView::*operation)();
        Log withSecondary;
    };
    // The two repaints reach the primary view alone, even with a secondary one shown. The scale
    // and filter updates go to both, each view getting its new layout before the axis change or
    // redraw that follows it.
    const Case cases[] = {
        { "repaint", &TrevalonGraphView::repaintFrequencyViews, { "spectrogram: redraw" } },
        { "repaint again", &TrevalonGraphView::repaintFrequencyViewsAgain, { "spectrogram: redraw" } },
        { "scales", &TrevalonGraphView::updateFrequencyViewScales,
            { "spectrogram: layout", "spectrogram: axis", "secondary: layout", "secondary: axis" } },
        { "filters", &TrevalonGraphView::updateFrequencyViewFilters,
            { "spectrogram: layout", "spectrogram: redraw", "secondary: layout", "secondary: redraw" } },
    };
    options().analyzerDisplayMode = 3;
    TrevalonGraphView* view = openContainer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the entries from opening the window or from the case before.
        takeLog();
        (view->*c.operation)();
        EXPECT_EQ(takeLog(), c.withSecondary);
    }

    // With only a spectrum the one primary view gets each.
    options().analyzerDisplayMode = 1;
    // The changed mode takes effect in a layout pass. The assertion below makes sure the secondary
    // view has gone before the log is looked at.
    view->invalidateLayout();
    view->updateLayout(true);
    ASSERT_EQ(view->view(TrevalonGraphView::SecondaryFrequencyItem), nullptr);
    takeLog();
    view->updateFrequencyViewScales();
    EXPECT_EQ(takeLog(), (Log { "spectrum: layout", "spectrum: axis" }));
}

TEST_F(WindowRefreshTest, ColourMapChangesOfTheOptionsReachTheFrequencyViews)
{
    options().analyzerDisplayMode = 3;
    TrevalonGraphView* view = openContainer();
    // Held by reference, so the same variable shows at the end that the destroyed window has left
    // the list.
    const auto& listeners = options().outputZoomListeners();
    ASSERT_NE(std::find(listeners.begin(), listeners.end(), static_cast<Options::OutputZoomListener*>(view)),
        listeners.end());
    // Setting the values tells nobody; the views hear of them through the notifications called in
    // the loop.
    options().analyzerData.colorMapTop = -10.0;
    options().analyzerData.colorMapRange = 70.0;

    struct Case {
        const char* name;
        void (Options::KalventGraphOptions::*notify)();
    };
    // Both notifications end in the same calls: each view gets the range of the colour map, -10
    // and 70, and is then redrawn.
    const Case cases[] = {
        { "colour map", &Options::KalventGraphOptions::notifyColorMapRangeChanged },
        { "normalised spectrum", &Options::KalventGraphOptions::notifyNormalizedSpectrumRangeChanged },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeLog();
        (options().*c.notify)();
        EXPECT_EQ(takeLog(),
            (Log { "spectrogram: range -10 70", "spectrogram: redraw", "secondary: range -10 70",
                "secondary: redraw" }));
    }

    takeLog();
    // Called straight on the listener interface, so that only this window's answer is tested and
    // not the options' own notification.
    static_cast<Options::OutputZoomListener*>(view)->frequencyRangeChanged();
    EXPECT_TRUE(takeLog().empty()) << "a frequency range change is not the window's";

    // The container is destroyed here because its destructor is what is being tested. Both
    // pointers are cleared so that the fixture does not delete it a second time.
    window->container = nullptr;
    delete container;
    container = nullptr;
    EXPECT_EQ(std::find(listeners.begin(), listeners.end(), static_cast<Options::OutputZoomListener*>(view)),
        listeners.end());
}

TEST_F(WindowRefreshTest, ACustomisationChangeRecomputesTheFilterMetricsForTheScale)
{
    TrevalonGraphView* view = openContainer();
    ASSERT_NE(CustomUIListenerList::current(), nullptr);
    EXPECT_TRUE(CustomUIListenerList::current()->contains(view));
    // The scale is a global that other tests share, so it is kept and put back below.
    const double scale = CDPI::uiScaleFactor;
    CDPI::uiScaleFactor = 2.0;
    CustomUIListenerList::notifyCurrent();
    // The reach is 10 times the scale: 10 * 2.0 = 20.
    EXPECT_DOUBLE_EQ(FrequencyFilterMetrics::instance().gripReach(), 20.0);
    CDPI::uiScaleFactor = scale;
    // Restoring the scale alone would leave the shared metrics computed for 2.0, so the listeners
    // are notified once more.
    CustomUIListenerList::notifyCurrent();
    EXPECT_DOUBLE_EQ(FrequencyFilterMetrics::instance().gripReach(), 10.0 * scale);
}

TEST_F(WindowRefreshTest, TheCustomisationRefreshTellsTheGuidesBesideTheFrequencyView)
{
    // Set before the window opens, so its first layout already has the keyboard and the ambitus
    // view that the assertions below require.
    options().windowLayout.windowVisibility = (1u << 3) | (1u << 6) | (1u << 7) | (1u << 0) | (1u << 1);
    TrevalonGraphView* view = openContainer();
    auto* keyboard = dynamic_cast<ListeningStub*>(view->view(TrevalonGraphView::KeyboardItem));
    auto* ambitus = dynamic_cast<ListeningStub*>(view->view(TrevalonGraphView::AmbitusItem));
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(ambitus, nullptr);
    // Compared as differences, so notifications received while the window was opening do not
    // count.
    const int keyboardBefore = keyboard->changes;
    const int ambitusBefore = ambitus->changes;
    view->updateAllViewsForCustomUI();
    EXPECT_EQ(keyboard->changes, keyboardBefore + 1);
    EXPECT_EQ(ambitus->changes, ambitusBefore + 1);
}

TEST_F(WindowRefreshTest, TheVideoInterfaceIsTheVideoViewsWhenItHasOne)
{
    struct Case {
        const char* name;
        bool shown;
        bool hasInterface;
    };
    const Case cases[] = {
        { "no video view", false, true },
        { "a view without the interface", true, false },
        { "a video view", true, true },
    };
    // The container is opened once, in the first case, and used again by the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options().windowLayout.windowVisibility = (1u << 3) | (1u << 7) | (c.shown ? 1u << 11 : 0u);
        options().windowLayout.videoPlacement = 0;
        frequencies.videoInterface = c.hasInterface;
        if (!container)
            openContainer();
        // Views that exist already would not show a changed factory setting. Deleting them makes
        // the layout pass create the video view anew, so the third case gets a VideoStub and not
        // the plain stub of the second.
        container->deleteAllViews();
        container->invalidateLayout();
        container->updateLayout(true);
        RhiChildWindow* video = container->view(TrevalonGraphView::VideoItem);
        ASSERT_EQ(video != nullptr, c.shown);
        // A cast across to a sibling base: the view is known as a RhiChildWindow, and VideoStub
        // inherits the video interface beside it. Only dynamic_cast finds that part of the object.
        VideoViewBase* expected = c.shown && c.hasInterface ? dynamic_cast<VideoViewBase*>(video) : nullptr;
        EXPECT_EQ(container->videoView(), expected);
        if (c.shown && c.hasInterface) {
            // Without this a failed cast above would give null on both sides and the comparison
            // would still pass.
            EXPECT_NE(container->videoView(), nullptr);
        }
        // The same answer must come through the MainView base, from which callers that do not know
        // the window class ask for it.
        EXPECT_EQ(static_cast<MainView*>(container)->videoView(), expected);
    }
}

TEST_F(WindowRefreshTest, DocumentModifiedMarksTheDocumentAndTheTitleFollows)
{
    TrevalonGraphView* view = openContainer();
    ASSERT_FALSE(handle()->isModified());
    // Opening the window may have set the title already, so only the one update that follows
    // counts.
    const int titles = saving.titleUpdates;
    view->onDocumentModified();
    EXPECT_TRUE(handle()->isModified());
    EXPECT_EQ(saving.titleUpdates, titles + 1);
}

TEST_F(WindowRefreshTest, SaveChangesCancelledAsksTheMainWindowsSaveWithTheQuestion)
{
    TrevalonGraphView* view = openContainer();
    for (bool saved : { true, false }) {
        SCOPED_TRACE(saved);
        saving.saveResult = saved;
        saving.calls.clear();
        // The result says whether the action in progress has to stop, so it is the opposite of the
        // save's: a successful save gives false, a refused one true.
        EXPECT_EQ(view->saveChangesCancelled(), !saved);
        // One call, not as a save under a new name but with the question asked first.
        EXPECT_EQ(saving.calls, (std::vector<std::pair<bool, bool>> { { false, true } }));
    }

    // Without a main window a modified document cannot be saved: its changes stay.
    GraphViewHost::install(nullptr);
    EXPECT_FALSE(view->saveChangesCancelled()) << "nothing to save";
    view->onDocumentModified();
    EXPECT_TRUE(view->saveChangesCancelled());
}

TEST_F(WindowRefreshTest, FrequencyViewInputWaitsForThePrimaryViewAndStartsItsTimer)
{
    // The window is put together by hand and not with openContainer(), because the test needs a
    // container that has not been laid out and so has no frequency view.
    window = std::make_unique<HostWidget>();
    window->resize(800, 600);
    container = new TrevalonGraphView(window.get(), nullptr);
    window->container = container;
    container->startFrequencyViewInput();
    QTest::qWait(250);
    EXPECT_TRUE(takeLog().empty()) << "no primary view yet";

    // The first layout pass makes the primary view; a later retry starts its input.
    resize(QSize(800, 600));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_NE(container->view(TrevalonGraphView::PrimaryFrequencyItem), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Reads a copy of the log and leaves the original alone. takeLog() would empty it on
            // every poll.
            const Log log = frequencies.log;
            return std::find(log.begin(), log.end(), "spectrogram: input timer") != log.end();
        },
        2000));
    takeLog();
    QTest::qWait(250);
    EXPECT_TRUE(takeLog().empty()) << "the retries end once the view has its input";

    container->startFrequencyViewInput();
    // No events are processed between the call and this check, so the start cannot have come from
    // a retry.
    EXPECT_EQ(takeLog(), (Log { "spectrogram: input timer" })) << "with the view it starts at once";
}

TEST_F(WindowRefreshTest, ChangedToViewRepaintsTheVowelChart)
{
    TrevalonGraphView* view = openContainer();
    view->changedToView();
    // Counted from zero, so opening the window must not repaint the chart by itself.
    EXPECT_EQ(actions.vowelChartRepaints, 1);
}

} // namespace
