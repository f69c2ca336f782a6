// The views while a take records: the program's main window over an engine whose recorder hands
// it a 440 Hz tone in 10 ms buffers from its own thread, in real time, as a device does. Every
// frame of the graph window runs the engine step that moves the take into the document and its
// views. BM_RecordingFrameRate counts the frames the graph window shows per second of recording;
// BM_RecordingEngineStep times one engine step with a display frame's worth of new audio (the
// main thread's share of a frame).
#include "App/Startup/MainWindowFactory.h"
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/Types/TypeRegistration.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "App/Views/Video/DocumentWindowsLayout.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/Facade/MainApp.h"
#include "Engine/States/NullFilePlayer.h"
#include "MainWindow/Window/MainWindow.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kBufferFrames = 480;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_App";
    static char* argv[] = { name, nullptr };
    // Never destroyed: at exit Qt's thread storage, which its destructor needs, is gone already.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// 16-bit mono samples of a 440 Hz tone at half scale, from frame onwards.
void fillTone(std::vector<int16_t>& samples, int64_t frame)
{
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(frame + int64_t(i)) / kRate;
        samples[i] = int16_t(std::lround(16383.0 * std::sin(2.0 * M_PI * 440.0 * t)));
    }
}

// Hands its client the tone in 10 ms buffers from a thread of its own while it runs.
class ToneRecorder : public RecorderBase {
public:
    ~ToneRecorder() override { stop(false); }
    bool isRunning() const override { return m_running.load(); }
    bool start() override
    {
        if (m_running.exchange(true))
            return true;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    void stop(bool restart) override
    {
        if (restart)
            return;
        m_running.store(false);
        if (m_thread.joinable())
            m_thread.join();
    }
    void setClient(RecorderClient* client) override
    {
        std::lock_guard<std::mutex> lock(m_clientMutex);
        m_client = client;
    }

private:
    void run()
    {
        std::vector<int16_t> buffer(kBufferFrames);
        int64_t frame = 0;
        auto due = std::chrono::steady_clock::now();
        while (m_running.load()) {
            fillTone(buffer, frame);
            frame += kBufferFrames;
            {
                std::lock_guard<std::mutex> lock(m_clientMutex);
                if (m_client)
                    m_client->onNewBuffer(buffer.data(), unsigned(buffer.size() * sizeof(int16_t)), 0.0);
            }
            due += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(due);
        }
    }

    std::atomic<bool> m_running { false };
    std::thread m_thread;
    std::mutex m_clientMutex;
    RecorderClient* m_client = nullptr;
};

class ToneAudioFactory : public EngineAudioFactory {
public:
    std::unique_ptr<RecorderBase> createRecorder(DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        return std::make_unique<ToneRecorder>();
    }
    std::unique_ptr<PlayerBase> createPlayer(DeviceOptionsManager& options, QBasicMutex* mutex, int) override
    {
        return std::make_unique<NullFilePlayer>(&options, mutex);
    }
};

// The application object's share of the program: continuous frames while recording, and the
// document windows laid out again when asked.
class BenchApp : public MainApp {
public:
    explicit BenchApp(AppEngine& engine)
        : m_engine(engine)
    {
    }
    void setContinuousUpdates(bool on) override
    {
        if (frames)
            if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
                graph->enableContinuousUpdates(on);
    }
    void invalidateViewLayout(const char*, const char*, int) override { relayoutDocumentWindows(m_engine); }
    void newDocumentWindow() override { }
    double refreshRate() const override { return 60.0; }

    // Off: the engine steps only when the benchmark calls them.
    bool frames = true;

private:
    AppEngine& m_engine;
};

// The program's main window over the engine, shown and through its start-up.
class ProgramWindow {
public:
    // The application object must exist before.
    ProgramWindow()
    {
        TypeRegistration::registerTypes();
        cacheFolder.setParentFolder(temp.filePath(QStringLiteral("cache")));
        std::filesystem::create_directories(temp.filePath(QStringLiteral("work")).toStdString());
        environment.tempFolder = temp.filePath(QStringLiteral("work")).toStdString();
        environment.cacheFolder = &cacheFolder;
        environment.makeSoundRenderer = &ToneGeneratorSetup::makeSoundRenderer;
        environment.makeWaveSummary = &StoreWaveSummary::make;
        environment.makeTimeLine = &TimeRulerMarkers::makeWindowTimeLine;
        environment.makeVideoStore = &AppVideoStoreFactory::makeStore;
        environment.exportVideoTimeline = &AppVideoStoreFactory::exportTimeline;
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<ToneAudioFactory>());
        engine.setMainApp(&app);
        RhiRenderLock::install(&services);
        RhiGraphEngine::install(&services);
        GraphViewFactory::install(&factory);
        GraphPaneLayout::install(&layout);
        std::unique_ptr<QWidget> made = MainWindowFactory::defaultFactory().createMainWindow();
        window.reset(static_cast<MainWindow*>(made.release()));
        window->showNormal();
        window->resize(1280, 800);
        runFor(2000, [this] { return window->isStartupFinished() && window->areActionsConnected(); });
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        devices.inputSamplingRate2 = kRate;
        devices.inputBitDepthType = static_cast<int>(Bits16);
        devices.inputChannelFormat3 = Mono;
    }
    ~ProgramWindow()
    {
        engine.stopRecordingAndPlayback(false);
        window.reset();
        engine.setMainApp(nullptr);
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // Runs the event loop for ms milliseconds, or until done.
    template <typename Done> static void runFor(int ms, Done&& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms && !done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    static void runFor(int ms)
    {
        runFor(ms, [] { return false; });
    }

    QTemporaryDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    BenchApp app { engine };
    EngineRhiServices services { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    std::unique_ptr<MainWindow> window;
};

void BM_RecordingFrameRate(benchmark::State& state)
{
    application();
    ProgramWindow program;
    program.engine.startRecording();
    if (!program.engine.isRecording()) {
        state.SkipWithError("the take did not start");
        return;
    }
    RhiMdiParentWindow* graph = RhiMdiParentWindow::instance();
    if (!graph) {
        state.SkipWithError("no graph window");
        return;
    }
    std::atomic<int> frames { 0 };
    // frameSwapped comes on the render thread.
    const auto connection = QObject::connect(
        graph, &QQuickWindow::frameSwapped, graph, [&] { ++frames; }, Qt::DirectConnection);
    // The first second lays the new document's views out.
    ProgramWindow::runFor(1000);
    double seconds = 0.0;
    int counted = 0;
    for (auto _ : state) {
        frames = 0;
        QElapsedTimer timer;
        timer.start();
        ProgramWindow::runFor(1000);
        seconds += timer.elapsed() * 1e-3;
        counted += frames;
    }
    QObject::disconnect(connection);
    state.counters["frames_per_s"] = seconds > 0.0 ? counted / seconds : 0.0;
    state.counters["take_s"] = program.engine.getActiveSession()
        ? program.engine.getActiveSession()->endFrame() / double(kRate)
        : 0.0;
}
BENCHMARK(BM_RecordingFrameRate)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_RecordingEngineStep(benchmark::State& state)
{
    application();
    ProgramWindow program;
    program.app.frames = false;
    program.engine.startRecording();
    if (!program.engine.isRecording()) {
        state.SkipWithError("the take did not start");
        return;
    }
    ProgramWindow::runFor(1000);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // A display frame's worth of the tone arrives between two steps.
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        QCoreApplication::processEvents();
        const auto before = std::chrono::steady_clock::now();
        program.engine.tick(clock.nsecsElapsed());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    }
}
BENCHMARK(BM_RecordingEngineStep)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
