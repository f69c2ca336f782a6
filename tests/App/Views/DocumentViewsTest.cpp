// The document views through the window session and the program's view factory: a real document
// made from a WAV file of a 1 kHz tone, its views in a real graph window (one pane), the analysis on
// the window's update threads. The spectrogram shows the tone's row, the spectrum peaks at 1 kHz,
// hovering reports 1 kHz to the window's hover listeners and a selection made through the session
// reaches the document's time line.
#include "App/Views/Factory/DocumentSpectrogramView.h"
#include "App/Views/Factory/DocumentSpectrumView.h"
#include "App/Views/Factory/DocumentTimeRulerView.h"
#include "App/Views/Factory/DocumentWaveView.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "App/Views/Session/WindowGuideSession.h"
#include "App/Views/Session/WindowScaleSession.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Listeners/CustomUIListener.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Rhi/Window/MdiPaneManager.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/UICursorListener.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/Documents/MainViewStub.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"
#include "Window/SettledGrab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kRate = 16000;
constexpr int kSeconds = 4;
constexpr int kWidth = 400;
constexpr int kHeight = 200;

int scale()
{
    return std::max(1, int(std::lround(qGuiApp->devicePixelRatio())));
}
int deviceWidth()
{
    return kWidth * scale();
}
int deviceHeight()
{
    return kHeight * scale();
}
// The grab row (from the top) of a frequency on the 0 to 4000 Hz axis.
int rowOf(double frequency)
{
    return deviceHeight() - 1 - int(frequency / 4000.0 * deviceHeight());
}

// The window's view container as the document sees it: hover is mirrored only while there is one.
using ContainerStub = MainViewStub;

struct HoverLog : UICursorListener {
    void uiCursorChanged(int flags, double value, int, double) override
    {
        if (flags & UICursorFlags::kFrequency)
            frequencies.push_back(value);
    }
    std::vector<double> frequencies;
};

class OnePaneSession : public RhiPaneSession {
public:
    QRect rect;
    std::vector<RhiPaneRuler> lists[2];
    QRect paneRect() const override { return rect; }
    bool selectionColumns(double&, double&) override { return false; }
    void clearSliderChanges() override { }
    std::vector<RhiPaneRuler>& rulers(int list) override { return lists[list]; }
    bool rulerAxis(int, bool&, int&) override { return false; }
    double frequencyToPixel(int, double frequency) override { return frequency; }
};

class OnePaneManager : public MdiPaneManager {
public:
    MultiRhiWindow* pane = nullptr;
    OnePaneSession* session = nullptr;
    QRect layout;
    QRect layoutRect() const override { return layout; }
    bool isLayoutDirty() const override { return false; }
    bool setLayoutRect(const QRect& rect, double) override
    {
        const bool changed = rect != layout;
        layout = rect;
        if (session)
            session->rect = rect;
        return changed;
    }
    int paneCount() const override { return 1; }
    bool isSplit() const override { return false; }
    std::array<QRect, 3> borderRects() const override { return {}; }
    std::array<uint32_t, 3> borderColors() const override { return {}; }
    bool refreshBorderColors() override { return false; }
    MultiRhiWindow* paneWindow(int index) override { return index == 0 ? pane : nullptr; }
};

class OneParentView : public MultiRhiWindow::MultiOpenGLParentView {
public:
    bool handlePaneEvent(QEvent*) override { return false; }
    QRect overlayRect() const override { return QRect(0, 0, deviceWidth(), deviceHeight()); }
    QRect currentViewOuterRect() const override { return overlayRect(); }
    QRect paneRectPx(int) const override { return overlayRect(); }
};

class DocumentViewsRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        RhiRenderLock::install(&renderLock);
        graphEngine.setActiveSession(true);
        RhiGraphEngine::install(&graphEngine);
        // The documents keep their wave summaries, as in the program.
        environment.makeWaveSummary = &StoreWaveSummary::make;
        TestSupport::createDocumentEngine(
            engine, environment, cacheFolder, temp, std::make_unique<FakeAudioFactory>(false));
        GraphViewFactory::install(&factory);

        const auto wav = temp.file("tone-1k.wav");
        TestSupport::writeWav(wav, TestSupport::sine(1000.0, kRate, kRate * kSeconds, 0.5), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        handle = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
        ASSERT_NE(handle, nullptr);
        ASSERT_TRUE(handle->openFile(wav.string(), nullptr));
        handle->setViewListener(&container);
        // The window's frequency axes: linear, 0 to 4000 Hz.
        LinLogConverter axis(0.0);
        axis.setScaleMode(LinLogConverter::kLinear, false);
        axis.setRange(false, 0.0, 4000.0);
        handle->viewData().drawTables.setFrequencyAxis(axis);

        window = std::make_unique<RhiMdiParentWindow>(&manager);
        pane = std::make_unique<MultiRhiWindow>(window.get(), &parentView, &paneSession);
        manager.pane = pane.get();
        manager.session = &paneSession;
    }

    void TearDown() override
    {
        window.reset();
        {
            QMutexLocker locker(&renderLock.updateMutex());
            renderLock.bumpGeneration();
            pane.reset();
        }
        handle = nullptr;
        GraphViewFactory::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    void show()
    {
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        QElapsedTimer timer;
        timer.start();
        while (!window->isExposed() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window->isExposed());
    }

    // Runs the event loop (the update threads' news arrive queued) until done holds; false on timeout.
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 15000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // A grab of a settled frame: grabs, with the event loop run between them, until two in a row
    // agree (the views draw their frames in the background); the last grab when none do in time.
    QImage settledGrab()
    {
        QImage image;
        ProgramWindowTest::settledGrab([&] { return window->grabOpaqueImage(); }, image);
        return image;
    }

    WindowViewSession* windowSession() { return factory.existingSession(*handle); }

    static bool RhiTestNear(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
            < 40;
    }

    // The middle of the lit band of a column of the grab, -1 when none.
    static int bandCentre(const QImage& image, int x)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() > 150) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }

    RhiLocalRenderLock renderLock;
    RhiLocalGraphEngine graphEngine;
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    WindowViewFactory factory;
    ContainerStub container;
    SessionHandle* handle = nullptr;
    OnePaneManager manager;
    OnePaneSession paneSession;
    OneParentView parentView;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> pane;
};

TEST_F(DocumentViewsRender, TheSpectrogramShowsTheTonesRow)
{
    RhiChildWindow* view = GraphViewFactory::current()->createSpectrogram(*handle, pane.get(), 1);
    ASSERT_NE(dynamic_cast<DocumentSpectrogramView*>(view), nullptr);
    view->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    WindowViewSession* session = windowSession();
    ASSERT_NE(session, nullptr);
    // The whole file across the view, one column per device pixel.
    EXPECT_EQ(session->freqViewModelInput().columnCount, deviceWidth());
    EXPECT_EQ(session->freqViewModelInput().visibleFrames().start, 0);
    EXPECT_EQ(session->freqViewModelInput().framesPerColumn, kRate * kSeconds / deviceWidth());
    show();

    QImage image;
    const bool shown = waitFor([&] {
        image = window->grabOpaqueImage();
        for (int x : { 50, 200, 350 })
            if (std::abs(bandCentre(image, x * scale()) - rowOf(1000.0)) > 2 * scale())
                return false;
        return true;
    });
    image.save("/tmp/app-views-spectrogram-1k.png");
    ASSERT_TRUE(shown) << "grab saved as /tmp/app-views-spectrogram-1k.png";
    // Away from the tone the spectrogram is dark.
    const QColor quiet = image.pixelColor(200 * scale(), 20 * scale());
    EXPECT_LT(quiet.red() + quiet.green() + quiet.blue(), 60);
}

TEST_F(DocumentViewsRender, TheSpectrumPeaksAtTheToneAtTheCursor)
{
    // The spectrum beside the spectrogram traces its curve.
    RhiChildWindow* view = factory.createSpectrum(*handle, pane.get(), 3, true);
    auto* spectrum = dynamic_cast<DocumentSpectrumView*>(view);
    ASSERT_NE(spectrum, nullptr);
    spectrum->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    WindowViewSession* session = windowSession();
    ASSERT_NE(session, nullptr);
    session->setCursorPosition(kRate * 2, false, false, true);
    EXPECT_EQ(handle->playbackCursor(), kRate * 2);
    ASSERT_TRUE(waitFor([&] { return !session->spectrumModel()->currentRecord().spectrum().empty(); }));
    show();
    const QImage image = settledGrab();
    image.save("/tmp/app-views-spectrum-1k.png");
    // The curve reaches across the level axis at the tone's row only (the grey background lines
    // at each 1000 Hz are not the curve).
    const auto lit = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() + c.green() + c.blue() > 300;
    };
    bool toneLit = false;
    for (int y = rowOf(1000.0) - 2 * scale(); y <= rowOf(1000.0) + 2 * scale(); ++y)
        toneLit = toneLit || lit(deviceWidth() * 3 / 4 + 3 * scale(), y);
    EXPECT_TRUE(toneLit);
    EXPECT_FALSE(lit(deviceWidth() * 3 / 4 + 3 * scale(), rowOf(3000.0)));

    // The hover reads the level of the peak under the pointer, so every row across the tone's
    // peak reads its level: those rows surround the tone.
    std::vector<std::pair<double, float>> rows;
    float peak = -1e9f;
    for (int y = 0; y < deviceHeight() - 1; ++y) {
        spectrum->hoverAt(QPoint(deviceWidth() / 2, y), false, false);
        rows.emplace_back(spectrum->hoverFrequency(), spectrum->hoverIntensity());
        peak = std::max(peak, spectrum->hoverIntensity());
    }
    double lowest = 1e9;
    double highest = 0.0;
    for (const auto& [hz, level] : rows) {
        if (level >= peak - 0.01f) {
            lowest = std::min(lowest, hz);
            highest = std::max(highest, hz);
        }
    }
    EXPECT_LE(lowest, 1000.0 + 20.0);
    EXPECT_GE(highest, 1000.0 - 20.0);
    EXPECT_LT(highest - lowest, 200.0) << "the rows at the peak's level stretch from " << lowest << " to " << highest;
    EXPECT_NEAR(peak, -6.0, 1.5); // a sine of amplitude 0.5
}

TEST_F(DocumentViewsRender, HoverReportsTheFrequencyToTheWindowsListeners)
{
    Options::KalventGraphOptions& options = engine.getOptions();
    const bool hover = options.enableHoverCursor;
    options.enableHoverCursor = true;
    auto* view = static_cast<DocumentSpectrogramView*>(factory.createSpectrogram(*handle, pane.get(), 1));
    view->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    HoverLog log;
    handle->viewData().addUICursorListener(&log);
    show();
    window->grabOpaqueImage();
    QCoreApplication::processEvents();

    const QPointF at(100 * scale(), rowOf(1000.0));
    QMouseEvent move { QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier };
    QCoreApplication::sendEvent(view->input(), &move);
    const double pixelHz = 4000.0 / deviceHeight();
    EXPECT_NEAR(view->hoverFrequency(), 1000.0, pixelHz);
    ASSERT_FALSE(log.frequencies.empty());
    EXPECT_NEAR(log.frequencies.back(), 1000.0, pixelHz);
    // Column 100 of the whole 4 s is 1 s.
    EXPECT_NEAR(windowSession()->freqViewModelInput().cursorFrame, kRate, kRate * kSeconds / kWidth);
    handle->viewData().removeUICursorListener(&log);
    options.enableHoverCursor = hover;
}

TEST_F(DocumentViewsRender, SelectionsReachTheDocumentsTimeLine)
{
    factory.createSpectrogram(*handle, pane.get(), 1)
        ->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    WindowViewSession* session = windowSession();
    ASSERT_NE(session, nullptr);
    struct Case {
        FrameRange asked;
        FrameRange stored;
    };
    // Reversed ends are ordered, ends past the document are clamped to it, an empty range clears the
    // selection and a short one is the engine's shortest (100 frames).
    const Case cases[] = {
        { FrameRange(8000, 24000), FrameRange(8000, 24000) },
        { FrameRange(24000, 8000), FrameRange(8000, 24000) },
        { FrameRange(-100, kRate * kSeconds + 500), FrameRange(0, kRate * kSeconds) },
        { FrameRange(), FrameRange() },
        { FrameRange(4000, 4010), FrameRange(4000, 4100) },
    };
    for (const Case& c : cases) {
        session->setSelection(c.asked, 0, 0, true);
        EXPECT_EQ(handle->viewData().timeLine().selection(), c.stored) << c.asked.start << ".." << c.asked.end;
        EXPECT_EQ(session->selection(), c.stored);
        EXPECT_EQ(session->freqViewModelInput().selection, c.stored);
    }
}

TEST_F(DocumentViewsRender, TheViewsOfAWindowShareOneSessionThatEndsWithThem)
{
    RhiChildWindow* spectrogram = factory.createSpectrogram(*handle, pane.get(), 1);
    WindowViewSession* session = windowSession();
    RhiChildWindow* spectrum = factory.createSpectrum(*handle, pane.get(), 3, true);
    EXPECT_EQ(windowSession(), session);
    // The video view has a session of its own.
    RhiChildWindow* video = factory.createVideoView(*handle, pane.get(), 60);
    EXPECT_NE(video, nullptr);
    EXPECT_EQ(windowSession(), session);
    {
        QMutexLocker locker(&renderLock.updateMutex());
        renderLock.bumpGeneration();
        delete video;
        delete spectrogram;
        EXPECT_EQ(windowSession(), session);
        delete spectrum;
    }
    EXPECT_EQ(windowSession(), nullptr);
}

TEST_F(DocumentViewsRender, TheWaveViewAndTimeRulerDrawTheDocumentsWave)
{
    const int half = deviceHeight() / 2;
    RhiChildWindow* wave = factory.createWaveView(*handle, pane.get(), 52);
    ASSERT_NE(dynamic_cast<DocumentWaveView*>(wave), nullptr);
    wave->setGeometry(QRect(0, 0, deviceWidth(), half));
    RhiChildWindow* ruler = factory.createTimeRuler(*handle, pane.get(), 6);
    ASSERT_NE(dynamic_cast<DocumentTimeRulerView*>(ruler), nullptr);
    ruler->setGeometry(QRect(0, half, deviceWidth(), deviceHeight() - half));
    WindowWaveSession& session = windowSession()->waveSession();
    EXPECT_EQ(session.summary().channelCount(), 1);
    EXPECT_EQ(session.waveViewModelInput().frameRange(), FrameRange(0, kRate * kSeconds));
    EXPECT_EQ(session.timeRulerViewRange(), FrameRange(0, kRate * kSeconds));
    show();
    const QImage image = settledGrab();
    image.save("/tmp/app-views-wave-ruler.png");
    // The tone fills half the amplitude range: in each view a column holds more than a few rows
    // that differ from the view's background (taken at its top corner).
    const auto waveRows = [&](int x, int top, int height) {
        const QColor background = image.pixelColor(1, top + 1);
        int rows = 0;
        for (int y = top; y < top + height; ++y)
            if (!RhiTestNear(image.pixelColor(x, y), background))
                ++rows;
        return rows;
    };
    for (int x : { 100, 200, 300 }) {
        EXPECT_GT(waveRows(x * scale(), 0, half), half / 5) << "wave view column " << x;
        EXPECT_GT(waveRows(x * scale(), half, deviceHeight() - half), (deviceHeight() - half) / 5)
            << "time ruler column " << x;
    }
}

TEST_F(DocumentViewsRender, EachLaneDrawsTheSummaryOfItsOwnTrack)
{
    // A silent take added beside the tone: the take is the first track, the tone the second.
    const auto silent = temp.file("silent.wav");
    TestSupport::writeWav(
        silent, std::vector<float>(size_t(kRate) * 2, 0.0f), 1, kRate, TestSupport::SampleFormat::Pcm16);
    ASSERT_TRUE(handle->addTake(silent.string(), nullptr));
    FileSessionImplementation& document = handle->document();
    ASSERT_EQ(document.trackCount(), 2);
    RhiChildWindow* wave = factory.createWaveView(*handle, pane.get(), 52);
    ASSERT_NE(wave, nullptr);
    WindowWaveSession& session = windowSession()->waveSession();
    session.prepare(true);
    ASSERT_EQ(session.laneCount(), 2);
    auto* second = dynamic_cast<StoreWaveSummary*>(document.secondWaveSummary());
    ASSERT_NE(second, nullptr);
    const struct {
        int lane;
        const WaveViewData* summary;
    } lanes[] = { { 0, &session.summary() }, { 1, &second->data() } };
    for (const auto& lane : lanes) {
        SCOPED_TRACE(lane.lane);
        ASSERT_NE(session.laneOutputModel(lane.lane), nullptr);
        EXPECT_EQ(session.laneOutputModel(lane.lane)->summary(), lane.summary);
        EXPECT_EQ(session.timeRulerOutputModel(lane.lane)->summary(), lane.summary);
    }
    // The second track's summary holds the tone over its own frames; the first track's is silent.
    EXPECT_EQ(second->data().frameCount(), uint32_t(document.secondStore()->getEndFrame()));
    EXPECT_GT(second->data().channel(0).levels[0].maximum[10], 0.4f);
    EXPECT_EQ(session.summary().channel(0).levels[0].maximum[10], 0.0f);

    // Without the second track every lane is the first track's again.
    ASSERT_TRUE(document.removeSecondTrack());
    session.prepare(true);
    ASSERT_EQ(session.laneCount(), 1);
    EXPECT_EQ(session.timeRulerOutputModel(0)->summary(), &session.summary());
    EXPECT_EQ(session.waveViewModelOutput().summary(), &session.summary());
    EXPECT_EQ(second->data().frameCount(), 0u);
    QMutexLocker locker(&renderLock.updateMutex());
    renderLock.bumpGeneration();
    delete wave;
}

TEST_F(DocumentViewsRender, TheWaveSummaryHasTheStoresChannels)
{
    const auto wav = temp.file("stereo.wav");
    std::vector<float> samples(size_t(kRate) * 2, 0.25f);
    TestSupport::writeWav(wav, samples, 2, kRate, TestSupport::SampleFormat::Pcm16);
    auto* stereo = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
    ASSERT_NE(stereo, nullptr);
    ASSERT_TRUE(stereo->openFile(wav.string(), nullptr));
    RhiChildWindow* wave = factory.createWaveView(*stereo, pane.get(), 52);
    ASSERT_NE(wave, nullptr);
    WindowWaveSession& session = factory.existingSession(*stereo)->waveSession();
    EXPECT_EQ(session.summary().channelCount(), 2);
    EXPECT_EQ(session.laneCount(), stereo->document().laneCount());
    EXPECT_NE(windowSession(), factory.existingSession(*stereo));
    QMutexLocker locker(&renderLock.updateMutex());
    renderLock.bumpGeneration();
    delete wave;
}

// A lane header's hide-track button and a staff schema change announce themselves to the
// customisation listeners (the other windows' views re-read their layouts).
TEST_F(DocumentViewsRender, WaveAndStaffChangesReachTheCustomisationListeners)
{
    struct Counter : CustomUIListener {
        int changes = 0;
        void customUIChanged() override { ++changes; }
    };
    ASSERT_NE(CustomUIListenerList::current(), nullptr);
    RhiChildWindow* wave = factory.createWaveView(*handle, pane.get(), 52);
    ASSERT_NE(wave, nullptr);
    Counter counter;
    windowSession()->waveSession().notifyCustomUIChanged();
    EXPECT_EQ(counter.changes, 1);
    windowSession()->guideSession().notifyCustomUIChanged();
    EXPECT_EQ(counter.changes, 2);
    QMutexLocker locker(&renderLock.updateMutex());
    renderLock.bumpGeneration();
    delete wave;
}

TEST_F(DocumentViewsRender, ScalesZoomTheWindowsFrequencyAxes)
{
    RhiChildWindow* spectrogram = factory.createSpectrogram(*handle, pane.get(), 1);
    spectrogram->setGeometry(QRect(0, 0, deviceWidth() - 40, deviceHeight()));
    RhiChildWindow* scale = factory.createFrequencyScale(*handle, pane.get(), 14);
    ASSERT_NE(scale, nullptr);
    scale->setGeometry(QRect(deviceWidth() - 40, 0, 40, deviceHeight()));
    EXPECT_NE(factory.createAmplitudeScale(*handle, pane.get(), 48), nullptr);
    EXPECT_NE(factory.createIntensityScale(*handle, pane.get(), 16), nullptr);

    WindowViewSession* session = windowSession();
    WindowScaleSession& scales = session->scaleSession();
    const LinLogConverter before = session->frequencyAxis(0);
    // What one step narrows: the octaves of a logarithmic axis, the hertz of a linear one.
    const auto octaves = [](const LinLogConverter& axis) {
        return axis.isLogarithmic() ? std::log2(axis.maximumFrequency() / axis.minimumFrequency())
                                    : axis.maximumFrequency() - axis.minimumFrequency();
    };
    // The scale keeps the copy it was given and zooms with it, notch by notch, before it repaints.
    LinLogConverter* axis = scales.linLogConverter(0);
    EXPECT_NEAR(axis->maximumFrequency(), 4000.0, 1.0);
    // A notch up around the bottom zooms in on the low frequencies by one step: both axes follow,
    // each with its own pixels.
    scales.zoomFrequency(*axis, 0.0, 0.0, 120.0);
    EXPECT_NEAR(octaves(before) / octaves(session->frequencyAxis(0)), 1.1, 1e-9);
    EXPECT_NEAR(session->frequencyAxis(0).minimumFrequency(), before.minimumFrequency(), 1e-6);
    EXPECT_NEAR(
        session->frequencyAxis(1).maximumFrequency(), session->frequencyAxis(0).maximumFrequency(), 1.0);
    EXPECT_EQ(session->frequencyAxis(0).pixelLength(), before.pixelLength());
    // The next notches go on from the gesture's start, and as many out come back to it.
    scales.zoomFrequency(*axis, 0.0, 0.0, 120.0);
    EXPECT_NEAR(octaves(before) / octaves(session->frequencyAxis(0)), 1.21, 1e-9);
    scales.zoomFrequency(*axis, 0.0, 0.0, -120.0);
    scales.zoomFrequency(*axis, 0.0, 0.0, -120.0);
    EXPECT_NEAR(session->frequencyAxis(0).minimumFrequency(), before.minimumFrequency(), 1e-9);
    EXPECT_NEAR(session->frequencyAxis(0).maximumFrequency(), before.maximumFrequency(), 1e-9);
}

}
