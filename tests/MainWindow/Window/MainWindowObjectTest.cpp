/*
 * Tests of the main window as one object: how it is built and started, what it keeps in the
 * settings store, its menus and shortcuts, full screen, and whom it tells of events. A test builds
 * the window by hand or lets makeWindow or start do it; only after start are the actions
 * connected. Much of the work arrives as events, so tests settle or process events before they
 * look at the result. Engine options, settings store and hotkey table outlive a window, so a value
 * meant for its start must be set before the window is built.
 */
#include "MainWindowFixture.h"
#include "QRectPrinter.h"

#include "Engine/Facade/FileMarkerChange.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeyTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QShortcutEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <string>
#include <vector>

using namespace ActionID;

TEST_F(MainWindowTest, BuildsInTwoStepsAndConnectsItsActionsOnceAfterStartup)
{
    // The constructor alone makes neither panes nor actions, so both getters give null until
    // initialize has run.
    window = std::make_unique<MainWindow>(services, views, prompts);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonaspect Video"));
    EXPECT_EQ(window->documentPanes(), nullptr);
    EXPECT_EQ(window->getAction(ID_FILE_NEW), nullptr);

    // initialize makes the actions but connects none of them; a trigger between here and the end
    // of the start-up has no effect.
    window->initialize();
    ASSERT_NE(window->documentPanes(), nullptr);
    EXPECT_EQ(window->centralWidget(), window->documentPanes()->tabs());
    ASSERT_NE(window->getAction(ID_FILE_NEW), nullptr);
    EXPECT_FALSE(window->isStartupFinished());
    EXPECT_FALSE(window->areActionsConnected());

    start();
    EXPECT_TRUE(window->isStartupFinished());
    EXPECT_TRUE(window->areActionsConnected());
    EXPECT_EQ(services.remoteStarts, 1) << "the second stage asks for remote control";
    // Without documents to reopen the start-up makes a new empty one.
    EXPECT_EQ(window->documentPanes()->windowIds().size(), 1u);

    // A repeated second-stage event connects nothing more: New makes one document, not two.
    QCoreApplication::postEvent(
        window.get(), new QEvent(static_cast<QEvent::Type>(MainWindow::secondStartupEventType())));
    // The first stage is repeated as well, and settle handles both events before New is triggered.
    // The count goes from 1 to 2; a second connection would make it 3, and a second full start-up
    // would raise remoteStarts above 1.
    QCoreApplication::postEvent(window.get(), new QEvent(static_cast<QEvent::Type>(MainWindow::startupEventType())));
    settle();
    window->getAction(ID_FILE_NEW)->trigger();
    EXPECT_EQ(window->documentPanes()->windowIds().size(), 2u);
    EXPECT_EQ(services.remoteStarts, 1);
}

TEST_F(MainWindowTest, AWindowTheApplicationDoesNotLetSetUpStaysEmpty)
{
    // The refusal is in place before the window exists, so it holds for both steps. initialize
    // then returns with the window as the constructor left it, and callers must expect null from
    // both getters.
    services.setUpAllowed = false;
    window = std::make_unique<MainWindow>(services, views, prompts);
    window->initialize();
    EXPECT_EQ(window->documentPanes(), nullptr);
    EXPECT_EQ(window->getAction(ID_FILE_NEW), nullptr);
}

TEST_F(MainWindowTest, KeepsItsWindowStateInTheSettingsStore)
{
    makeWindow();
    // First run: no size stored, so the window is maximised and sized to 75 % of the screen.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window->showNormal();
    window->restoreWindowState();
    // Restoring with nothing stored is what maximised the window at first, so the state is cleared
    // after it. The save below has to see a plain window of 640 x 480.
    window->setWindowState(Qt::WindowNoState);

    window->resize(640, 480);
    window->saveWindowState();
    QSettings settings;
    settings.beginGroup(QStringLiteral("mainwindow"));
    EXPECT_FALSE(settings.value(QStringLiteral("geometry")).toByteArray().isEmpty());
    EXPECT_FALSE(settings.value(QStringLiteral("savestate")).toByteArray().isEmpty());
    EXPECT_FALSE(settings.value(QStringLiteral("maximized")).toBool());
    EXPECT_EQ(settings.value(QStringLiteral("size")).toSize(), QSize(640, 480));
    EXPECT_EQ(settings.value(QStringLiteral("activeSessionFile")).toString(), QString());
    settings.endGroup();

    // A maximised window keeps the last unmaximised size.
    window->setWindowState(Qt::WindowMaximized);
    // The size on screen is now the maximised one. Were it stored, the window would have no
    // smaller size to go back to when the user unmaximises it in a later run.
    window->saveWindowState();
    EXPECT_EQ(QSettings().value(QStringLiteral("mainwindow/size")).toSize(), QSize(640, 480));

    // The next window comes back as it was saved, unmaximised at 640 x 480.
    window->setWindowState(Qt::WindowNoState);
    // The size is set again, so that what is saved does not hang on the size the platform gives a
    // window that leaves the maximised state.
    window->resize(640, 480);
    window->saveWindowState();
    window.reset();
    makeWindow();
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_LE(window->width(), available.width());
}

TEST_F(MainWindowTest, FirstRunSizeIsThreeQuartersOfTheScreen)
{
    // Storing only this flag switches off the maximised first run while the size stays unstored,
    // which brings out the default size. A work area of 1366 x 768 gives 1025 x 576: 1024.5 is
    // rounded, not cut, so the test must use qRound as well.
    QSettings().setValue(QStringLiteral("mainwindow/maximized"), false);
    makeWindow();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->size(), QSize(qRound(available.width() * 0.75), qRound(available.height() * 0.75)));
}

namespace {

// The geometry as saveGeometry writes it on a screen of another logical width, as at another
// display scale: its format (version 3) holds that width as a 32-bit big-endian number after the
// magic number, the version, the frame and normal rectangles, the screen number and two flags.
QByteArray savedOnScreenOfWidth(QByteArray geometry, int width)
{
    // The sum is 46, with each rectangle being four 32-bit numbers. The array must hold at least
    // 50 bytes, as the write below does not check its length.
    constexpr int offset = 4 + 2 + 2 + 16 + 16 + 4 + 1 + 1;
    // The array came by value and data() detaches it, so the caller's bytes stay as they were.
    qToBigEndian<qint32>(width, geometry.data() + offset);
    return geometry;
}

} // namespace

TEST_F(MainWindowTest, RestoresItsLogicalSizeAtAnotherScaleAndNeverTooSmall)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    struct Case {
        const char* what;
        bool otherScale; // the geometry saved on a screen half as wide again
        QSize size;
        QRect expected;
    };
    const QPoint stored = available.topLeft() + QPoint(20, 40);
    // The first case keeps both place and logical size. The second is cut to the work area and
    // moved to its corner, since 400 x 300 more than the screen cannot fit. The third keeps its
    // place, but 300 x 100 is raised to the least size of 640 x 480.
    const Case cases[] = {
        { "another scale", true, QSize(800, 500), QRect(stored, QSize(800, 500)) },
        { "another scale, larger than the screen", true, available.size() + QSize(400, 300), available },
        { "this scale, too small to use", false, QSize(300, 100), QRect(stored, QSize(640, 480)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, or the geometry of the case before would be
        // restored. The flag has to be written again after clearing, because an empty store makes
        // the window start maximised.
        QSettings().clear();
        QSettings().setValue(QStringLiteral("mainwindow/maximized"), false);
        makeWindow();
        window->move(stored);
        window->resize(c.size);
        window->saveWindowState();
        if (c.otherScale) {
            // Multiplying before dividing keeps the half: a screen 1920 wide is written as 2880,
            // while 3 / 2 on its own would be 1.
            const QByteArray geometry
                = savedOnScreenOfWidth(QSettings().value(QStringLiteral("mainwindow/geometry")).toByteArray(),
                    screen->geometry().width() * 3 / 2);
            // A plain widget refuses these bytes. A window that still comes back at its old size
            // must therefore have used more than restoreGeometry, which is what the case is meant
            // to show.
            ASSERT_FALSE(QWidget().restoreGeometry(geometry)) << "Qt takes the geometry of another screen";
            // The changed geometry must be in the store before the next window is made, and after
            // saveWindowState, which would overwrite it.
            QSettings().setValue(QStringLiteral("mainwindow/geometry"), geometry);
        }
        window.reset();
        makeWindow();
        EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(QRect(window->pos(), window->size()), c.expected);
    }
}

TEST_F(MainWindowTest, SafeModeForgetsTheWindowState)
{
    QSettings().setValue(QStringLiteral("mainwindow/size"), QSize(300, 200));
    QSettings().setValue(QStringLiteral("mainwindow/maximized"), false);
    // Safe mode is set before the window is made, because the stored state is dealt with while the
    // window is being set up. The stored size is removed, not just passed over, so it does not
    // return in a later normal run.
    engine.getOptions().setSafeMode(true);
    makeWindow();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("mainwindow/size")));
    EXPECT_NE(window->size(), QSize(300, 200));
}

TEST_F(MainWindowTest, RecentFileEntriesShowTheirNameWithANumber)
{
    makeWindow();
    // Added from 11 down to 1, so take1 is the newest of them. With the project in front twelve
    // files have been added, but the menu shows ten: the project and take1 to take9, while take10
    // and take11 drop off.
    for (int i = 11; i >= 1; --i)
        window->recentFiles().add(QStringLiteral("/music/take%1.wav").arg(i));
    // A project folder stored with a trailing slash shows its own name.
    window->recentFiles().add(QStringLiteral("/music/Lesson.tqproj/"));
    window->updateRecentFileActions();

    const QStringList shown = numberedEntries(window->topMenu(MainWindowBase::FileMenu));
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.first(), QStringLiteral("&1 Lesson.tqproj"));
    EXPECT_EQ(shown.at(1), QStringLiteral("&2 take1.wav"));
    EXPECT_EQ(shown.last(), QStringLiteral("&10 take9.wav"));
}

TEST_F(MainWindowTest, TextsForOtherSubsystemsAreCleaned)
{
    struct Case {
        const char* text;
        const char* cleaned;
    };
    // The ampersand that marks the access key goes, and so does the ellipsis at the end, whether
    // written as three dots or as the single character. Text with neither comes back unchanged.
    const Case cases[] = {
        { "&Open...", "Open" },
        { "Save &As\u2026", "Save As" },
        { "Plain", "Plain" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::cleanActionText(QString::fromUtf8(c.text)), QString::fromUtf8(c.cleaned)) << c.text;

    makeWindow();
    EXPECT_EQ(window->actionText(150), QString());
    EXPECT_EQ(window->menuTitle(9), QStringLiteral("Notes"));
    EXPECT_EQ(window->menuTitle(10), QStringLiteral("Settings"));
    // An index past the last menu gives an empty title, so a caller may count upwards until the
    // titles end.
    EXPECT_EQ(window->menuTitle(11), QString());
    EXPECT_EQ(window->menuTitle(0), MainWindow::cleanActionText(window->topMenu(MainWindowBase::FileMenu)->title()));
    // The key is set by hand, so the test does not depend on the hotkey table. The expected text
    // uses the native form, because Qt writes the same key differently on different platforms.
    window->getAction(ID_FILE_OPEN)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(window->actionTextWithShortcut(ID_FILE_OPEN),
        QStringLiteral("%1 (%2)").arg(window->actionText(ID_FILE_OPEN),
            QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText)));
}

namespace {

// Counts the zoom calls instead of zooming. Zooming in at the cursor adds one and zooming out
// takes one away, so a key press in and one out give 1 and then 0; a swapped pair would give -1
// first.
struct ZoomRecordingWindow : MainWindow {
    using MainWindow::MainWindow;
    void onZoominCurrent() override { ++atCursor; }
    void onZoomoutCurrent() override { --atCursor; }
    void onToolsZoomin() override { ++ordinary; }
    int atCursor = 0;
    int ordinary = 0;
};

} // namespace

TEST_F(MainWindowTest, ZoomKeysZoomAtTheCursorAndTheMenuZoomsAsUsual)
{
    auto* recording = new ZoomRecordingWindow(services, views, prompts);
    // The fixture's pointer owns the window; recording only keeps the derived type for reading the
    // counters and must not be used after window is reset.
    window.reset(recording);
    recording->initialize();
    start();
    QAction* zoomIn = recording->getAction(ID_TOOLS_ZOOMIN);
    QAction* zoomOut = recording->getAction(ID_TOOLS_ZOOMOUT);
    ASSERT_TRUE(zoomIn && zoomOut);

    QShortcutEvent inKey(QKeySequence(QStringLiteral("Ctrl++")), 1);
    // The shortcut event goes straight to the action, as Qt delivers it for a key press. It must
    // call the handler for the cursor and stop there: were it passed on to the action as well,
    // ordinary would be 1.
    QCoreApplication::sendEvent(zoomIn, &inKey);
    EXPECT_EQ(recording->atCursor, 1);
    EXPECT_EQ(recording->ordinary, 0);
    QShortcutEvent outKey(QKeySequence(QStringLiteral("Ctrl+-")), 2);
    QCoreApplication::sendEvent(zoomOut, &outKey);
    EXPECT_EQ(recording->atCursor, 0);

    // trigger sends no shortcut event, as with a click in the menu, and so takes the ordinary
    // path.
    zoomIn->trigger();
    EXPECT_EQ(recording->ordinary, 1);
    EXPECT_EQ(recording->atCursor, 0);
}

TEST_F(MainWindowTest, HotkeysBecomeShortcutsAndAClearedOneKeepsTheOld)
{
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
    int entry = -1;
    // The loop ends at the first entry for the command. If there is none, entry stays -1 and the
    // assertion below stops the test before it is used as an index.
    for (int i = 0; i < HotkeyTable::NumHotkeys && entry < 0; ++i) {
        if (table.command(i) == ID_FILE_OPEN)
            entry = i;
    }
    ASSERT_GE(entry, 0);
    const QKeySequence primary(QStringLiteral("Ctrl+Shift+O"));
    const QKeySequence alternate(QStringLiteral("F3"));
    // Slot 0 is the primary key and slot 1 the alternate, and the action lists them in that order.
    // Both are set before the window is made, so it picks them up without a call to
    // updateShortcuts.
    table.setKey(entry, 0, primary);
    table.setKey(entry, 1, alternate);
    makeWindow();
    EXPECT_EQ(window->getAction(ID_FILE_OPEN)->shortcuts(), (QList<QKeySequence> { primary, alternate }));

    table.setKey(entry, 0, QKeySequence());
    table.setKey(entry, 1, QKeySequence());
    window->updateShortcuts();
    EXPECT_EQ(window->getAction(ID_FILE_OPEN)->shortcut(), primary);
    // The table is one instance for the whole process; without this, later tests would find the
    // entry cleared.
    table.loadDefaultValues();
}

TEST_F(MainWindowTest, LeavingFullScreenShowsTheStatusBarOnlyWhenTheLayoutShowsIt)
{
    start();
    // A reference to the engine's own options. Changing them does nothing by itself:
    // applyFullScreen reads them, so the change has to come first.
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.fullScreen = true;
    window->applyFullScreen();
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_FALSE(window->menuBar()->isVisible());

    layout.fullScreen = false;
    // The bit is cleared while the status bar is already hidden by full screen. Leaving full
    // screen must then follow the layout and not simply show again all that it hid.
    layout.windowVisibility &= ~Options::WindowLayout::StatusBarBit;
    window->applyFullScreen();
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_TRUE(window->menuBar()->isVisible());

    layout.windowVisibility |= Options::WindowLayout::StatusBarBit;
    // Full screen has not changed since the last call, yet the status bar must still follow its
    // bit.
    window->applyFullScreen();
    EXPECT_TRUE(window->statusBar()->isVisible());
}

TEST_F(MainWindowTest, FullScreenHidesTheDocumentTabBarsUntilItEnds)
{
    start();
    MdiParentWidget* tabs = window->documentPanes()->tabs();
    QTabBar* lower = tabs->tabBar(0);
    QTabBar* upper = tabs->tabBar(1);
    window->onWindowTilehorizontally();
    settle();
    // Without this the checks below would prove nothing, as a bar that was never visible also
    // counts as hidden.
    ASSERT_TRUE(lower->isVisible() && upper->isVisible()) << "two documents stacked show both bars";

    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.fullScreen = true;
    window->applyFullScreen();
    settle();
    EXPECT_FALSE(lower->isVisible());
    EXPECT_FALSE(upper->isVisible());
    // A document opened in full screen gets its tab, which stays out of sight.
    window->getAction(ID_FILE_NEW)->trigger();
    settle();
    // The new document may land in either bar, so only the sum is checked: two tabs from before
    // and one new.
    EXPECT_EQ(tabs->tabCount(0) + tabs->tabCount(1), 3);
    EXPECT_FALSE(lower->isVisible());
    EXPECT_FALSE(upper->isVisible());

    layout.fullScreen = false;
    window->applyFullScreen();
    settle();
    EXPECT_TRUE(lower->isVisible());
    EXPECT_TRUE(upper->isVisible()) << "the stacked split shows its upper bar again";
}

// The window manager puts the window into full screen and takes it out again, as its own key does.
TEST_F(MainWindowTest, FullScreenSetByTheWindowManagerIsTheLayoutsToo)
{
    start();
    // The test only reads the layout here and never calls applyFullScreen; the window itself has
    // to write the flag when its state changes.
    const Options::WindowLayout& layout = engine.getOptions().windowLayout;
    ASSERT_FALSE(layout.fullScreen);
    // Only the full screen flag is added, so another state such as maximised is kept. The window
    // learns of the change through an event, hence the settle.
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    settle();
    EXPECT_TRUE(layout.fullScreen);
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_FALSE(window->statusBar()->isVisible());

    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    settle();
    EXPECT_FALSE(layout.fullScreen);
    EXPECT_TRUE(window->menuBar()->isVisible());
}

namespace {

// Writes down a word for each event in the order heard, so a test can see both that its event came
// and that no other came with it.
struct MainWindowEvents : FileSessionManager::MainWindowListener {
    void onMainWindowEvent1() override { heard.push_back("moved"); }
    void onMainWindowEvent2() override { heard.push_back("deactivated"); }
    void onMainWindowEvent3() override { heard.push_back("menu"); }
    std::vector<std::string> heard;
};

} // namespace

TEST_F(MainWindowTest, ItsListenersHearItMoveTheApplicationLeaveAndAMenuOpen)
{
    start();
    // No call signs the listener up: constructing it is enough for the window's events to reach
    // it.
    MainWindowEvents events;
    window->showNormal();
    settle();
    // Going back to the normal state may itself move the window, so whatever was heard until now
    // is dropped.
    events.heard.clear();
    window->move(window->pos() + QPoint(40, 30));
    // The move comes back through the window system in its own time, so the test waits up to five
    // seconds for it. How often it is reported is not fixed, so the next check asks only that
    // nothing else was heard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.heard.empty(); }, 5000));
    EXPECT_EQ(std::count(events.heard.begin(), events.heard.end(), "moved"), long(events.heard.size()));

    events.heard.clear();
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // The event goes to the application object, not to the window, and sendEvent returns after it
    // is handled, so no waiting is needed.
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(events.heard, std::vector<std::string> { "deactivated" });

    events.heard.clear();
    QMenu* file = window->menuBar()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    // The signal is emitted by hand, which tells the listeners without opening a real popup.
    emit file->aboutToShow();
    EXPECT_EQ(events.heard, std::vector<std::string> { "menu" });
}

namespace {

struct MarkerHearingWindow : MainWindow {
    using MainWindow::MainWindow;
    void fileMarkerChanged(const FileMarkerChange&) override { ++heard; }
    int heard = 0;
};

} // namespace

TEST_F(MainWindowTest, HearsMarkerChangesFromTheEngineUntilItIsGone)
{
    // Neither initialize nor start is called: a window hears the engine from its construction on.
    // That is why its handlers must cope with having no panes or actions yet.
    auto hearing = std::make_unique<MarkerHearingWindow>(services, views, prompts);
    FileMarkerChange change;
    change.kind = FileMarkerChange::Kind::Removed;
    engine.notifyFileMarkersChanged(change);
    QCoreApplication::processEvents();
    EXPECT_EQ(hearing->heard, 1);
    // Without a document window the list and selection notifications leave the actions be.
    hearing->fileMarkersChanged();
    hearing->fileMarkerSelectionChanged();

    hearing.reset();
    // A window that is gone is no longer in the engine's list (the sanitizer would see its use).
    engine.notifyFileMarkersChanged(change);
    QCoreApplication::processEvents();
}
