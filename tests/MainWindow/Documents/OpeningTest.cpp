/*
 * Opens documents by menu command, by direct call and by drop, and follows the effect on the tabs,
 * the titles, the recent files and the stored settings. Failed openings are checked for their
 * messages, which go through the fixture's scripted prompts or through the installed warning
 * presenter, and for the state they leave behind. A group of tests closes the window while a file
 * is still opening, using a hook that runs inside the error box. The start-up document matters
 * throughout: it is empty and gives its tab to the first file opened.
 */
#include "../Window/MainWindowFixture.h"

#include "Core/Log/WarningPresenter.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/DocumentViewFactory.h"
#include "Profiles/ActionID.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QTabBar>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <new>

using namespace ActionID;

namespace {

// Plays a drag of local files onto the window. Both events are sent synchronously, so the window
// has handled the drop when this returns; tests still settle before they look at the tabs.
void drop(MainWindow& window, const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    // A drop reaches the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    // The events only point to the data and do not own it. The window must have taken the paths
    // out of it while handling the drop.
    delete data;
}

} // namespace

TEST_F(MainWindowTest, OpensAWavFileByCommandIntoTheEmptyStartupWindow)
{
    const std::filesystem::path take = tone("take.wav");
    start();
    ASSERT_EQ(tabTexts().size(), 1);
    // The scripted chooser hands these out when the command asks, so they are set before the
    // trigger.
    prompts.openFiles = { QString::fromStdString(take.string()) };
    prompts.openFolder = QString::fromStdString(temp.path().string());
    window->getAction(ID_FILE_OPEN)->trigger();
    settle();

    EXPECT_EQ(prompts.openTitles, QStringList { QStringLiteral("Open Audio or Video File") });
    EXPECT_TRUE(prompts.openFilters.value(0).contains(QStringLiteral("*.wav")));
    // The empty start-up document gave its window to the file.
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("take.wav") });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("take.wav - Tonaspect Video"));
    ASSERT_NE(window->activeView(), nullptr);
    // The session's end equals the length of the generated tone, 4800 frames, so the content was
    // read and not just the name.
    EXPECT_EQ(window->activeView()->session().endFrame(), 4800);
    EXPECT_EQ(window->recentFiles().files().value(0), QString::fromStdString(take.string()));
    // The ampersand marks the digit as the entry's keyboard shortcut in the menu.
    EXPECT_EQ(numberedEntries(window->topMenu(MainWindowBase::FileMenu)).value(0), QStringLiteral("&1 take.wav"));
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("lastfile")).toString(), QString::fromStdString(take.string()));
    EXPECT_EQ(settings.value(QStringLiteral("lastpath")).toString(), QString::fromStdString(temp.path().string()));
}

TEST_F(MainWindowTest, OpeningAnOpenFileActivatesItsWindow)
{
    const QString first = QString::fromStdString(tone("first.wav").string());
    const QString second = QString::fromStdString(tone("second.wav").string());
    start();
    ASSERT_TRUE(window->openFile(first, 0, 0));
    ASSERT_TRUE(window->openFile(second, 0, 0));
    ASSERT_EQ(tabTexts().size(), 2);
    // With a trailing separator too.
    EXPECT_TRUE(window->openFile(first + QLatin1Char('/'), 0, 0));
    settle();
    EXPECT_EQ(tabTexts().size(), 2);
    // second.wav was opened last and was active, so the reopening has brought first.wav back to
    // the front.
    EXPECT_EQ(window->activeView()->session().windowFilePath(), first);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("first.wav - Tonaspect Video"));
}

TEST_F(MainWindowTest, DroppedFilesOpenInPathOrderUntilOneFails)
{
    const QString a = QString::fromStdString(tone("a.wav").string());
    const QString b = QString::fromStdString(tone("b.wav").string());
    const QString c = QString::fromStdString(tone("c.wav").string());
    start();
    // Dropped as c, a, b but opened sorted by path. The recent files list the newest first, which
    // turns a, b, c into c, b, a.
    drop(*window, { c, a, b });
    settle();
    EXPECT_EQ(tabTexts(), (QStringList { QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("c.wav") }));
    EXPECT_EQ(window->recentFiles().files(), (QStringList { c, b, a }));

    // A missing second file ends the batch silently.
    window->onWindowCloseAll();
    const QString d = QString::fromStdString(tone("d.wav").string());
    // In path order both missing names come before d.wav, so d.wav exists but is never reached.
    drop(*window, { path("b-missing.wav"), path("a-missing.wav"), d });
    settle();
    EXPECT_TRUE(tabTexts().isEmpty());
    EXPECT_TRUE(prompts.warnings.isEmpty());
}

TEST_F(MainWindowTest, AFileThatCannotBeReadIsReportedAndItsWindowClosed)
{
    TestSupport::writeFile(temp.file("broken.wav"), "not a sound file at all");
    start();
    const QStringList before = tabTexts();
    EXPECT_FALSE(window->openFile(path("broken.wav"), 0, 0));
    settle();
    ASSERT_EQ(prompts.warnings.size(), 1);
    EXPECT_EQ(prompts.warnings.first(),
        QStringLiteral("Open Error: Could not open the file: %1").arg(path("broken.wav")));
    // The start-up document gave its tab to the file, and the failure closed that tab: one tab
    // before, none after.
    EXPECT_EQ(tabTexts().size(), before.size() - 1);
    // The mark must be taken back after a failure too, because the window refuses to close while
    // it is set.
    EXPECT_FALSE(window->isOpeningFile());

    // With remote control on, the error goes to the log only.
    services.remote = true;
    prompts.warnings.clear();
    EXPECT_FALSE(window->openFile(path("broken.wav"), 0, 0));
    EXPECT_TRUE(prompts.warnings.isEmpty());
}

namespace {

// The warnings that reach the program's presenter (its boxes), recorded.
struct RecordedWarnings : WarningPresenter {
    // The recorder is the installed presenter for as long as it lives. Its destructor installs
    // none rather than the one before, so two recorders must not be nested.
    RecordedWarnings() { WarningPresenter::install(this); }
    ~RecordedWarnings() override { WarningPresenter::install(nullptr); }
    void presentWarning(const QString& title, const QString& text) override
    {
        // Joined in the form that the fixture's warnings have, title first.
        texts << title + QStringLiteral(": ") + text;
    }
    QStringList texts;
};

} // namespace

// The "Open Error" box is the one message of a failed open; the reason is only logged.
TEST_F(MainWindowTest, AnUnreadableFileGetsOneOpenErrorAndNoOtherWarning)
{
    std::string wav;
    {
        const auto whole = tone("whole.wav");
        wav = TestSupport::readFile(whole);
    }
    TestSupport::writeFile(temp.file("notes.wav"), "These are my notes, not audio.");
    // A plain WAV header is 44 bytes long, so 30 bytes end inside it.
    TestSupport::writeFile(temp.file("cut.wav"), wav.substr(0, 30));
    TestSupport::writeFile(temp.file("empty.wav"), "");
    TestSupport::writeFile(temp.file("notes.txt"), "A plain text file.\n");
    std::filesystem::create_directory(temp.file("folder.wav"));
    start();
    // Installed only after start, so that nothing presented during the start-up is counted.
    RecordedWarnings presented;
    for (const char* name : { "notes.wav", "cut.wav", "empty.wav", "notes.txt", "folder.wav" }) {
        SCOPED_TRACE(name);
        // The prompts are cleared for each file, but the presenter's record is not: it has to stay
        // empty over all five.
        prompts.warnings.clear();
        EXPECT_FALSE(window->openFile(path(name), 0, 0));
        settle();
        EXPECT_EQ(prompts.warnings,
            QStringList { QStringLiteral("Open Error: Could not open the file: %1").arg(path(name)) });
        EXPECT_TRUE(presented.texts.isEmpty()) << presented.texts.join('\n').toStdString();
        EXPECT_TRUE(tabTexts().filter(QString::fromUtf8(name)).isEmpty())
            << "the window of the file is closed again";
    }
}

// Under remote control no box waits for an answer: the store's own reasons go to the log too.
TEST_F(MainWindowTest, UnderRemoteControlAFailedOpenShowsNothing)
{
    // 4 * 480 values make 480 frames of four channels. The file is a well-formed WAV, and the
    // store turns it down for its channel count.
    TestSupport::writeWav(temp.file("four.wav"), std::vector<float>(4 * 480, 0.25f), 4, 48000,
        TestSupport::SampleFormat::Pcm16);
    start();
    services.remote = true;
    RecordedWarnings presented;
    EXPECT_FALSE(window->openFile(path("four.wav"), 0, 0));
    settle();
    EXPECT_TRUE(prompts.warnings.isEmpty()) << prompts.warnings.join('\n').toStdString();
    EXPECT_TRUE(presented.texts.isEmpty()) << presented.texts.join('\n').toStdString();

    // Without remote control the store's reason is shown beside the failure.
    services.remote = false;
    EXPECT_FALSE(window->openFile(path("four.wav"), 0, 0));
    settle();
    // The same file now gives two messages: the general failure through the prompts, and the
    // store's reason through the presenter.
    EXPECT_EQ(prompts.warnings.size(), 1);
    ASSERT_EQ(presented.texts.size(), 1);
    EXPECT_TRUE(presented.texts.front().contains(QStringLiteral("more than two channels")))
        << presented.texts.front().toStdString();
}

TEST_F(MainWindowTest, RefusesToCloseWhileAFileIsOpening)
{
    TestSupport::writeFile(temp.file("broken.wav"), "garbage");
    start();
    // The error box of a failed open comes while the file is still being opened.
    bool closedDuringOpen = true;
    // The hook calls close from inside openFile. The flag starts as true, so the test also fails
    // if the error box never comes up.
    prompts.onWarning = [&] { closedDuringOpen = window->close(); };
    window->openFile(path("broken.wav"), 0, 0);
    EXPECT_FALSE(closedDuringOpen);
    EXPECT_TRUE(window->isVisible());
    // No events have run since openFile returned, so a close put off until later has not begun
    // either.
    EXPECT_FALSE(window->isClosing());

    // The hook refers to a local variable of the test, and the close below is meant to run without
    // it.
    prompts.onWarning = nullptr;
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ACloseAskedForWhileAFileOpensClosesTheWindowOnceItHasOpened)
{
    TestSupport::writeFile(temp.file("broken.wav"), "garbage");
    start();
    // The refused close is remembered by the window; its result is not needed here.
    prompts.onWarning = [&] { window->close(); };
    window->openFile(path("broken.wav"), 0, 0);
    prompts.onWarning = nullptr;
    EXPECT_TRUE(window->isVisible()) << "not while the opening's caller goes on";
    // The postponed close needs the event loop, which runs in this wait for up to 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
    EXPECT_TRUE(window->isClosing());
}

TEST_F(MainWindowTest, NewRecordingsAreNamedByDay)
{
    start();
    window->getAction(ID_FILE_NEW)->trigger();
    settle();
    ASSERT_EQ(tabTexts().size(), 2);
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The start-up recording counts as the first of the day, so the one made by the command gets
    // 02.
    EXPECT_EQ(tabTexts().at(0), QStringLiteral("tqx%1_01").arg(day));
    EXPECT_EQ(tabTexts().at(1), QStringLiteral("tqx%1_02").arg(day));
}

TEST_F(MainWindowTest, ASecondWindowOnADocumentNumbersBoth)
{
    const QString take = QString::fromStdString(tone("take.wav").string());
    start();
    ASSERT_TRUE(window->openFile(take, 0, 0));
    const int second = window->createAnotherView(&window->activeView()->session());
    ASSERT_GE(second, 0);
    settle();
    // With two windows on one document, the tab of the first gains a number as well.
    EXPECT_EQ(tabTexts(), (QStringList { QStringLiteral("take.wav:1"), QStringLiteral("take.wav:2") }));
    // The window list shows the active window first.
    EXPECT_EQ(numberedEntries(window->topMenu(MainWindowBase::WindowMenu)), (QStringList { QStringLiteral("&1 take.wav:2"), QStringLiteral("&2 take.wav:1") }));
}

namespace {

// Makes views until told to fail, then throws as an out-of-memory would.
struct FailingViewFactory : DocumentViewFactory {
    // Keeps only a reference, so the real factory must outlive this one.
    explicit FailingViewFactory(DocumentViewFactory& real)
        : real(real)
    {
    }
    std::unique_ptr<DocumentView> createView(SessionHandle& session, QWidget* parent) override
    {
        // Thrown before the real factory is asked, so no half-made view exists.
        if (fail)
            throw std::bad_alloc();
        return real.createView(session, parent);
    }
    DocumentViewFactory& real;
    bool fail = false;
};

} // namespace

TEST_F(MainWindowTest, AnExceptionWhileOpeningLeavesTheWindowClosable)
{
    const QString take = QString::fromStdString(tone("take.wav").string());
    FailingViewFactory failing(views);
    // The window is built here and not by start, because it has to take its views from the failing
    // factory.
    window = std::make_unique<MainWindow>(services, failing, prompts);
    window->initialize();
    start();
    // Switched on only after start, so that the start-up can still make its views.
    failing.fail = true;
    EXPECT_THROW(window->openFile(take, 1, 1), std::bad_alloc);
    // The exception leaves openFile early, and the opening mark must be taken back on that way out
    // too; otherwise the close below would be refused.
    EXPECT_FALSE(window->isOpeningFile());
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, TheOpenedDocumentTakesTheEmptyTabAndTheGraphWindowLiesOverTheTabs)
{
    const QString take = QString::fromStdString(tone("take.wav").string());
    start();
    window->resize(800, 600);
    ASSERT_TRUE(window->openFile(take, 0, 0));
    settle();
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("take.wav") });
    MdiParentWidget* tabs = window->documentPanes()->tabs();
    RhiMdiParentWindow* graph = window->documentPanes()->graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->parent(), window->windowHandle()) << "a native child of the main window";
    // The placeholder reports its rectangle 100 ms after the last resize.
    QTRY_COMPARE(graph->geometry(), tabs->content().reportedGeometry());
    // The main window is 800 wide, so the graph has to cover most of it and not keep some small
    // initial size.
    EXPECT_GT(graph->width(), 600);
    EXPECT_TRUE(graph->isVisible());
}

TEST_F(MainWindowTest, TheWindowListShowsTenWindowsActiveFirst)
{
    start();
    for (int i = 0; i < 10; ++i)
        window->onFileNew();
    settle();
    ASSERT_EQ(tabTexts().size(), 11);
    const QStringList listed = numberedEntries(window->topMenu(MainWindowBase::WindowMenu));
    // The start-up document and ten new ones make 11 windows, of which the list shows ten.
    ASSERT_EQ(listed.size(), 10);
    EXPECT_EQ(listed.first(), QStringLiteral("&1 ") + window->activeView()->session().windowTitle());
    EXPECT_TRUE(listed.last().startsWith(QStringLiteral("&10 ")));
}
