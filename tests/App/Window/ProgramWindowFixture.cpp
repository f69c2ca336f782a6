/*
 * Runs the program's real main window on a document engine with fake audio devices, for tests that
 * use it as a user would. The constructor fills the environment, builds the engine from it and
 * installs the fixture's own objects in the global slots the views use; the destructor empties
 * those slots once the window is gone. start() has to come before a document is opened or an
 * action is used, since those methods use the window without checking it. Whatever finishes later
 * is awaited by polling while events keep running.
 */
#include "ProgramWindowFixture.h"

#include "App/Startup/MainWindowFactory.h"
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/Types/TypeRegistration.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "EngineDoubles.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Files/SliderDataFileSupport.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

namespace ProgramWindowTest {

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true at once,
    // without handling an event.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void writeTone(const std::filesystem::path& path, double seconds)
{
    // Two seconds give 2.0 * 16000 = 32000 samples in one channel, with 16 samples to each cycle
    // of the 1000 Hz tone.
    constexpr int rate = 16000;
    TestSupport::writeWav(path, TestSupport::sine(1000.0, rate, int(seconds * rate), 0.5), 1, rate,
        TestSupport::SampleFormat::Pcm16);
}

} // namespace ProgramWindowTest

ProgramWindowFixture::ProgramWindowFixture(Sliders sliders, SessionDatabase* database)
{
    // The program's QML types, as the program registers them before its first window.
    TypeRegistration::registerTypes();
    // The environment has to be complete before createDocumentEngine receives it below.
    environment.database = database;
    if (sliders == Sliders::Program) {
        environment.makeSliderPart = [] { return std::make_unique<SliderData>(); };
        environment.sliderFiles = &SliderDataFileSupport::instance();
    }
    environment.makeSoundRenderer = &ToneGeneratorSetup::makeSoundRenderer;
    environment.makeWaveSummary = &StoreWaveSummary::make;
    environment.makeTimeLine = &TimeRulerMarkers::makeWindowTimeLine;
    environment.makeVideoStore = &AppVideoStoreFactory::makeStore;
    environment.exportVideoTimeline = &AppVideoStoreFactory::exportTimeline;
    auto devices = std::make_unique<FakeAudioFactory>(false);
    // The plain pointer is kept for the tests before ownership moves on with the devices;
    // afterwards the local unique_ptr is empty.
    audio = devices.get();
    TestSupport::createDocumentEngine(engine, environment, cacheFolder, temp, std::move(devices));
    engine.setMainApp(&app);
    RhiRenderLock::install(&services);
    RhiGraphEngine::install(&services);
    GraphViewFactory::install(&factory);
    GraphPaneLayout::install(&layout);
}

ProgramWindowFixture::~ProgramWindowFixture()
{
    // The window goes first, while the objects it draws with are still installed. Clearing the
    // slots then keeps the next fixture from finding pointers to destroyed members.
    window.reset();
    engine.setMainApp(nullptr);
    GraphPaneLayout::install(nullptr);
    GraphViewFactory::install(nullptr);
    RhiGraphEngine::install(nullptr);
    RhiRenderLock::install(nullptr);
}

void ProgramWindowFixture::start()
{
    std::unique_ptr<QWidget> made = MainWindowFactory::defaultFactory().createMainWindow();
    // The factory hands over a plain QWidget, and the cast relies on it being a MainWindow.
    // Ownership passes to the fixture.
    window.reset(static_cast<MainWindow*>(made.release()));
    const QSize size(900, 640);
    window->showNormal();
    window->resize(size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The X server applies the size after the window has been shown: the views are laid out for
    // it only once it has arrived, and a test that grabs before would see the first layout.
    ASSERT_TRUE(ProgramWindowTest::waitFor([&] { return window->windowHandle()->geometry().size() == size; }));
    // Start-up goes on after the window is shown, and an action triggered before it is connected
    // would do nothing.
    ASSERT_TRUE(ProgramWindowTest::waitFor(
        [this] { return window->isStartupFinished() && window->areActionsConnected(); }));
}

SessionHandle* ProgramWindowFixture::openDocument(const std::filesystem::path& file)
{
    if (!window->openFile(QString::fromStdString(file.string()), 0, 0) || !window->activeView())
        return nullptr;
    SessionHandle& session = window->activeView()->session();
    // A view range longer than zero is the sign that the file has been loaded; if it does not come
    // in time, the caller gets null.
    return ProgramWindowTest::waitFor([&] { return session.viewRange().length() > 0; }) ? &session : nullptr;
}

bool ProgramWindowFixture::enabled(int id)
{
    window->updateActions();
    QAction* action = window->getAction(id);
    // A command without an action counts as disabled.
    return action && action->isEnabled();
}

void ProgramWindowFixture::trigger(int id)
{
    window->updateActions();
    QAction* action = window->getAction(id);
    ASSERT_NE(action, nullptr) << id;
    ASSERT_TRUE(action->isEnabled()) << id;
    action->trigger();
    // Lets work that the command has queued run before the test looks at the result.
    QCoreApplication::processEvents();
}
