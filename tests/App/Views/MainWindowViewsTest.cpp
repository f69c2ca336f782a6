// The program's main window with the program's views: a WAV file of a 1 kHz tone opened by the main
// window shows in its tab as a spectrogram, time ruler and waveform that the graph window draws
// over the tab widget, with the engine as the renderer's lock.
#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kRate = 16000;

class NoSliders : public NoteSliderPart {
public:
    void readFromElement(const XmlElement&) override { }
    std::string elementName() const override { return "SliderData"; }
    bool hasNoteSequence() const override { return false; }
    double lastActiveEntrySeconds() const override { return 0.0; }
    FileFormatData& fileFormat() override { return format; }
    FileFormatData format;
};

bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

int brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

class MainWindowViews : public ::testing::Test {
protected:
    MainWindowViews()
    {
        cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
        std::filesystem::create_directories(temp.file("work"));
        environment.tempFolder = temp.file("work").string();
        environment.cacheFolder = &cacheFolder;
        environment.makeSliderPart = [] { return std::make_unique<NoSliders>(); };
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<FakeAudioFactory>(false));
        RhiRenderLock::install(&services);
        RhiGraphEngine::install(&services);
        GraphViewFactory::install(&factory);
        GraphPaneLayout::install(&layout);
        Options::KalventGraphOptions& options = engine.getOptions();
        options.analyzerDisplayMode = 2;
        // The analyzer, the time ruler and the wave view.
        options.windowLayout.windowVisibility = (1u << 3) | (1u << 6) | (1u << 7);
    }
    ~MainWindowViews() override
    {
        window.reset();
        GraphPaneLayout::install(nullptr);
        GraphViewFactory::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // The main window as the program makes it, shown and through its start-up.
    void start()
    {
        std::unique_ptr<QWidget> made = MainWindowFactory::defaultFactory().createMainWindow();
        window.reset(static_cast<MainWindow*>(made.release()));
        window->showNormal();
        window->resize(900, 640);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitFor([this] { return window->isStartupFinished(); }));
        waitForPlacement();
    }

    // The placeholder reports its rectangle to the graph window 100 ms after the last resize (the
    // tab bar comes and goes with the documents).
    void waitForPlacement()
    {
        MdiChildWidget& placeholder = window->documentPanes()->tabs()->content();
        ASSERT_TRUE(waitFor([&] {
            return window->documentPanes()->graphWindow()->geometry() == placeholder.reportedGeometry();
        }));
    }

    GraphDocumentView* activeDocument() const { return dynamic_cast<GraphDocumentView*>(window->activeView()); }

    // What the user sees: the main window with the graph window's frame over its placeholder.
    QImage screen() const
    {
        QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
        QPainter painter(&image);
        painter.drawImage(graph->geometry().topLeft(), graph->grabOpaqueImage());
        return image;
    }

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    EngineRhiServices services { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowViews, AnOpenedToneShowsAsItsSpectrogramRowInTheDocumentsTab)
{
    start();
    const auto wav = temp.file("tone.wav");
    TestSupport::writeWav(
        wav, TestSupport::sine(1000.0, kRate, 4 * kRate, 0.5), 1, kRate, TestSupport::SampleFormat::Pcm16);
    ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
    GraphDocumentView* document = activeDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(window->documentPanes()->tabs()->tabBar(0)->tabText(0), QStringLiteral("tone.wav"));
    QTest::qWait(150);
    waitForPlacement();

    TrevalonGraphView& container = document->container();
    ASSERT_TRUE(waitFor([&] {
        return container.view(TrevalonGraphView::PrimaryFrequencyItem)
            && container.view(TrevalonGraphView::WaveViewItem);
    })) << "the graph window lays out the document's pane and its views follow";
    const QRect spectrogram = container.view(TrevalonGraphView::PrimaryFrequencyItem)->geometry();
    const QPoint origin = window->documentPanes()->graphWindow()->geometry().topLeft();
    ASSERT_GT(spectrogram.width(), 300);
    ASSERT_GT(spectrogram.height(), 100);

    // The tone's row: one lit band across the spectrogram, at the same height in every column,
    // with dark rows above it.
    QImage image;
    int row = -1;
    const bool shown = waitFor([&] {
        image = screen();
        int found = -1;
        for (int x : { spectrogram.left() + spectrogram.width() / 4, spectrogram.center().x(),
                 spectrogram.right() - spectrogram.width() / 4 }) {
            int best = -1;
            int bestValue = 0;
            for (int y = spectrogram.top() + 2; y < spectrogram.bottom() - 2; ++y) {
                const int value = brightness(image.pixelColor(origin + QPoint(x, y)));
                if (value > bestValue) {
                    bestValue = value;
                    best = y;
                }
            }
            if (bestValue < 300 || (found >= 0 && std::abs(best - found) > 2))
                return false;
            found = best;
        }
        row = found;
        return true;
    });
    image.save("/tmp/app-main-window-tone.png");
    ASSERT_TRUE(shown) << "grab saved as /tmp/app-main-window-tone.png";
    const QColor above = image.pixelColor(origin + QPoint(spectrogram.center().x(), (spectrogram.top() + row) / 2));
    EXPECT_LT(brightness(above), 120) << "away from the tone the spectrogram is dark";

    // The frequency scale stands beside the spectrogram, over its range in hertz, and marks 1 kHz
    // at the tone's row.
    auto* scale = dynamic_cast<FreqViewFrequencyScale*>(container.view(TrevalonGraphView::FrequencyScaleItem));
    ASSERT_NE(scale, nullptr);
    EXPECT_FALSE(scale->isHorizontal());
    EXPECT_LT(scale->minimumValue(), 1000.0);
    EXPECT_GT(scale->maximumValue(), 1000.0);
    EXPECT_NEAR(scale->geometry().top() + scale->positionOf(1000.0), row, 3.0);
}

TEST_F(MainWindowViews, ClosingTheDocumentLeavesTheGraphWindowWithoutItsPane)
{
    start();
    const auto wav = temp.file("tone.wav");
    TestSupport::writeWav(
        wav, TestSupport::sine(1000.0, kRate, kRate, 0.5), 1, kRate, TestSupport::SampleFormat::Pcm16);
    ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
    RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
    ASSERT_TRUE(waitFor([&] { return !graph->visiblePanes().empty(); }));
    window->onFileClose();
    EXPECT_EQ(window->activeView(), nullptr);
    // Frames go on without the closed window's pane.
    ASSERT_TRUE(waitFor([&] {
        graph->grabOpaqueImage();
        return graph->visiblePanes().empty();
    }));
}

} // namespace
