// The image export dialog driven like a user: the real dialog under Xvfb over doubles of the
// main window (ExportHost, ImageExportHost).
#include "Dialogs/Export/Image/ExportImageDialog.h"

#include "Base/ExportDoubles.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "Dialogs/Export/Image/ImageExportHost.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/Image/SetWindowSizeDialog.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

// Source masks for the tests. Bit 24 is within the bits 0 to 28 that exportArea counts as views of
// 100 pixels each; bit 29 is handled apart and adds 50.
constexpr uint32_t spectrogramBit = 1u << 24;
constexpr uint32_t vowelChartBit = 1u << 29;

// The export area is 100 wide per selected view plus 50 for the vowel chart, 80 high; the window
// grows it: each point of main-window width beyond 800 adds one pixel to the first view.
class ImageHostDouble : public ImageExportHost {
public:
    ImageHostDouble()
    {
        // One checkable action per view id, checked to mean that the view is shown. A test hides a
        // view by unchecking its action before it opens the dialog.
        for (int id : { 13, 14, 17, 3, 7, 0, 1, 12, 20, 8, 19 }) {
            auto* action = new QAction(&owner);
            action->setCheckable(true);
            action->setChecked(true);
            // triggered is emitted for trigger() but not for setChecked(), so a test that hides a
            // view leaves no entry in the list; only toggles made by the dialog are recorded.
            QObject::connect(action, &QAction::triggered, [this, id] { triggered << id; });
            actions[id] = action;
        }
        // From here on the dialog talks to this object. The destructor takes it out again, so no
        // pointer to a destroyed double is left for the next test.
        install(this);
    }
    ~ImageHostDouble() override { install(nullptr); }

    Options::ImageExportOptions& imageOptions() override { return options; }
    // The width is odd on purpose of rounding: 801 * 1.5 = 1201.5 is a tie. The menu accounts for
    // 24 points of height.
    QSize windowFrameSize(bool includeMenu) const override { return includeMenu ? QSize(801, 624) : QSize(801, 600); }
    double devicePixelRatio() const override { return ratio; }
    void setWindowFrameSize(const QSize& size, bool) override { frameSizes << size; }
    QSize mainWindowSize() const override { return window; }
    void resizeMainWindow(const QSize& size) override
    {
        // Each request is recorded even when the window does not follow, which lets a test count
        // repeated requests.
        resizes << size;
        if (followsResize)
            window = size;
    }
    bool hasViews() const override { return views; }
    // At a window width of 800 one view gives 100 x 80, and with the vowel chart 150 x 80. At a
    // width of 1980 the single view becomes 100 + 1180 = 1280 wide. The height stays 80 whatever
    // the window does.
    QRect exportArea(uint32_t mask, bool showOverlay) override
    {
        if (showOverlay)
            ++overlays;
        int width = 0;
        for (int bit = 0; bit < 29; ++bit)
            if (mask & (1u << bit))
                width += 100;
        // Only views grow with the window; a chart on its own stays 50 wide.
        if (width > 0)
            width += window.width() - 800;
        if (mask & vowelChartBit)
            width += 50;
        // With nothing selected the rectangle is null, which the dialog's size field shows as
        // "empty".
        return width > 0 ? QRect(0, 0, width, 80) : QRect();
    }
    // Offers no solution, so the dialog has to work out the window size itself from the difference
    // between the requested and the current area.
    bool solveWindowSizeForViews(uint32_t, const QSize&, const QSize&, QSize&) override { return false; }
    void clearExportArea() override { ++clears; }
    void hideExportOverlay() override { ++overlayHides; }
    void setVowelChartHighlight(bool on) override { highlight = on; }
    void refreshActionStates() override { ++refreshes; }
    QList<QAction*> viewActions(int viewId) const override
    {
        // An unknown id gives an empty list instead of adding a null action to the map, as
        // operator[] would.
        auto it = actions.find(viewId);
        return it == actions.end() ? QList<QAction*>() : QList<QAction*> { it->second };
    }
    QString viewName(int) const override { return {}; }
    // Keeps the callback without calling it, so a resize in this double is not announced to the
    // dialog.
    void watchAreaChanges(QObject*, const std::function<void()>& changed) override { areaChanged = changed; }
    void exportImage(bool allowCursor) override
    {
        exports << allowCursor;
        // Opacities are taken during the export call, because the dialog restores them once the
        // call has returned.
        for (ModelessDialog* dialog : ModelessDialog::openDialogs())
            opacitiesDuringExport << dialog->windowOpacity();
    }
    void exportViewVideo() override { ++videoExports; }

    // Parent of the actions, so they are deleted together with the double.
    QObject owner;
    std::map<int, QAction*> actions;
    Options::ImageExportOptions options;
    double ratio = 1.0;
    QSize window { 800, 600 };
    bool followsResize = false;
    bool views = true;
    bool highlight = false;
    int overlays = 0;
    int clears = 0;
    int overlayHides = 0;
    int refreshes = 0;
    int videoExports = 0;
    QList<int> triggered;
    QList<QSize> frameSizes;
    QList<QSize> resizes;
    QList<bool> exports;
    QList<double> opacitiesDuringExport;
    std::function<void()> areaChanged;
};

// Each test gets fresh doubles and options, as gtest builds a new fixture object per test. What
// outlives a fixture is the dialog's single instance and the stored settings, so SetUp and
// TearDown take care of those.
class ExportImageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings persist between runs; without this, choices saved by an earlier dialog could
        // change the starting state.
        QSettings().remove("ExportImageDialog");
        document.path = (temp.path() / "take.wav").string();
        host.active = &document;
        image.options.useRecordingFolder = true;
        image.options.useRecordingFilename = true;
        mainWindow.resize(200, 100);
    }

    void TearDown() override
    {
        // The dialog uses the doubles, which are members of the fixture, so it has to be gone
        // before they are destroyed. Deleting a null instance does nothing.
        delete ExportImageDialog::instance();
        // Finishes dialogs that closed and asked for deferred deletion. No event loop is running
        // here that would do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings().remove("ExportImageDialog");
    }

    ExportImageDialog* open(bool videoMode = false)
    {
        ExportImageDialog::showDialog(videoMode);
        // Lets queued show and layout events run before a test looks at the widgets.
        QCoreApplication::processEvents();
        return ExportImageDialog::instance();
    }

    template <typename Widget> static Widget* child(QWidget* dialog, const char* name)
    {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The
        // message names the missing widget before the caller uses the null pointer.
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    static QListWidgetItem* row(QWidget* dialog, const char* text)
    {
        // Matches the whole text, so "Spectrum" cannot pick up a longer name; null when there is
        // no such row.
        auto items = child<QListWidget>(dialog, "m_exportAreasControl")->findItems(text, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    }

    static void setKeepOpen(QWidget* dialog, bool on) { child<QCheckBox>(dialog, "m_keepDialogOpen")->setChecked(on); }

    // Closed dialogs delete themselves when control returns to the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestSupport::TempDir temp;
    TargetDouble document;
    HostDouble host;
    ImageHostDouble image;
    QWidget mainWindow;
};

TEST_F(ExportImageDialogTest, OneDialogPerModeSwitchingReplacesIt)
{
    ExportImageDialog* first = open(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Export Image");
    // Turns null when the dialog is destroyed, which must have happened by the time open(true)
    // returns.
    QPointer<ExportImageDialog> watched = first;
    EXPECT_EQ(open(false), first) << "the same mode raises the open dialog";

    ExportImageDialog* video = open(true);
    EXPECT_TRUE(watched.isNull()) << "the other mode replaces it";
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->videoMode());
    EXPECT_EQ(video->windowTitle(), "Export View as Video");
    EXPECT_EQ(child<QPushButton>(video, "m_exportNowButton")->text(), "Export Video");
    EXPECT_FALSE(child<QPushButton>(video, "m_exportWithHotkeyButton")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(video, "m_imageFormatGroup")->isVisible());
    EXPECT_TRUE(child<QGroupBox>(video, "m_videoRangeGroup")->isVisible());
    EXPECT_EQ(child<QGroupBox>(video, "groupBox_OutputFiles")->title(), "Output Video File");
}

TEST_F(ExportImageDialogTest, SizeFieldFollowsTheAreaChoice)
{
    // 801 x 600 at this ratio is 1201.5 x 900, and the menu raises the height to 624 * 1.5 = 936.
    image.ratio = 1.5;
    ExportImageDialog* dialog = open();
    auto* size = child<QLineEdit>(dialog, "m_originalSizeControl");
    child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
    EXPECT_EQ(size->text(), "1202 x 900") << "the frame times the ratio, rounded half away from zero";
    child<QCheckBox>(dialog, "m_includeMenu")->click();
    EXPECT_EQ(size->text(), "1202 x 936");
    EXPECT_TRUE(image.options.includeMenu);

    child<QRadioButton>(dialog, "m_exportSelectedViewsControl")->click();
    EXPECT_EQ(size->text(), "empty") << "no view checked";
    row(dialog, "Spectrogram")->setCheckState(Qt::Checked);
    // The area of the views is taken as pixels already, so the ratio of 1.5 is not applied to it.
    EXPECT_EQ(size->text(), "100 x 80");
    EXPECT_EQ(image.options.sourceMode, 1);
    EXPECT_EQ(image.options.sourceWindows, spectrogramBit);
}

// The read-only size field is as wide as its text: "2163 x 1620" is not scrolled to its end, which
// would hide its start.
TEST_F(ExportImageDialogTest, TheSizeFieldShowsItsWholeText)
{
    // Gives a long text: 801 * 2.7 = 2162.7, rounded to 2163, and 600 * 2.7 = 1620.
    image.ratio = 2.7;
    // The second pass replaces the image dialog with the video one, whose field has to pass the
    // same check.
    for (const bool videoMode : { false, true }) {
        SCOPED_TRACE(videoMode);
        ExportImageDialog* dialog = open(videoMode);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
        auto* size = child<QLineEdit>(dialog, "m_originalSizeControl");
        ASSERT_EQ(size->text(), "2163 x 1620");
        QCoreApplication::processEvents();
        size->grab(); // lays out the text in the field as it is drawn
        // The start of the text, not a later character, stands at the left of the field.
        EXPECT_EQ(size->cursorPositionAt(QPoint(size->contentsRect().left() + 3, size->height() / 2)), 0);
    }
}

TEST_F(ExportImageDialogTest, NoCheckedViewWarnsAndExportsNothing)
{
    ExportImageDialog* dialog = open();
    child<QRadioButton>(dialog, "m_exportSelectedViewsControl")->click();
    // Has to exist before the click, since the warning is modal and the click does not return
    // until it is answered.
    MessageBoxAnswerer answerer;
    child<QPushButton>(dialog, "m_exportNowButton")->click();
    EXPECT_EQ(answerer.texts, QStringList({ "Please select a window area to be exported." }));
    EXPECT_EQ(answerer.titles, QStringList({ "Export Image" }));
    EXPECT_TRUE(image.exports.isEmpty());
    EXPECT_TRUE(ExportImageDialog::instance()) << "the dialog stays";
}

TEST_F(ExportImageDialogTest, CheckingAHiddenViewShowsItAndTheVowelChartIsHighlighted)
{
    // 19 is the id behind the "Vowel Chart" row; its view starts hidden, unlike the spectrogram.
    image.actions[19]->setChecked(false);
    ExportImageDialog* dialog = open();
    row(dialog, "Spectrogram")->setCheckState(Qt::Checked);
    EXPECT_TRUE(image.triggered.isEmpty()) << "a shown view is not toggled";
    row(dialog, "Vowel Chart")->setCheckState(Qt::Checked);
    EXPECT_EQ(image.triggered, QList<int>({ 19 }));
    EXPECT_TRUE(image.highlight);
    EXPECT_EQ(child<QLineEdit>(dialog, "m_originalSizeControl")->text(), "150 x 80") << "views plus the panel";
}

TEST_F(ExportImageDialogTest, AllSkipsHiddenViewsNoneClearsEveryRow)
{
    // 14 is the id behind the "Spectrum" row.
    image.actions[14]->setChecked(false);
    ExportImageDialog* dialog = open();
    // Starts from the entire window, so that the switch to the selected views made by the label
    // can be seen.
    child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
    // The label has no click() like a button, so its clicked signal is raised by name.
    QMetaObject::invokeMethod(child<QObject>(dialog, "m_checkAllLabel"), "clicked");
    EXPECT_EQ(row(dialog, "Spectrum")->checkState(), Qt::Unchecked) << "hidden view";
    EXPECT_EQ(row(dialog, "Spectrogram")->checkState(), Qt::Checked);
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_exportSelectedViewsControl")->isChecked());
    EXPECT_TRUE(image.triggered.isEmpty()) << "all does not show hidden views";

    // Back to the entire window, to show that the "none" label switches the choice as well.
    child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
    QMetaObject::invokeMethod(child<QObject>(dialog, "m_checkNoneLabel"), "clicked");
    EXPECT_EQ(image.options.sourceWindows, 0u);
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_exportSelectedViewsControl")->isChecked());
}

// Accepts the next set-size dialog, noting the step of its editors.
void acceptSetSizeDialog(double* step)
{
    // Call this before the click that opens the dialog: the click blocks in the modal dialog's own
    // event loop, and the timer fires inside it. The step pointer must stay valid until then. If
    // another modal window or none is active, nothing is touched.
    QTimer::singleShot(50, [step] {
        auto* dialog = qobject_cast<SetWindowSizeDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *step = dialog->findChild<NumericEditWidget*>("m_width")->spinBox()->singleStep();
        dialog->accept();
    });
}

TEST_F(ExportImageDialogTest, SetSizeOfTheEntireWindowWorksInPoints)
{
    // The request is in pixels and the frame is set in points. At 2.0, 1280 x 720 becomes 640 x
    // 360 and the editors step by 2, one whole point. At 1.5, 1280 / 1.5 = 853.3 becomes 853, and
    // the step is 1.
    struct Case {
        double ratio;
        double step;
        QSize frame;
    };
    // 1280 x 720 is asked for (the stored last request).
    for (const Case c : { Case { 2.0, 2.0, QSize(640, 360) }, Case { 1.5, 1.0, QSize(853, 480) } }) {
        image.ratio = c.ratio;
        image.frameSizes.clear();
        image.options.lastRequestedSize = { 1280, 720 };
        ExportImageDialog* dialog = open();
        child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
        double step = 0;
        acceptSetSizeDialog(&step);
        child<QPushButton>(dialog, "m_setSizeControl")->click();
        EXPECT_EQ(step, c.step) << c.ratio;
        EXPECT_EQ(image.frameSizes, QList<QSize>({ c.frame })) << c.ratio;
        // Without this the next pass would get the same dialog back, as opening the same mode only
        // raises it.
        delete dialog;
    }
}

TEST_F(ExportImageDialogTest, ViewResizeIsTrackedUntilTheAreaSettles)
{
    // The window takes on each size it is asked for, so the width of the area can reach its goal
    // while the height cannot.
    image.followsResize = true;
    image.options.lastRequestedSize = { 1280, 720 };
    // Set before opening, so the dialog starts with the spectrogram selected and the size request
    // goes to the main window instead of the frame.
    image.options.sourceMode = 1;
    image.options.sourceWindows = spectrogramBit;
    ExportImageDialog* dialog = open();
    double step = 0;
    acceptSetSizeDialog(&step);
    child<QPushButton>(dialog, "m_setSizeControl")->click();
    // The area is 100 x 80 at 800 x 600: the window grows by 1180 x 640.
    ASSERT_EQ(image.resizes, QList<QSize>({ QSize(1980, 1240) }));
    // The area is now 1280 x 80 against a request of 1280 x 720, so the dialog keeps trying.
    EXPECT_TRUE(dialog->resizeTracking());
    // Its height never follows (always 80): the request is repeated twice, then given up.
    QTest::qWaitFor([&] { return !dialog->resizeTracking(); }, 7000);
    // The wait ends as soon as tracking stops, with 7 seconds as the limit; this check reports a
    // timeout.
    EXPECT_FALSE(dialog->resizeTracking());
    // The first request and its two repeats.
    EXPECT_EQ(image.resizes.size(), 3);
}

TEST_F(ExportImageDialogTest, ExportClosesTheDialogUnlessKeptOpen)
{
    for (bool keepOpen : { false, true }) {
        image.exports.clear();
        ExportImageDialog* dialog = open();
        setKeepOpen(dialog, keepOpen);
        child<QRadioButton>(dialog, "m_exportSelectedViewsControl")->click();
        row(dialog, "Spectrogram")->setCheckState(Qt::Checked);
        // The click may lead to the dialog deleting itself, so it is watched through a QPointer
        // instead of used through the raw pointer.
        QPointer<ExportImageDialog> watched = dialog;
        child<QPushButton>(dialog, "m_exportNowButton")->click();
        settle();
        EXPECT_EQ(image.exports, QList<bool>({ false })) << "the dialog's export never draws the cursor";
        EXPECT_EQ(!watched.isNull() && watched->isVisible(), keepOpen) << keepOpen;
        EXPECT_EQ(image.options.sourceWindows, spectrogramBit);
        // Clears a dialog that was kept open; after a closing export the pointer is null and
        // nothing happens.
        delete watched.data();
    }
}

TEST_F(ExportImageDialogTest, EntireWindowExportHidesModelessWindowsAndRestoresTheirOpacity)
{
    // A translucent tool window beside the dialog keeps its own opacity.
    ModelessDialog generator;
    // A value other than 1.0 tells restoring each window's own opacity apart from simply making
    // all windows opaque.
    generator.setWindowOpacity(0.35);
    generator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&generator));
    ExportImageDialog* dialog = open();
    // Kept open so that the dialog's own opacity can be checked after the export as well.
    setKeepOpen(dialog, true);
    child<QRadioButton>(dialog, "m_exportEntireWindowControl")->click();
    child<QPushButton>(dialog, "m_exportNowButton")->click();
    ASSERT_EQ(image.exports.size(), 1);
    for (double opacity : image.opacitiesDuringExport)
        EXPECT_EQ(opacity, 0.0) << "every window out of the picture";
    // Qt keeps the opacity in steps of 1/255, so 0.35 comes back as 89/255 = 0.349.
    EXPECT_NEAR(generator.windowOpacity(), 0.35, 0.01);
    ASSERT_TRUE(ExportImageDialog::instance());
    EXPECT_EQ(ExportImageDialog::instance()->windowOpacity(), 1.0);
    EXPECT_TRUE(ExportImageDialog::instance()->isVisible());
}

TEST_F(ExportImageDialogTest, VideoModeStoresItsChoicesAndRunsTheViewVideoExport)
{
    // A stored resolution of 3 is expected to end as 0 after the export, though the test touches
    // no resolution control.
    image.options.videoResolution = 3;
    image.options.sourceMode = 1;
    image.options.sourceWindows = spectrogramBit;
    ExportImageDialog* dialog = open(true);
    child<QPushButton>(dialog, "m_exportNowButton")->click();
    settle();
    // The same button takes the other path in video mode: exportViewVideo runs once and
    // exportImage not at all.
    EXPECT_EQ(image.videoExports, 1);
    EXPECT_TRUE(image.exports.isEmpty());
    EXPECT_TRUE(image.options.exportVideo);
    EXPECT_EQ(image.options.videoResolution, 0);
    // Keep-open was not ticked, so a video export closes the dialog too.
    EXPECT_FALSE(ExportImageDialog::instance());
}

} // namespace
