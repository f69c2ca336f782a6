// The program's main window with the program's views: a WAV file of a 1 kHz tone opened by the main
// window shows in its tab as a spectrogram, time ruler and waveform that the graph window draws
// over the tab widget, with the engine as the renderer's lock.
#include "Analysis/Display/FrequencyConverter.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Views/Notes/FrequencyConverterNotes.h"
#include "App/Views/Session/WindowViewSession.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/PointerLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Window/ProgramWindowFixture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kRate = 16000;

using ProgramWindowTest::waitFor;

int brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

class MainWindowViews : public ProgramWindowFixture {
protected:
    MainWindowViews()
    {
        Options::KalventGraphOptions& options = engine.getOptions();
        options.analyzerDisplayMode = 2;
        // The analyzer, the time ruler and the wave view.
        options.windowLayout.windowVisibility = (1u << 3) | (1u << 6) | (1u << 7);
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

    // The first and last rows of the one lit band across the spectrogram (at the same height in
    // three columns), in spectrogram pixels of the main window; {-1, -1} when none shows within
    // the wait, or only one within two rows of notRow.
    std::pair<int, int> toneBand(const QRect& spectrogram, QPoint origin, QImage& image, int notRow = -100) const
    {
        std::pair<int, int> band { -1, -1 };
        waitFor([&] {
            image = screen();
            std::pair<int, int> found { -1, -1 };
            for (int x : { spectrogram.left() + spectrogram.width() / 4, spectrogram.center().x(),
                     spectrogram.right() - spectrogram.width() / 4 }) {
                int bestStart = -1;
                int bestLength = 0;
                int start = -1;
                for (int y = spectrogram.top() + 2; y <= spectrogram.bottom() - 2; ++y) {
                    const bool lit = brightness(image.pixelColor(origin + QPoint(x, y))) >= 250;
                    if (lit && start < 0)
                        start = y;
                    const bool ends = !lit || y == spectrogram.bottom() - 2;
                    if (start >= 0 && ends) {
                        const int length = (lit ? y + 1 : y) - start;
                        if (length > bestLength) {
                            bestLength = length;
                            bestStart = start;
                        }
                        start = -1;
                    }
                }
                const std::pair<int, int> here { bestStart, bestStart + bestLength - 1 };
                const int middle = (here.first + here.second) / 2;
                if (bestLength == 0 || (found.first >= 0 && std::abs(here.first - found.first) > 2)
                    || std::abs(middle - notRow) <= 2)
                    return false;
                found = here;
            }
            band = found;
            return true;
        });
        return band;
    }

    GraphDocumentView* activeDocument() const { return dynamic_cast<GraphDocumentView*>(window->activeView()); }

    // Opens a tone of seconds at kRate through the main window and waits until its document's
    // views exist (the spectrogram and the item given); null when it did not open or lay out.
    GraphDocumentView* openTone(const char* name, double hz, int seconds, int item)
    {
        const auto wav = temp.file(name);
        TestSupport::writeWav(
            wav, TestSupport::sine(hz, kRate, seconds * kRate, 0.5), 1, kRate, TestSupport::SampleFormat::Pcm16);
        if (!window->openFile(QString::fromStdString(wav.string()), 0, 0))
            return nullptr;
        GraphDocumentView* document = activeDocument();
        if (!document)
            return nullptr;
        QTest::qWait(150);
        waitForPlacement();
        TrevalonGraphView& container = document->container();
        const bool laidOut = waitFor([&] {
            return container.view(TrevalonGraphView::PrimaryFrequencyItem) && container.view(item);
        });
        return laidOut ? document : nullptr;
    }

    // What the user sees: the main window with the graph window's frame over its placeholder.
    QImage screen() const
    {
        QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
        QPainter painter(&image);
        painter.drawImage(graph->geometry().topLeft(), graph->grabOpaqueImage());
        return image;
    }
};

TEST_F(MainWindowViews, AnOpenedToneShowsAsItsSpectrogramRowInTheDocumentsTab)
{
    start();
    GraphDocumentView* document = openTone("tone.wav", 1000.0, 4, TrevalonGraphView::WaveViewItem);
    ASSERT_NE(document, nullptr) << "the graph window lays out the document's pane and its views follow";
    EXPECT_EQ(window->documentPanes()->tabs()->tabBar(0)->tabText(0), QStringLiteral("tone.wav"));
    TrevalonGraphView& container = document->container();
    const QRect spectrogram = container.view(TrevalonGraphView::PrimaryFrequencyItem)->geometry();
    const QPoint origin = window->documentPanes()->graphWindow()->geometry().topLeft();
    ASSERT_GT(spectrogram.width(), 300);
    ASSERT_GT(spectrogram.height(), 100);

    // The tone's row: one lit band across the spectrogram, at the same height in every column,
    // with dark rows above it.
    QImage image;
    const std::pair<int, int> band = toneBand(spectrogram, origin, image);
    const int row = (band.first + band.second) / 2;
    const bool shown = band.first >= 0;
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

TEST_F(MainWindowViews, TheFrequencyScaleMarksTheTonesBandBesideTheStaffAndAfterAZoom)
{
    // The keyboard and the staff beside the analyzer, as the program shows them by default.
    engine.getOptions().windowLayout.windowVisibility |= 1u | 2u;
    start();
    GraphDocumentView* document = openTone("a440.wav", 440.0, 4, TrevalonGraphView::AmbitusItem);
    ASSERT_NE(document, nullptr);
    TrevalonGraphView& container = document->container();
    const QRect spectrogram = container.view(TrevalonGraphView::PrimaryFrequencyItem)->geometry();
    const QPoint origin = window->documentPanes()->graphWindow()->geometry().topLeft();
    auto* scale = dynamic_cast<FreqViewFrequencyScale*>(container.view(TrevalonGraphView::FrequencyScaleItem));
    ASSERT_NE(scale, nullptr);
    // The band of a tone is symmetric in hertz around it: the mean of the frequencies that the
    // scale gives its edges is the tone's.
    auto expectMarked = [&](std::pair<int, int> band, const char* when) {
        const int top = scale->geometry().top();
        const double high = scale->frequencyAt(QPoint(0, band.first - top));
        const double low = scale->frequencyAt(QPoint(0, band.second - top));
        EXPECT_NEAR((high + low) / 2.0, 440.0, 15.0) << when << ": " << low << " - " << high << " Hz";
        const double row = top + scale->positionOf(440.0);
        EXPECT_TRUE(row >= band.first - 2 && row <= band.second + 2) << when << ": " << row;
    };

    QImage image;
    const std::pair<int, int> band = toneBand(spectrogram, origin, image);
    image.save("/tmp/app-main-window-a440.png");
    ASSERT_GE(band.first, 0) << "grab saved as /tmp/app-main-window-a440.png";
    expectMarked(band, "as opened");

    // Zoomed to 200 Hz - 1 kHz the band moves, and the scale's 440 Hz moves with it.
    WindowViewSession* session = factory.existingSession(*container.session());
    ASSERT_NE(session, nullptr);
    LinLogConverter zoomed = session->frequencyAxis(0);
    zoomed.setRange(false, 200.0, 1000.0);
    session->setFrequencyRange(zoomed);
    const std::pair<int, int> zoomedBand = toneBand(spectrogram, origin, image, (band.first + band.second) / 2);
    image.save("/tmp/app-main-window-a440-zoomed.png");
    ASSERT_GE(zoomedBand.first, 0) << "grab saved as /tmp/app-main-window-a440-zoomed.png";
    EXPECT_NEAR(scale->minimumValue(), 200.0, 20.0);
    expectMarked(zoomedBand, "zoomed");
}

TEST_F(MainWindowViews, TheStatusBarShowsTheReadoutOfTheViewUnderThePointer)
{
    TestSupport::PointerLock pointer;
    Options::KalventGraphOptions& options = engine.getOptions();
    options.windowLayout.windowVisibility |= Options::WindowLayout::StatusBarBit;
    const bool hoverCursor = options.enableHoverCursor;
    options.enableHoverCursor = true;
    struct Restore {
        Options::KalventGraphOptions& options;
        bool hoverCursor;
        ~Restore() { options.enableHoverCursor = hoverCursor; }
    } restore { options, hoverCursor };
    // The program's note names, as it installs them at start.
    FrequencyConverterNotes userNotes(FrequencyConverter::getInstance());
    FrequencyConverterNotes standardNotes(FrequencyConverter::get440HzInstance());
    NoteLookup::install(&userNotes, &standardNotes);
    struct Uninstall {
        ~Uninstall() { NoteLookup::install(nullptr, nullptr); }
    } uninstall;
    start();
    ASSERT_NE(window->statusValueLabel(0), nullptr);
    GraphDocumentView* document = openTone("tone.wav", 1000.0, 4, TrevalonGraphView::FrequencyScaleItem);
    ASSERT_NE(document, nullptr);
    TrevalonGraphView& container = document->container();
    QWindow* graph = window->documentPanes()->graphWindow();
    const QRect spectrogram = container.view(TrevalonGraphView::PrimaryFrequencyItem)->geometry();
    const QRect scale = container.view(TrevalonGraphView::FrequencyScaleItem)->geometry();

    // Over the spectrogram: the time and the frequency under the pointer.
    QTest::mouseMove(graph, spectrogram.center() + QPoint(3, 0));
    QTest::mouseMove(graph, spectrogram.center());
    EXPECT_TRUE(waitFor([&] { return !window->statusValueLabel(0)->text().isEmpty(); }, 5000));
    EXPECT_EQ(window->statusCaptionLabel(0)->text(), QStringLiteral("Time:"));
    EXPECT_TRUE(window->statusValueLabel(1)->text().endsWith(QStringLiteral(" Hz")))
        << window->statusValueLabel(1)->text().toStdString();

    // Over the frequency scale: its frequency and note join the time.
    QTest::mouseMove(graph, scale.center() + QPoint(0, 3));
    QTest::mouseMove(graph, scale.center());
    EXPECT_TRUE(waitFor([&] { return window->statusValueLabel(1)->text().endsWith(QStringLiteral(" Hz")); }, 5000))
        << window->statusValueLabel(1)->text().toStdString();
    EXPECT_EQ(window->statusCaptionLabel(1)->text(), QStringLiteral("Frequency:"));
    const QString note = window->statusValueLabel(2)->text().trimmed();
    ASSERT_FALSE(note.isEmpty()) << "the note of the frequency";
    EXPECT_TRUE(QStringLiteral("CDEFGAB").contains(note.front())) << note.toStdString();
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
