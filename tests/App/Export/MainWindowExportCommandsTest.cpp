// The main window's image and video exports on the program's own window: the picture of the
// views written under the stored names, the screenshot hotkey with a modal dialog, incomplete
// names and floating windows, the view video with numbered names, and window.grab's capture.
#include "App/Export/AppExportHost.h"
#include "App/Export/AppRemoteCapture.h"
#include "App/Export/AppShotViewsSource.h"
#include "Dialogs/Export/Image/ExportImageDialog.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Profiles/HotkeyTable.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"
#include "Widgets/Windows/ModelessDialog.h"
#include "TestSupport/FullDisk.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// A bit for the sourceWindows mask, with the value 256. A mask of 0 chooses no view at all, which
// the failure test uses.
constexpr uint32_t entireAnalyzerArea = 1u << 8;

// Opens one audio document and points the image export at an empty folder with fixed names. The
// first picture is thus expected as "shot.png" in outFolder, and tests change only the options
// they are about.
class MainWindowExportCommands : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        const std::filesystem::path wav = std::filesystem::path(temp.path()) / "take.wav";
        ProgramWindowTest::writeTone(wav, 1.0);
        ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
        // The view may become active only after openFile() has returned, so the test waits for it
        // before it goes on.
        ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
        host = AppExportHost::current();
        ASSERT_NE(host, nullptr);
        ASSERT_EQ(host->window(), window.get());
        engine.getOptions().showExportedFilesInExplorer = false;
        engine.getOptions().saveExportProfile = false;
        outFolder = QString::fromStdString((std::filesystem::path(temp.path()) / "out").string());
        ASSERT_TRUE(QDir().mkpath(outFolder));
        Options::ImageExportOptions& image = host->imageOptions();
        // Starts from the built-in options, so that nothing chosen earlier can affect the names or
        // the source. The reference writes straight into the host.
        image = Options::ImageExportOptions();
        image.useRecordingFolder = false;
        image.useRecordingFilename = false;
        image.exportPath = outFolder;
        image.baseName = QStringLiteral("shot");
        image.setImageFormat(Options::ImageExportOptions::Png);
        // With this set, an export whose name is taken goes to the next free one, so a second
        // "shot.png" becomes "shot_1.png".
        image.makeNamesUnique = true;
        image.sourceMode = 1;
        image.sourceWindows = entireAnalyzerArea;
        // Let the views draw their first frames.
        QTest::qWait(300);
    }

    void TearDown() override
    {
        // A test may leave the dialog open, as the one with incomplete names does. It is deleted
        // here while the program's window still exists.
        if (ExportImageDialog* dialog = ExportImageDialog::instance())
            delete dialog;
    }

    QString outPath(const QString& name) const { return outFolder + QLatin1Char('/') + name; }

    RhiMdiParentWindow* graph() const { return window->documentPanes()->graphWindow(); }

    AppExportHost* host = nullptr;
    QString outFolder;
};

TEST_F(MainWindowExportCommands, ExportImageWritesTheViewsUnderTheStoredNamesAndNumbersTheNext)
{
    window->exportImage(false);
    // QImage is null when the file is missing or cannot be decoded, so a single check covers both.
    const QImage first(outPath(QStringLiteral("shot.png")));
    ASSERT_FALSE(first.isNull()) << "the picture is written under the stored folder and name";
    const QImage expected = graph()->grabExportArea();
    EXPECT_EQ(first.size(), expected.size());
    EXPECT_EQ(first.size(), graph()->pixelSize());
    // The views' own pixels, not a blank picture. The live views may redraw between the export
    // and the grab (the analysis of the document goes on), which moves a colour by a level or so.
    const QColor shot = first.pixelColor(first.width() / 2, first.height() / 2);
    const QColor shown = expected.pixelColor(expected.width() / 2, expected.height() / 2);
    // The differences of the three channels are added up. For example, (100, 50, 20) against (102,
    // 49, 21) gives 2 + 1 + 1 = 4 and passes, while a blank picture is off by far more unless the
    // views are nearly the same colour there.
    EXPECT_LE(std::abs(shot.red() - shown.red()) + std::abs(shot.green() - shown.green())
            + std::abs(shot.blue() - shown.blue()),
        6)
        << shot.name().toStdString() << " " << shown.name().toStdString();

    window->exportImage(false);
    EXPECT_TRUE(QFileInfo::exists(outPath(QStringLiteral("shot_1.png"))))
        << "a second export never overwrites";
    EXPECT_FALSE(QFileInfo::exists(outPath(QStringLiteral("shot.tqshot"))))
        << "no profile while the option is off";
}

TEST_F(MainWindowExportCommands, AFailedCaptureOrWriteWarnsInsteadOfReportingAnExport)
{
    // A good export comes first, so that the failing ones below have a file they could damage and
    // a numbered name they could leave behind.
    window->exportImage(false);
    ASSERT_TRUE(QFileInfo::exists(outPath(QStringLiteral("shot.png"))));
    struct Case {
        const char* name;
        uint32_t sourceWindows;
        uint64_t fileSizeLimit; // 0: none
        QString warning;
    };
    const Case cases[] = {
        // No view chosen: nothing to capture, and no reason of the system's to give.
        { "nothing captured", 0, 0, QStringLiteral("The image could not be exported.") },
        { "write past a file-size limit", entireAnalyzerArea, 64,
            QStringLiteral("The image could not be exported. (File too large)") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->imageOptions().sourceWindows = c.sourceWindows;
        QString warning;
        // The warning is a modal box that holds up exportImage() until it is closed. The timer
        // fires inside the event loop of that box, notes the text and closes it; without it the
        // test would hang.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast skips ticks where no modal widget is open or where it is something other
            // than a message box.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->close();
            }
        });
        poll.start();
        {
            // The limit is lifted at the end of this block, before the checks run, so that it
            // applies to the export alone. In the first case the optional stays empty and no limit
            // is set.
            std::optional<TestSupport::FileSizeLimit> limit;
            if (c.fileSizeLimit > 0)
                limit.emplace(c.fileSizeLimit);
            window->exportImage(false);
        }
        poll.stop();
        // The text stays empty if no box appeared, so an export that fails silently is caught here
        // too.
        EXPECT_EQ(warning, c.warning);
        // Hidden files are listed as well, so a partly written file under a dotted temporary name
        // would also fail the test.
        EXPECT_EQ(QDir(outFolder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("shot.png") });
    }
}

TEST_F(MainWindowExportCommands, AnExportProfileLiesBesideTheImageWhenTheOptionAsksForOne)
{
    engine.getOptions().saveExportProfile = true;
    window->exportImage(false);
    ASSERT_TRUE(QFileInfo::exists(outPath(QStringLiteral("shot.png"))));
    QFile profile(outPath(QStringLiteral("shot.tqshot")));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    const QByteArray text = profile.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
    EXPECT_TRUE(text.contains("Export Profile"));
    EXPECT_TRUE(text.contains("<AnalyzerData")) << "the settings that shape the picture";
    EXPECT_TRUE(text.contains("<Views")) << "the panes with their media";
    EXPECT_TRUE(text.contains("<Media")) << text.toStdString();
    EXPECT_TRUE(text.contains("<Pane"));
}

TEST_F(MainWindowExportCommands, TheViewsOfTwoWindowsOfOneDocumentShareTheirMedia)
{
    // The reference is taken before a second window exists, so that the new view is surely made
    // for the same document.
    SessionHandle& first = window->activeView()->session();
    AppShotViewsSource source(*window);
    Views one;
    one.captureFromPanes(source, outFolder.toStdString());
    ASSERT_EQ(one.panes.size(), 1u) << "unsplit: the active window alone";
    EXPECT_EQ(one.tiling, 0u);
    ASSERT_EQ(one.media.size(), 1u);
    // Media ids count from 1 and panes refer to them by id, not by position: the entry at index 0
    // has the id 1, and the pane holds 1.
    EXPECT_EQ(one.media[0].id, 1);
    EXPECT_EQ(one.panes[0].media, 1);
    EXPECT_GT(one.panes[0].view.timePixels, 0);
    EXPECT_GT(one.panes[0].view.framesPerPixel, 0);

    // A result below 0 is taken as a failure to create the view.
    ASSERT_GE(window->createAnotherView(&first), 0);
    QAction* tile = window->getAction(ActionID::ID_WINDOW_TILEVERTICALLY);
    ASSERT_NE(tile, nullptr);
    // The action states are brought up to date with the second window first, because Qt ignores
    // trigger() on an action that was explicitly disabled.
    window->updateActions();
    tile->trigger();
    ASSERT_TRUE(
        ProgramWindowTest::waitFor([&] { return window->documentPanes()->tiling().mode() != 0; }, 5000));
    // The tiling mode may change before the panes have their new sizes, so events are processed a
    // little longer before the capture.
    QTest::qWait(100);
    Views two;
    two.captureFromPanes(source, outFolder.toStdString());
    ASSERT_EQ(two.panes.size(), 2u);
    EXPECT_NE(two.tiling, 0u);
    ASSERT_EQ(two.media.size(), 1u) << "one document, one media entry";
    EXPECT_EQ(two.panes[0].media, 1);
    EXPECT_EQ(two.panes[1].media, 1);
    // Both panes name the same media, so the view index is what tells the two windows apart.
    EXPECT_NE(two.panes[0].viewIndex, two.panes[1].viewIndex);
}

TEST_F(MainWindowExportCommands, TheHotkeyWithIncompleteNamesShowsTheDialogInstead)
{
    // SetUp has turned off the use of the recording's name, so an empty base name leaves nothing
    // to build a file name from.
    host->imageOptions().baseName.clear();
    window->onScreenshotHotkey();
    EXPECT_NE(ExportImageDialog::instance(), nullptr);
    EXPECT_TRUE(QDir(outFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(MainWindowExportCommands, TheHotkeyCapturesTheModalDialogInFront)
{
    QDialog modal(window.get());
    modal.resize(321, 123);
    // The timer is queued before exec() because exec() blocks. Its function then runs inside the
    // dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, &modal, [&] {
        // The result of the wait is not checked: whatever happens, reject() must be reached below,
        // or exec() would never return.
        ProgramWindowTest::waitFor([&] { return QApplication::activeModalWidget() == &modal; }, 5000);
        window->onScreenshotHotkey();
        modal.reject();
    });
    modal.exec();
    const QImage picture(outPath(QStringLiteral("shot.png")));
    ASSERT_FALSE(picture.isNull());
    // The picture is in device pixels and the widget size in logical ones. At a ratio of 2, a
    // dialog of 321 by 123 gives 642 by 246.
    EXPECT_EQ(picture.size(), modal.size() * modal.devicePixelRatioF());
}

TEST_F(MainWindowExportCommands, TheHotkeyKeyPressRunsTheCaptureAndFloatingWindowsKeepTheirOpacity)
{
    ModelessDialog floating(window.get());
    floating.resize(200, 100);
    floating.show();
    floating.setWindowOpacity(0.35);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floating));
    // Showing the floating window may have taken the activation away from the main window, so it
    // is activated again and waited for before the key is sent.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(
        ProgramWindowTest::waitFor([&] { return QApplication::activeWindow() == window.get(); }, 5000));

    HotkeyTable::HotkeyTableInstance& hotkeys = HotkeyTable::HotkeyTableInstance::getInstance();
    // The table is a shared instance, so the old key is kept and put back right after the key
    // press. This happens before the assertions, since a failing one would leave the test and skip
    // it.
    const QKeySequence saved = HotkeyTable::getHotkey(HotkeyTable::kScreenshotHotkey);
    hotkeys.setKey(HotkeyTable::kScreenshotHotkey, 0, QKeySequence(Qt::Key_F12));
    // The event is delivered before keyClick() returns, and the picture is looked for without any
    // further wait.
    QTest::keyClick(window.get(), Qt::Key_F12);
    hotkeys.setKey(HotkeyTable::kScreenshotHotkey, 0, saved);

    const QImage picture(outPath(QStringLiteral("shot.png")));
    ASSERT_FALSE(picture.isNull()) << "the hotkey captured the views";
    EXPECT_EQ(picture.size(), graph()->pixelSize());
    // The window system keeps opacity in 8 bits.
    EXPECT_NEAR(floating.windowOpacity(), 0.35, 0.01) << "each window gets its own opacity back";
}

TEST_F(MainWindowExportCommands, TheViewVideoGetsANumberedNameNextToAnExistingOne)
{
    Options::ImageExportOptions& image = host->imageOptions();
    // The video has its own folder and names, separate from those SetUp gave to the image, so they
    // are all set again here.
    image.videoOutput.useRecordingFolder = false;
    image.videoOutput.useRecordingFilename = false;
    image.videoOutput.exportPath = outFolder;
    image.videoOutput.baseName = QStringLiteral("views");
    image.videoOutput.makeNamesUnique = true;
    image.videoRange = 2;
    image.videoFrameRate = 10.0;
    QFile existing(outPath(QStringLiteral("views.mp4")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // These four bytes mark the existing file, so that the read at the end can tell whether the
    // export touched it.
    existing.write("kept");
    existing.close();

    // The export is expected to be complete when the call returns, since the file is checked
    // without waiting.
    window->exportVideo();
    const QFileInfo written(outPath(QStringLiteral("views_1.mp4")));
    ASSERT_TRUE(written.exists()) << "the next free name is taken";
    // The size check rejects a file that was created but got hardly any data.
    EXPECT_GT(written.size(), 1000);
    QFile kept(outPath(QStringLiteral("views.mp4")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    // These patterns match separate video and audio files next to the result; none may remain
    // after the export.
    const QStringList left
        = QDir(outFolder).entryList({ QStringLiteral("*.videoonly.mp4"), QStringLiteral("*.audio.wav") });
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainWindowExportCommands, TheRemoteCaptureGivesTheViewsAndTheExportPicture)
{
    AppRemoteCapture& capture = host->remoteCapture();
    ASSERT_TRUE(capture.hasGraphWindow());
    ASSERT_TRUE(capture.hasExportView());
    const QImage view = capture.grabGraphWindow();
    EXPECT_EQ(view.size(), graph()->pixelSize());
    const QImage exported = capture.captureExportImage();
    EXPECT_EQ(exported.size(), graph()->pixelSize()) << "the entire analyzer area of the stored choices";

    // SetUp turned the option off, so an empty path is the right answer here and not a sign of a
    // failed write.
    EXPECT_TRUE(capture.writeExportProfile(outPath(QStringLiteral("grab.png"))).isEmpty());
    engine.getOptions().saveExportProfile = true;
    // The argument is the path of the image, and the profile takes its place with another suffix:
    // "grab.png" gives "grab.tqshot". The test itself saves no image under that name.
    const QString profile = capture.writeExportProfile(outPath(QStringLiteral("grab.png")));
    EXPECT_EQ(profile, outPath(QStringLiteral("grab.tqshot")));
    EXPECT_TRUE(QFileInfo::exists(profile));
}

} // namespace
