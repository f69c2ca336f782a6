// Window and view capture on the real screen of the test display (xcb) and a real graph window
// rendered through QRhi on Mesa: saved files are read back and their pixels checked.
#include "Dialogs/Export/Capture/WindowCapture.h"

#include "Base/ExportDoubles.h"
#include "Dialogs/Export/Capture/CaptureHost.h"
#include "Dialogs/Export/Capture/WindowCaptureScope.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"
#include "Support/QStringPrinter.h"
#include "Support/RhiTestWindow.h"
#include "TestSupport/PointerLock.h"
#include "TestSupport/TempDir.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

#include <memory>

namespace {

// Compares each colour channel on its own and ignores alpha. With the default tolerance a channel
// of 32 matches 42 but not 43.
bool near(QColor a, QColor b, int tolerance = 10)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A top-level window in four coloured quarters.
class QuarterWindow : public QWidget {
public:
    // Qt does not clear the background of an opaque widget, so paintEvent() has to cover every
    // pixel itself.
    QuarterWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }
    // Order is top left, top right, bottom left, bottom right. The sample points in the
    // whole-window test use the same order, so both must change together.
    static constexpr QRgb colours[4] = { 0xFFD02020, 0xFF20A020, 0xFF2040D0, 0xFFE0C020 };

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width() / 2;
        const int h = height() / 2;
        // The right and lower quarters take what the halving leaves over: a width of 321 splits
        // into 160 and 161, so an odd size leaves no unpainted line.
        painter.fillRect(0, 0, w, h, QColor(colours[0]));
        painter.fillRect(w, 0, width() - w, h, QColor(colours[1]));
        painter.fillRect(0, h, w, height() - h, QColor(colours[2]));
        painter.fillRect(w, h, width() - w, height() - h, QColor(colours[3]));
    }
};

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(QColor colour) : m_colour(colour) { }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// Answers from public fields that a test sets, and records activations and revealed files for
// checking afterwards. The pointers are borrowed, and a null one means that the window, document
// or panel is not there.
class CaptureHostDouble : public CaptureHost {
public:
    QWidget* mainWindow() const override { return window; }
    ExportDocument* activeDocument() const override { return document; }
    RhiMdiParentWindow* renderWindow() const override { return render; }
    QWidget* vowelChartPanel() const override { return panel; }
    QImage videoViewFrame() const override { return videoFrame; }
    void activateMainWindow() override
    {
        ++activations;
        window->raise();
        window->activateWindow();
    }
    // Runs the real geometry code and then replaces only the menu strip, and only if the caller
    // asked for a menu, the test has set a strip and there is somewhere to store it. The returned
    // rectangle stays the real one.
    QRect windowFrameGeometry(QWidget* target, bool includeMenu, QRect* frame, QRect* menuStrip) const override
    {
        const QRect result = CaptureHost::windowFrameGeometry(target, includeMenu, frame, menuStrip);
        if (includeMenu && !strip.isEmpty() && menuStrip)
            *menuStrip = strip;
        return result;
    }
    bool showExportedFilesInExplorer() const override { return reveal; }
    void revealFile(const QString& path) override { revealed << path; }

    QWidget* window = nullptr;
    ExportDocument* document = nullptr;
    RhiMdiParentWindow* render = nullptr;
    QWidget* panel = nullptr;
    QImage videoFrame;
    QRect strip; // stands for the menu bar strip of a screen that has one
    bool reveal = false;
    int activations = 0;
    QStringList revealed;
};

// Screen captures read what the shared display shows: the windows stand near its lower right
// corner, away from where the windows of other tests appear.
QRect captureWindowRect()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On an area 1920 wide right() is 1919, so the window covers x from 1579 to 1898 and stays
    // clear of the edge.
    return QRect(screen.right() - 340, screen.bottom() - 220, 320, 200);
}

class WindowCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = QString::fromStdString(temp.path().string());
        document.path = (temp.path() / "take.wav").string();
        host.window = &window;
        host.document = &document;
        options.useRecordingFolder = true;
        options.useRecordingFilename = true;
        options.makeNamesUnique = true;
        window.setGeometry(captureWindowRect());
        window.show();
        // The main window is captured from the screen, so it has to be visible there before a test
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The scope holds pointers to the host and the options, so what a test changes in them
        // later still reaches the capture.
        scope = { &window, &host, &options };
    }

    // Sets format and extension together, because the file name is built from options.extension
    // and would otherwise keep the suffix of an earlier format.
    void setFormat(int format)
    {
        options.setImageFormat(format);
        options.extension = Options::ImageExportOptions::extensionForFormat(format);
    }

    TestSupport::TempDir temp;
    QString folder;
    TargetDouble document;
    QuarterWindow window;
    CaptureHostDouble host;
    Options::ImageExportOptions options;
    WindowCaptureScope scope;
};

// The result has the size of the stacked picture, not the area spanned on the screen: a 480 high
// window under a 24 high bar gives 504, wherever the window stands. A window that touches the bar
// forms one piece with it, so no separate strip is reported.
TEST(CaptureFrameGeometry, MenuStripOnlyWhenTheFrameLiesBelowTheAvailableArea)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect withBar(0, 24, 1920, 1056);
    struct Case {
        const char* name;
        QRect frame;
        QRect available;
        bool includeMenu;
        QRect result;
        QRect strip;
    };
    const Case cases[] = {
        { "menu not asked for", QRect(100, 200, 640, 480), withBar, false, QRect(100, 200, 640, 480), QRect() },
        { "window below the bar", QRect(100, 200, 640, 480), withBar, true, QRect(100, 0, 640, 504),
            QRect(0, 0, 640, 24) },
        { "window touching the bar", QRect(100, 24, 640, 480), withBar, true, QRect(100, 0, 640, 504), QRect() },
        { "screen without a bar", QRect(100, 200, 640, 480), screen, true, QRect(100, 200, 640, 480), QRect() },
    };
    for (const Case& c : cases) {
        // Starts as a non-empty rectangle, so the cases that expect an empty strip also prove that
        // the function resets it.
        QRect strip(1, 1, 1, 1);
        EXPECT_EQ(CaptureHost::frameWithMenu(c.frame, screen, c.available, c.includeMenu, &strip), c.result)
            << c.name;
        EXPECT_EQ(strip, c.strip) << c.name;
    }
}

TEST(CaptureCompose, SideBySideIsAsHighAsTheHigherWithBackgroundBelow)
{
    QImage left(40, 30, QImage::Format_RGB32);
    left.fill(Qt::red);
    QImage right(25, 50, QImage::Format_ARGB32);
    right.fill(Qt::blue);
    const QImage combined = WindowCapture::composeSideBySide(left, right);
    // Widths add up, 40 + 25 = 65, and the height is the larger of 30 and 50. The point (50, 45)
    // therefore lies in the right picture, and (10, 40) lies below the 30 rows of the left one,
    // where the background shows.
    ASSERT_EQ(combined.size(), QSize(65, 50));
    EXPECT_EQ(combined.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(combined.pixelColor(50, 45), QColor(Qt::blue));
    EXPECT_EQ(combined.pixelColor(10, 40).rgb(), ColorTable::getQColor(7).rgb()) << "below the lower picture";
}

TEST(CaptureCursor, DrawnWithItsTipAtThePointAndNotOutside)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x80, 0x40));
    // QImage shares its pixels until one copy is written to, so drawing into image leaves this
    // copy as it was.
    const QImage before = image;
    WindowCapture::drawMouseCursor(image, QPoint(70, 10));
    EXPECT_EQ(image, before) << "a point outside the picture draws nothing";

    WindowCapture::drawMouseCursor(image, QPoint(20, 10));
    EXPECT_NE(image.pixel(20, 11), before.pixel(20, 11)) << "the arrow's tip edge";
    EXPECT_EQ(image.pixel(19, 9), before.pixel(19, 9)) << "nothing above or left of the point";
    // The tip is at (20, 10), so a 12 x 19 arrow ends before x 32 and y 29; (35, 35) lies outside
    // on both axes.
    EXPECT_EQ(image.pixel(35, 35), before.pixel(35, 35)) << "nothing beyond 12 x 19";
}

TEST_F(WindowCaptureTest, WholeWindowIsSavedAsTheScreenShowsItAtAnyScale)
{
    setFormat(Options::ImageExportOptions::Png);
    // Every attempt below overwrites the same file, so the path to read back stays fixed.
    options.makeNamesUnique = false;
    const QString path = folder + "/take.png";
    // The saved picture includes the window frame and is measured in device pixels: 320 x 200 at a
    // ratio of 2 becomes 640 x 400.
    const QSize size = window.frameGeometry().size() * window.devicePixelRatio();
    // Centres of the four quarters in the order of QuarterWindow::colours. For 640 x 400 they are
    // (160, 100), (480, 100), (160, 300) and (480, 300), far from the borders between the colours.
    const auto centres = [&size] {
        const int w = size.width();
        const int h = size.height();
        return std::array<QPoint, 4> { QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
            QPoint(3 * w / 4, 3 * h / 4) };
    }();
    const auto showsTheWindow = [&centres](const QImage& image) {
        for (int i = 0; i < 4; ++i)
            if (!near(image.pixelColor(centres[size_t(i)]), QColor(QuarterWindow::colours[i])))
                return false;
        return true;
    };
    // Test processes side by side share the display: a window of another may lie over this one
    // for a moment, and the capture then rightly shows it. A few tries find the display clear.
    QImage saved;
    bool clear = false;
    for (int attempt = 0; attempt < 3 && !clear; ++attempt) {
        QString report;
        ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report))
            << report.toStdString();
        EXPECT_TRUE(report.endsWith(path)) << report.toStdString();
        saved = QImage(path);
        ASSERT_EQ(saved.size(), size);
        clear = showsTheWindow(saved);
    }
    // There may be up to three attempts, so the number of activations has only a lower bound.
    EXPECT_GE(host.activations, 1);
    // Checked again quarter by quarter, so that a failure names the quarter and the colour found
    // there.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(saved.pixelColor(centres[size_t(i)]), QColor(QuarterWindow::colours[i])))
            << "quarter " << i << " " << saved.pixelColor(centres[size_t(i)]).name().toStdString();
}

TEST_F(WindowCaptureTest, MenuStripIsStackedAboveTheWindow)
{
    setFormat(Options::ImageExportOptions::Png);
    PanelWidget bar(QColor(0x60, 0x10, 0x80));
    bar.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The bar is 400 wide and the window 320, so the strip, which is as wide as the window frame,
    // should fall wholly on the bar's colour. It starts 60 above the window and is 24 high, which
    // leaves a gap: the strip has to be read separately and then stacked.
    const QRect stripRect(window.geometry().left(), window.geometry().top() - 60, 400, 24);
    bar.setGeometry(stripRect);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    host.strip = QRect(stripRect.topLeft(), QSize(window.frameGeometry().width(), 24));
    options.includeMenu = true;
    QString report;
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report)) << report.toStdString();
    const QImage saved(folder + "/take.png");
    const double r = window.devicePixelRatio();
    const QSize frame = window.frameGeometry().size() * r;
    // The strip's height is scaled too: at a ratio of 1.5 the 24 rows become 36, and the window's
    // own picture starts below them.
    ASSERT_EQ(saved.size(), QSize(frame.width(), frame.height() + int(24 * r)));
    EXPECT_TRUE(near(saved.pixelColor(10, 10), QColor(0x60, 0x10, 0x80))) << "the strip on top";
    EXPECT_TRUE(near(saved.pixelColor(frame.width() / 4, int(24 * r) + frame.height() / 4),
        QColor(QuarterWindow::colours[0])))
        << "the window below it";

    options.includeMenu = false;
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    // Unique names are still on and take.png exists from the first capture, so this one is saved
    // as take_1.png.
    EXPECT_EQ(QImage(folder + "/take_1.png").size(), frame) << "without the menu no strip";
}

TEST_F(WindowCaptureTest, CursorIsDrawnWhereThePointerIsOnlyWhenAllowedAndAsked)
{
    setFormat(Options::ImageExportOptions::Png);
    options.makeNamesUnique = false;
    TestSupport::PointerLock pointer;
    const QPoint local(40, 30);
    QCursor::setPos(window.mapToGlobal(local));
    // Runs the event loop for a moment, so that the new pointer position has come back from the
    // display before it is read.
    QTest::qWait(50);
    ASSERT_EQ(window.mapFromGlobal(QCursor::pos()), local) << "the display moves the pointer";
    struct Case {
        bool allow;
        bool option;
        bool drawn;
    };
    // The cursor appears only if both the caller's argument and the option allow it; either one
    // alone keeps it out.
    for (const Case c : { Case { true, true, true }, Case { false, true, false }, Case { true, false, false } }) {
        options.captureCursor = c.option;
        QString report;
        ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, c.allow, report)) << report.toStdString();
        const QImage saved(folder + "/take.png");
        // Three pixels below the tip lies inside the arrow. Without a cursor this point shows the
        // first quarter's colour, so any other colour means the arrow was drawn.
        const QColor atTip = saved.pixelColor(local.x(), local.y() + 3);
        EXPECT_EQ(!near(atTip, QColor(QuarterWindow::colours[0])), c.drawn)
            << "allow " << c.allow << " option " << c.option;
    }
}

TEST_F(WindowCaptureTest, FormatsAreWrittenWithTheirQuality)
{
    // The extension is the file's suffix and readerFormat is the name Qt's reader reports, which
    // can differ: a .jpg file reads back as jpeg.
    struct Case {
        int format;
        const char* extension;
        const char* readerFormat;
    };
    std::vector<Case> cases = { { Options::ImageExportOptions::Png, "png", "png" },
        { Options::ImageExportOptions::Jpeg, "jpg", "jpeg" } };
    // WebP comes from an optional Qt image plugin, so it is tested only where a writer for it is
    // installed.
    if (QImageWriter::supportedImageFormats().contains("webp"))
        cases.push_back({ Options::ImageExportOptions::WebP, "webp", "webp" });
    for (const Case& c : cases) {
        setFormat(c.format);
        QString report;
        ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report)) << report.toStdString();
        const QString path = folder + "/take." + c.extension;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.readerFormat)) << c.extension;
        const QImage saved = reader.read();
        // The wider tolerance of 16 leaves room for the colour shifts of lossy compression.
        EXPECT_TRUE(near(saved.pixelColor(saved.width() / 4, saved.height() / 4), QColor(QuarterWindow::colours[0]), 16))
            << c.extension;
    }
    // The quality reaches the JPEG writer.
    setFormat(Options::ImageExportOptions::Jpeg);
    // Both qualities write to the same take.jpg, so each size has to be read before the next round
    // replaces the file.
    options.makeNamesUnique = false;
    window.setGeometry(captureWindowRect());
    qint64 sizes[2] = { 0, 0 };
    const int qualities[2] = { 5, 100 };
    for (int i = 0; i < 2; ++i) {
        options.jpegQuality = qualities[i];
        QString report;
        ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
        // QFileInfo caches what it has read, so each round needs a new object to see the current
        // size.
        sizes[i] = QFileInfo(folder + "/take.jpg").size();
    }
    EXPECT_LT(sizes[0], sizes[1]);
}

TEST_F(WindowCaptureTest, UniqueNamesNumberTheNextFileAndTheReportNamesIt)
{
    setFormat(Options::ImageExportOptions::Png);
    // With this on, each saved file is handed to the host once, in the order of saving.
    host.reveal = true;
    QString first;
    QString second;
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, first));
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, second));
    EXPECT_TRUE(first.endsWith(folder + "/take.png")) << first.toStdString();
    EXPECT_TRUE(second.endsWith(folder + "/take_1.png")) << second.toStdString();
    EXPECT_EQ(host.revealed, QStringList({ folder + "/take.png", folder + "/take_1.png" }));
}

TEST_F(WindowCaptureTest, AFileThatCannotBeWrittenIsAFailureAndLeavesNothing)
{
    setFormat(Options::ImageExportOptions::Png);
    options.makeNamesUnique = false;
    host.reveal = true;
    // A folder where the image would go: the writer cannot open it.
    ASSERT_TRUE(QDir(folder).mkdir("take.png"));
    QString report;
    EXPECT_FALSE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    EXPECT_TRUE(report.contains("Error creating: " + folder + "/take.png")) << report.toStdString();
    // Revealing is switched on above, so an empty list shows that a failed save never gets that
    // far.
    EXPECT_TRUE(host.revealed.isEmpty());
    // The folder called take.png is not listed under QDir::Files, so any entry here would be a
    // leftover of the failed write.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({})) << "no temporary file is left";
}

TEST_F(WindowCaptureTest, AnOlderImageSurvivesAFailedWrite)
{
    // An unknown suffix has no writer: the existing file under that name stays as it was.
    options.extension = "xyz";
    options.knownExtensions = { "xyz" };
    options.makeNamesUnique = false;
    // The older file has to exist before the capture, since the test is about what a failed write
    // does to it.
    TestSupport::writeFile(temp.file("take.xyz"), "older");
    QString report;
    EXPECT_FALSE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    EXPECT_TRUE(report.contains("Error creating:")) << report.toStdString();
    // Unchanged content shows that the target was neither emptied nor removed before the write
    // failed.
    EXPECT_EQ(TestSupport::readFile(temp.file("take.xyz")), "older");
}

TEST_F(WindowCaptureTest, NothingHappensWithIncompleteNamesOrWithoutDocument)
{
    setFormat(Options::ImageExportOptions::Png);
    options.useRecordingFilename = false;
    // With the recording's name switched off and no base name there is nothing to build a file
    // name from, so the call must stop before it captures.
    options.baseName.clear();
    // Filled beforehand, so that the checks can tell an untouched report from one that was
    // cleared.
    QString report = "kept";
    EXPECT_FALSE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    EXPECT_EQ(report, "kept");
    EXPECT_EQ(host.activations, 0) << "nothing was captured";

    // Makes the name complete again, which leaves the missing document as the only reason to stop.
    options.useRecordingFilename = true;
    host.document = nullptr;
    EXPECT_FALSE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    EXPECT_EQ(report, "kept") << "no document, no message";
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowCaptureTest, AnotherWindowIsGrabbedAsAWidget)
{
    setFormat(Options::ImageExportOptions::Png);
    PanelWidget other(QColor(0x10, 0x90, 0x90));
    other.setGeometry(600, 300, 120, 80);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QString report;
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &other, options, false, report)) << report.toStdString();
    const QImage saved(folder + "/take.png");
    EXPECT_EQ(saved.size(), QSize(120, 80) * other.devicePixelRatio());
    // Compared exactly, unlike the screen captures: the widget is painted straight into the
    // picture, so nothing else on the display can mix in.
    EXPECT_EQ(saved.pixelColor(60, 40), QColor(0x10, 0x90, 0x90));
    EXPECT_EQ(host.activations, 0) << "the main window stays where it is";
}

// The views of a real graph window: one pane, a background and an RHI-drawn child.
class RenderedViewCapture : public WindowCaptureTest {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    // Builds on the base fixture and installs the render lock and the graph engine before the
    // render window and its pane are created, so that both are in place when those start using
    // them.
    void SetUp() override
    {
        WindowCaptureTest::SetUp();
        RhiRenderLock::install(&lock);
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        render = std::make_unique<RhiMdiParentWindow>(&manager);
        pane = std::make_unique<MultiRhiWindow>(render.get(), &view, &session);
        manager.panes = { pane.get(), nullptr };
        manager.sessions = { &session, nullptr };
        view.container = QRect(0, 0, kWidth, kHeight);
        view.panes = { view.container, view.container };
        auto* back = new RhiTest::BackgroundChild(pane.get(), 1, 0xFF3050A0u);
        back->setGeometry(view.container);
        auto* solid = new RhiTest::SolidRhiChild(pane.get(), 2, 0xFF00FF00u);
        // Covers x 100 to 199 and y 0 to 59 of the 200 x 120 pane; the rest shows the background
        // child. The pixel checks of the tests below rely on this layout.
        solid->setGeometry(QRect(100, 0, 100, 60));
        render->resize(kWidth, kHeight);
        render->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*render));
        host.render = render.get();
        // Mode 1 captures the views picked by the bits of sourceWindows, while mode 0 takes the
        // whole render window. In these tests bit 24 selects the graph view, bit 29 the vowel
        // chart panel and bit 11 the video.
        options.sourceMode = 1;
        options.sourceWindows = 1u << 24;
        setFormat(Options::ImageExportOptions::Png);
    }

    // Takes things down in a fixed order. The host forgets the render window before it is
    // destroyed, and the pane goes under the update mutex together with a new generation, so
    // nobody holding that mutex sees one change without the other. The engine and the lock are
    // uninstalled last, when no window is left to use them.
    void TearDown() override
    {
        host.render = nullptr;
        render.reset();
        {
            QMutexLocker locker(&lock.updateMutex());
            lock.bumpGeneration();
            pane.reset();
        }
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    RhiTest::FakePaneManager manager;
    RhiTest::FakeSession session;
    RhiTest::FakeParentView view;
    std::unique_ptr<RhiMdiParentWindow> render;
    std::unique_ptr<MultiRhiWindow> pane;
};

TEST_F(RenderedViewCapture, SelectedViewsAreTheRenderedExportArea)
{
    render->showExportArea(QRect(80, 20, 60, 60));
    QString report;
    ASSERT_TRUE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report)) << report.toStdString();
    const QImage saved(folder + "/take.png");
    ASSERT_EQ(saved.size(), QSize(60, 60) * render->devicePixelRatio());
    const double r = render->devicePixelRatio();
    // The area starts at (80, 20), so saved points are offset by that. (10, 30) is (90, 50) in the
    // pane, left of the green child; (40, 20) is (120, 40), inside it; (40, 50) is (120, 70),
    // below its last row.
    EXPECT_TRUE(near(saved.pixelColor(int(10 * r), int(30 * r)), QColor(0x30, 0x50, 0xA0))) << "background child";
    EXPECT_TRUE(near(saved.pixelColor(int(40 * r), int(20 * r)), QColor(0, 255, 0))) << "RHI child";
    EXPECT_TRUE(near(saved.pixelColor(int(40 * r), int(50 * r)), QColor(0x30, 0x50, 0xA0)));
    EXPECT_EQ(host.activations, 0) << "no screen read";
}

TEST_F(RenderedViewCapture, ViewsBesideTheVowelChartPanel)
{
    // This area ends at x 99, just before the green child, so the view part of the picture is all
    // background colour.
    render->showExportArea(QRect(0, 0, 100, 60));
    PanelWidget panel(QColor(0xF0, 0x80, 0x10));
    panel.resize(50, 90);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    host.panel = &panel;
    options.sourceWindows = (1u << 24) | (1u << 29);
    const QImage image = WindowCapture::captureExportImage(scope, options);
    const int rw = int(100 * render->devicePixelRatio());
    const int rh = int(60 * render->devicePixelRatio());
    const QSize panelPx = panel.size() * panel.devicePixelRatio();
    // At a ratio of 1 this is 100 + 50 = 150 wide and max(60, 90) = 90 high, with the panel
    // starting at x 100.
    ASSERT_EQ(image.size(), QSize(rw + panelPx.width(), std::max(rh, panelPx.height())));
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(0x30, 0x50, 0xA0)));
    EXPECT_EQ(image.pixelColor(rw + 5, 5), QColor(0xF0, 0x80, 0x10));
    // Only a panel higher than the views leaves a filled area beneath them to look at; at a ratio
    // of 1 that is rows 60 to 89, and row 88 is read.
    if (panelPx.height() > rh)
        EXPECT_EQ(image.pixelColor(5, image.height() - 2).rgb(), ColorTable::getQColor(7).rgb());

    // The graph view clears the export area when only the panel is selected.
    options.sourceWindows = 1u << 29;
    render->clearExportArea();
    EXPECT_EQ(WindowCapture::captureExportImage(scope, options).size(), panelPx) << "the panel alone";
    panel.hide();
    QString report;
    EXPECT_FALSE(WindowCapture::captureAndSaveImage(scope, &window, options, false, report));
    // A hidden panel counts as nothing to capture. The report is compared in full, including the
    // line break it starts with.
    EXPECT_EQ(report, "\nError: Failed to capture window content") << "only the hidden panel asked for";
}

TEST_F(RenderedViewCapture, VideoAloneIsTheVideoFrameElseTheExportArea)
{
    render->showExportArea(QRect(0, 0, 40, 30));
    // The video bit is the only one set, which is the case where the host's frame is returned as
    // it is, without the export area.
    options.sourceWindows = 1u << 11;
    QImage frame(64, 36, QImage::Format_RGB32);
    frame.fill(QColor(0x77, 0x11, 0x22));
    host.videoFrame = frame;
    EXPECT_EQ(WindowCapture::captureExportImage(scope, options), frame);
    // A null frame means there is no video picture, and the capture falls back to the 40 x 30
    // export area.
    host.videoFrame = QImage();
    EXPECT_EQ(WindowCapture::captureExportImage(scope, options).size(), QSize(40, 30) * render->devicePixelRatio());
}

TEST_F(RenderedViewCapture, EntireWindowModeGrabsTheWholeRenderWindowOpaque)
{
    // No export area is set here, and the bit from SetUp() plays no part: the result is the full
    // 200 x 120 window.
    options.sourceMode = 0;
    const QImage image = WindowCapture::captureExportImage(scope, options);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight) * render->devicePixelRatio());
    EXPECT_EQ(image.pixelColor(3, 3).alpha(), 255);
    host.render = nullptr;
    EXPECT_TRUE(WindowCapture::captureExportImage(scope, options).isNull());
    // The view bit from SetUp() is still set, so the null image comes from the missing render
    // window and not from an empty selection.
    options.sourceMode = 1;
    EXPECT_TRUE(WindowCapture::captureExportImage(scope, options).isNull()) << "render window gone";
}

} // namespace
