// The spectrogram and spectrum views in a real graph window on the backend the test runs on: a
// document made from a WAV file of a 1 kHz tone shows the tone at its row, the spectrum readout
// peaks at 1 kHz, and hover and wheel work through the view's input object.
#include "View/FrequencySessionDouble.h"
#include "View/SampleSource.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Rhi/Window/MdiPaneManager.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Support/RhiTestWindow.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kRate = 16000;
// The window's logical size; views and grabs are in device pixels (twice as many under
// QT_SCALE_FACTOR=2). The frequency axis runs from 0 to 4000 Hz over the view's height.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

int scale()
{
    // Rounds to a whole factor of at least 1: a ratio of 1.25 gives 1 and 1.5 gives 2.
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
// Frames per column: the whole 4 s file across the view.
int hop()
{
    // 64000 frames over 400 columns are 160 per column, or 80 over the 800 columns of scale 2.
    // Both divide evenly, so the file exactly fills the view.
    return kRate * 4 / deviceWidth();
}
// The grab row (from the top) of a frequency.
int rowOf(double frequency)
{
    // At 200 rows 1000 Hz is row 199 - 50 = 149 and 0 Hz is the last row. The frequency must stay
    // below 4000, which would give row -1.
    return deviceHeight() - 1 - int(frequency / 4000.0 * deviceHeight());
}
// At 16 kHz a transform of 512 samples has bins 31.25 Hz apart, so the 1 kHz tone falls right on
// bin 32.
constexpr int kWindow = 512;

class OnePaneSession : public RhiPaneSession {
public:
    QRect rect;
    // Two lists, so an index passed to rulers() must be 0 or 1. Both stay empty, so there are no
    // rulers to draw.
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
    // The manager owns neither pointer. Both are null until SetUp fills them in, after the parent
    // window has already been built with this manager.
    MultiRhiWindow* pane = nullptr;
    OnePaneSession* session = nullptr;
    QRect layout;
    QRect layoutRect() const override { return layout; }
    bool isLayoutDirty() const override { return false; }
    bool setLayoutRect(const QRect& rect, double) override
    {
        // Compared before the new rectangle is stored, so the caller hears true only for a real
        // change. The session gets the rectangle too, and its paneRect() follows the layout.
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
    // The single pane fills the window, so the overlay, the outer rectangle and the pane are all
    // the same rectangle in device pixels.
    QRect overlayRect() const override { return QRect(0, 0, deviceWidth(), deviceHeight()); }
    QRect currentViewOuterRect() const override { return overlayRect(); }
    QRect paneRectPx(int) const override { return overlayRect(); }
};

std::vector<float> toneFromWav()
{
    TestSupport::TempDir dir;
    const auto path = dir.path() / "tone-1k.wav";
    // Writing the tone to a file and reading it back sends the samples through the real WAV code.
    // Four seconds at amplitude 0.5 peak near -6 dB, since 20 * log10(0.5) is about -6.02.
    TestSupport::writeWav(
        path, TestSupport::sine(1000.0, kRate, kRate * 4, 0.5), 1, kRate, TestSupport::SampleFormat::Pcm16);
    // The samples are read into the result before the temporary directory goes out of scope.
    return TestSupport::readSound(path).samples;
}

class FrequencyViewRenderAtAnyScale : public ::testing::Test {
protected:
    // Qt Quick looks at this variable when it sets up its render loop, so it has to be set before
    // the first window is made.
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        // The installed lock is the session's own, so the generation that the session bumps is the
        // one the rendering code sees.
        RhiRenderLock::install(&session.renderLock);
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);

        source = std::make_unique<SampleSource>(toneFromWav(), kRate);
        ASSERT_EQ(source->getLength(), kRate * 4);
        columnModel = std::make_unique<SpectrogramColumnModel>(analyzer);
        columnModel->setSource(source.get());
        columnModel->configure(2, true);
        session.columnModel = columnModel.get();
        session.rate = kRate;
        // The axis is laid out in device pixels like the view, so a row of the grab and a row of
        // the axis are the same thing.
        session.setAxisPixels(deviceHeight());

        // One column per device pixel: the whole 4 s file.
        FreqViewRequestRecord& record = session.record;
        session.layout(deviceWidth(), hop(), 0, kRate * 4);
        record.windowLength = kWindow;
        record.binCount = kWindow / 2;
        record.secondsPerFrame = 1.0 / kRate;
        record.colorMapTop = 0.0;
        record.colorMapRange = 100.0;
        record.updateLevel = FreqViewRequestRecord::kFullRecompute;
        // The columns are computed before any window exists, so the first frames already have
        // something to upload. The record has to be filled in completely before this step, which
        // reads it.
        columnModel->step(record);

        window = std::make_unique<RhiMdiParentWindow>(&manager);
        pane = std::make_unique<MultiRhiWindow>(window.get(), &parentView, &paneSession);
        // The manager can hand out the pane only from here on, and nothing is shown before show()
        // is called.
        manager.pane = pane.get();
        manager.session = &paneSession;
        view = new FrequencyViewSpectrogram(&session, pane.get(), 1);
        view->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    }

    void TearDown() override
    {
        // The window goes first, while the pane it shows is still alive. The pane then follows
        // with the update mutex held and the generation bumped.
        window.reset();
        {
            QMutexLocker locker(&session.renderLock.updateMutex());
            session.renderLock.bumpGeneration();
            pane.reset();
        }
        // Uninstalled last, once the pane is gone. The engine and the lock are members of the
        // fixture, so leaving them installed would leave pointers to dead objects behind for the
        // next test.
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    void show()
    {
        // The window takes its logical size, while the views were given device pixels: at scale 2
        // a 400 by 200 window shows an 800 by 400 view.
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    // The middle of the lit band of a column of the grab (rows from the top), -1 when none.
    static int bandCentre(const QImage& image, int x)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The three channels add up to at most 765, so 150 passes dim colours too and leaves
            // out the nearly black background.
            if (c.red() + c.green() + c.blue() > 150) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        // Only the outermost lit rows count: a band from row 147 to 151 gives 149, and gaps inside
        // it make no difference.
        return first < 0 ? -1 : (first + last) / 2;
    }

    // Declared first, so the session with its render lock is destroyed after everything below that
    // uses it. For the same reason the source comes before the column model that reads from it.
    FrequencySessionDouble session;
    RhiLocalGraphEngine engine;
    FrequencyAnalyzer analyzer;
    std::unique_ptr<SampleSource> source;
    std::unique_ptr<SpectrogramColumnModel> columnModel;
    OnePaneManager manager;
    OnePaneSession paneSession;
    OneParentView parentView;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> pane;
    FrequencyViewSpectrogram* view = nullptr;
};

TEST_F(FrequencyViewRenderAtAnyScale, ToneShowsAtItsRow)
{
    show();
    QImage image;
    // The first frames upload the columns; the picture settles within a few.
    for (int i = 0; i < 5; ++i)
        image = window->grabOpaqueImage();
    RhiTest::saveGrab(image, "freqview-spectrogram-1k");
    ASSERT_EQ(image.size(), QSize(deviceWidth(), deviceHeight()));
    // Columns are given in logical pixels and scaled. The tolerance of 2 logical rows is 40 Hz
    // either way.
    for (int x : { 50, 200, 350 })
        EXPECT_NEAR(bandCentre(image, x * scale()), rowOf(1000.0), 2 * scale()) << "column " << x;
    // The tone's row is the colour map's top (red); away from it the spectrogram is dark.
    const QColor tone = image.pixelColor(200 * scale(), rowOf(1000.0));
    EXPECT_GT(tone.red(), 200);
    EXPECT_LT(tone.blue(), 80);
    // Logical row 40 is near 3200 Hz, far above the tone.
    const QColor quiet = image.pixelColor(200 * scale(), 40 * scale());
    EXPECT_LT(quiet.red() + quiet.green() + quiet.blue(), 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->frameRangeShown(), FrameRange(0, kRate * 4));
}

TEST_F(FrequencyViewRenderAtAnyScale, PitchTrackOverTheSpectrogram)
{
    // Set before the window is shown, as the session reports no pitch track while this is 0.
    session.pitchHz = 2000.0f; // half way up
    show();
    QImage image;
    for (int i = 0; i < 5; ++i)
        image = window->grabOpaqueImage();
    RhiTest::saveGrab(image, "freqview-spectrogram-pitch");
    const QColor pitch = ColorTable::getQColor(ColorTable::PitchLine);
    int lit = 0;
    const int row = rowOf(2000.0);
    // Runs from 20 to 360 in steps of 20, which makes 18 columns, the same as (400 - 40) / 20
    // below.
    for (int x = 20; x < kWidth - 20; x += 20)
        for (int y = row - 2 * scale(); y <= row + 2 * scale(); ++y)
            if (RhiTest::near(image.pixelColor(x * scale(), y), pitch, 40)) {
                ++lit;
                // One matching row is enough, so a thick line still counts once per column.
                break;
            }
    EXPECT_EQ(lit, (kWidth - 40) / 20) << "the pitch line runs along row " << row;
    // Row 60 is near 2800 Hz, away from the line, so the match above is not simply the colour of
    // the whole picture.
    EXPECT_FALSE(RhiTest::near(image.pixelColor(200 * scale(), 60 * scale()), pitch, 40));
}

TEST_F(FrequencyViewRenderAtAnyScale, HoverAndWheelThroughTheInput)
{
    Options::KalventGraphOptions::global().enableHoverCursor = true;
    show();
    window->grabOpaqueImage();
    QCoreApplication::processEvents();
    QObject* input = view->input();
    // The event is in device pixels, so at scale 2 it lies at x 200.
    const QPointF at(100 * scale(), rowOf(1000.0));
    QMouseEvent move { QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier };
    QCoreApplication::sendEvent(input, &move);
    EXPECT_DOUBLE_EQ(view->hoverFrequency(), 1000.0);
    // Column 100 of 160 frames (200 of 80 at scale 2) is 1 s.
    EXPECT_NEAR(view->timeMapping().pixelToValue(view->hoverTimePixel()), 1.0, 1e-9);
    // The hover also writes the frame into the request record that the view and the session share.
    EXPECT_EQ(session.record.cursorFrame, 16000);
    QWheelEvent wheel { at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
        false };
    QCoreApplication::sendEvent(input, &wheel);
    ASSERT_EQ(session.zooms.size(), 1u);
    EXPECT_EQ(session.zooms[0].what, 't');
    // The zoom is centred on the time under the pointer, the same 1 s that the hover showed.
    EXPECT_NEAR(session.zooms[0].at, 1.0, 1e-9);
    // This fixture's TearDown leaves the options alone, so the test sets its own change back.
    Options::KalventGraphOptions::global().enableHoverCursor = false;
    const QImage image = window->grabOpaqueImage();
    RhiTest::saveGrab(image, "freqview-spectrogram-hover");
}

TEST_F(FrequencyViewRenderAtAnyScale, SpectrumReadoutPeaksAtTheTone)
{
    FrequencyAnalyzer spectrumAnalyzer;
    // A separate analyzer with a longer transform: 2048 samples give the 1024 values checked
    // below, 7.8125 Hz apart, with 1 kHz right on number 128.
    spectrumAnalyzer.initialize(kRate, 2048, 2048, 2, 0.0);
    CursorSpectrumModel spectrumModel(spectrumAnalyzer);
    spectrumModel.configure(source.get(), 10, false, 0.5, 30.0);
    // Taken at frame 32000, in the middle of the file and away from the start and end of the tone.
    spectrumModel.compute(kRate * 2, kRate * 4, false);
    // The result has to be published before acquireLatest() can hand it out.
    spectrumModel.publish();
    const SpectrumRecord& shown = spectrumModel.acquireLatest();
    ASSERT_EQ(shown.spectrum().size(), 1024u);
    session.cursorModel = &spectrumModel;

    auto* spectrum = new FrequencyViewSpectrum(&session, true, pane.get(), 3);
    spectrum->setGeometry(QRect(0, 0, deviceWidth(), deviceHeight()));
    show();
    window->grabOpaqueImage();
    // Trace the spectrum along the frequency axis (above 0 Hz): the readout takes the level of the
    // peak in each row, so the rows around 1 kHz all read the tone's level, the highest.
    double lowestPeakHz = 1e9;
    double highestPeakHz = 0.0;
    // Lower than any real level, so the first row replaces it and sets both frequencies.
    float peak = -1e9f;
    // Leaves out the last row, which is 0 Hz.
    for (int y = 0; y < deviceHeight() - 1; ++y) {
        spectrum->hoverAt(QPoint(deviceWidth() / 2, y), false, false);
        const double hz = spectrum->hoverFrequency();
        if (spectrum->hoverIntensity() > peak) {
            peak = spectrum->hoverIntensity();
            lowestPeakHz = highestPeakHz = hz;
        } else if (spectrum->hoverIntensity() == peak) {
            // Comparing floats for equality is meant here: rows that take the same peak read the
            // same stored value. If the rows at 980, 1000 and 1020 Hz tie, the range becomes 980
            // to 1020.
            lowestPeakHz = std::min(lowestPeakHz, hz);
            highestPeakHz = std::max(highestPeakHz, hz);
        }
    }
    EXPECT_LE(lowestPeakHz, 1000.0);
    EXPECT_GE(highestPeakHz, 1000.0);
    // Strictly less, so at least two rows must share the highest level.
    EXPECT_LT(lowestPeakHz, highestPeakHz) << "the rows beside the peak read its level";
    spectrum->hoverAt(QPoint(deviceWidth() / 2, rowOf(1000.0)), false, false);
    EXPECT_TRUE(spectrum->hoverLinesAndText(false).contains("1000 Hz"));
    EXPECT_NEAR(spectrum->hoverIntensity(), -6.0, 1.0); // a sine of amplitude 0.5
    // The readout snaps to the curve: the time pixel is the level's pixel on the intensity axis.
    EXPECT_DOUBLE_EQ(
        spectrum->hoverTimePixel(), spectrum->intensityMapping().valueToPixel(spectrum->hoverIntensity()));
    {
        // The window is still up, so the view is deleted the way TearDown drops the pane, with the
        // mutex held and the generation bumped. It cannot wait for TearDown, because the spectrum
        // model is local and ends with this test.
        QMutexLocker locker(&session.renderLock.updateMutex());
        session.renderLock.bumpGeneration();
        delete spectrum;
    }
    // Cleared only after the view is gone and before the local model is destroyed, so the session
    // never hands out a dead model.
    session.cursorModel = nullptr;
}

}
