// Time of one layout pass of a document window at an unchanged size (views placed again, none
// made), of a forced pass that replaces the track-dependent views, and of one move of a pane
// border drag, with the program's pane layout and plain child windows as views.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "TestSupport/QuietEngineAudio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

// Every kind of view is a plain child window; it counts the views it made.
class PlainViews : public GraphViewFactory {
public:
    // Common end of all the create functions. They drop the session and any extra arguments, so a
    // pass pays for making plain windows and placing them, not for the content of real views.
    RhiChildWindow* make(MultiRhiWindow* pane, int item)
    {
        ++made;
        return new RhiChildWindow(pane, item);
    }
    RhiChildWindow* createSpectrogram(FileSession&, MultiRhiWindow* p, int i) override { return make(p, i); }
    RhiChildWindow* createSpectrum(FileSession&, MultiRhiWindow* p, int i, bool) override
    {
        return make(p, i);
    }
    RhiChildWindow* createTimeRuler(FileSession&, MultiRhiWindow* p, int i) override { return make(p, i); }
    RhiChildWindow* createTimeRulerTimeScale(FileSession&, MultiRhiWindow* p, int i, RhiChildWindow*) override
    {
        return make(p, i);
    }
    RhiChildWindow* createAmplitudeScale(FileSession&, MultiRhiWindow* p, int i) override
    {
        return make(p, i);
    }
    RhiChildWindow* createWaveView(FileSession&, MultiRhiWindow* p, int i) override { return make(p, i); }
    RhiChildWindow* createWaveViewTimeScale(FileSession&, MultiRhiWindow* p, int i, RhiChildWindow*) override
    {
        return make(p, i);
    }
    RhiChildWindow* createAmbitusView(FileSession&, MultiRhiWindow* p, int i, int) override
    {
        return make(p, i);
    }
    RhiChildWindow* createKeyboard(FileSession&, MultiRhiWindow* p, int i, int) override
    {
        return make(p, i);
    }
    RhiChildWindow* createFillerPanel(FileSession&, MultiRhiWindow* p, int i, const QImage&) override
    {
        return make(p, i);
    }
    RhiChildWindow* createFrequencyScale(FileSession&, MultiRhiWindow* p, int i) override
    {
        return make(p, i);
    }
    RhiChildWindow* createFreqViewTimeScale(FileSession&, MultiRhiWindow* p, int i, RhiChildWindow*) override
    {
        return make(p, i);
    }
    RhiChildWindow* createIntensityScale(FileSession&, MultiRhiWindow* p, int i) override
    {
        return make(p, i);
    }
    RhiChildWindow* createVideoView(FileSession&, MultiRhiWindow* p, int i) override { return make(p, i); }
    RhiChildWindow* createWaveFilmstrip(FileSession&, MultiRhiWindow* p, int i) override
    {
        return make(p, i);
    }
    RhiChildWindow* createTimeRulerFilmstrip(FileSession&, MultiRhiWindow* p, int i) override
    {
        return make(p, i);
    }
    RhiChildWindow* createColorLegend(FileSession&, MultiRhiWindow* p, int i) override { return make(p, i); }
    // A constant, so the layout does not vary with the session or the index.
    int ambitusWidth(FileSession&, int) override { return 40; }
    // This hook and those below do nothing, because a plain child window has no scale, link or
    // video state to update.
    void setAmplitudeScaleLink(RhiChildWindow*, RhiChildWindow*) override { }
    void setLaneForm(RhiChildWindow*) override { }
    void setFrequencyScaleLength(RhiChildWindow*, int) override { }
    void setFrequencyScaleLink(RhiChildWindow*, RhiChildWindow*) override { }
    void setCompanion(RhiChildWindow*, RhiChildWindow*) override { }
    void beforePlacement(RhiChildWindow*, bool) override { }
    void setOrientationsDiffer(RhiChildWindow*, bool) override { }
    void applyScaleSetting(RhiChildWindow*, const LayoutItem&) override { }
    void setVideoFloating(RhiChildWindow*, bool, bool) override { }

    // Runs on for the life of the fixture and includes the views made while the container is
    // built, so a benchmark has to take a difference.
    int made = 0;
};

// The static application is built on the first call and shared by the benchmarks, since Qt allows
// one application object per process. argc and argv are static too because QApplication keeps
// referring to them as long as it lives.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_ViewsGraph";
    static char* argv[] = { name, nullptr };
    // Must run before the constructor below, which picks the platform plugin. With DISPLAY empty
    // this replaces any QT_QPA_PLATFORM already set.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A document window of 1400 x 900 in display mode 3 with the default views.
struct Fixture {
    Fixture()
    {
        environment.tempFolder = dir.path().toStdString();
        // The engine gets its session factory and its audio object before the container below is
        // created and asked for its session.
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<QuietEngineAudio>());
        engine.getOptions().analyzerDisplayMode = 3;
        // Both install calls receive the address of a fixture member, so the destructor has to
        // take them back. They come before the container so that it is created with these views
        // and this layout in place.
        GraphViewFactory::install(&views);
        GraphPaneLayout::install(&layout);
        container = new TrevalonGraphView(&host, nullptr);
        auto* handle = dynamic_cast<SessionHandle*>(container->session());
        // The size goes in through the session handle, not by resizing the host. BorderDragMove
        // depends on it: its scan uses x = 700, half of 1,400, and y up to 900.
        handle->setVideoGeometry(QRect(0, 0, 1400, 900), true, true, 0);
    }
    ~Fixture()
    {
        // The container goes first, while the factory, layout, engine and host still exist. The
        // installed pointers are then cleared before the members they point to are destroyed.
        delete container;
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
    }

    // The application comes first: the scale calculators read fonts.
    struct Application {
        // Members are built in declaration order, so this otherwise empty one makes the
        // QApplication exist before host, a QWidget, is constructed. Moving it down would break
        // that.
        Application() { application(); }
    } app;
    // Declared before the engine and therefore destroyed after it, so the temporary folder is
    // still there while the engine shuts down.
    QTemporaryDir dir;
    SessionEnvironment environment;
    AppEngine engine { false, true };
    PlainViews views;
    BuilderPaneLayout layout;
    QWidget host;
    TrevalonGraphView* container = nullptr;
};

void LayoutPassAtTheSameSize(benchmark::State& state)
{
    Fixture fixture;
    // Taken after the fixture is built, so the counter shows only views made by the loop. It is a
    // total over the whole run, not a figure per pass.
    const int made = fixture.views.made;
    for (auto _ : state)
        fixture.container->updateLayout(true);
    state.counters["views made"] = double(fixture.views.made - made);
    state.SetLabel("forced pass, views placed again");
}
BENCHMARK(LayoutPassAtTheSameSize)->Unit(benchmark::kMicrosecond);

// Differs from LayoutPassAtTheSameSize in the timed call only by the false argument, so the two
// timings show what forcing a pass costs.
void SkippedPassAtTheSameSize(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.container->updateLayout(false));
}
BENCHMARK(SkippedPassAtTheSameSize)->Unit(benchmark::kNanosecond);

// Plays a whole drag through the pane event handler: one press, a timed series of moves, one
// release. Press and release stay outside the loop, so only moves are measured.
void BorderDragMove(benchmark::State& state)
{
    Fixture fixture;
    TrevalonGraphView& view = *fixture.container;
    // The first draggable border under a scan of the window's middle column.
    QPoint border;
    // The scan ends at the first hit. A point with x = 700 is never null, so a border found at y =
    // 0 counts as well.
    for (int y = 0; y < 900 && border.isNull(); ++y) {
        int windowId = -1;
        const int code = view.layoutManager().handleAt(700, y, windowId);
        // Both ends are included: codes 4 and 16 are taken, 3 and 17 are passed over.
        if (code >= 4 && code <= 16)
            border = QPoint(700, y);
    }
    // Leaves before the press is sent, so no drag is started without a border to hold.
    if (border.isNull()) {
        state.SkipWithError("no draggable border");
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(border), QPointF(border), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    view.handlePaneEvent(&press);
    int step = 0;
    for (auto _ : state) {
        // Step 0 goes 40 pixels down and step 1 goes 40 up: a border at y = 300 gets 340, 260, 340
        // and so on. No move repeats the position before it, so each one asks for a real change.
        const QPoint p = border + QPoint(0, (step++ % 2) ? -40 : 40);
        // A move is not caused by a button, hence NoButton, but the held-buttons argument still
        // has the left one, as Qt reports a drag.
        QMouseEvent move(
            QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        view.handlePaneEvent(&move);
    }
    // Here the left button is the cause and none is held any more. Releasing at the starting point
    // ends the drag before the fixture is torn down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(border), QPointF(border), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    view.handlePaneEvent(&release);
    state.SetLabel("one move of a pane border drag");
}
BENCHMARK(BorderDragMove)->Unit(benchmark::kMicrosecond);

} // namespace
