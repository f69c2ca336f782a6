/*
 * Tests the web link dialog with a fake runner in place of the downloader and a fake host in place
 * of the installers. verifyURL() filters the text, then a check runs on the global thread pool and
 * its result fills the labels, format lists and file name. Tests therefore prepare the fakes
 * first, call verifyURL(), and wait with settle() or a condition before they look at the form.
 * Consent, recent folders and format preferences live in QSettings, which SetUp() resets because
 * they carry over from dialog to dialog.
 */
#include "Online/WebLink/OpenVideolinkDialog.h"

#include "Dialogs/Export/Downloads/InstallYTDownloadDialog.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Online/WebLink/WebLinkHost.h"
#include "Online/WebLink/WebLinkRunner.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/TempDir.h"
#include "WebLinkFakes.h"
#include "Widgets/Combos/MediaFormatComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace {

using namespace WebLinkTest;

// Other test processes may still hold the clipboard they set before this one took the lock:
// set it again until it reads back.
bool setClipboard(const QString& text)
{
    // Each round writes, lets events run for 20 ms and reads back, for up to 5 seconds. The result
    // is false if the text never held.
    return QTest::qWaitFor(
        [&] {
            if (QGuiApplication::clipboard()->text() == text)
                return true;
            QGuiApplication::clipboard()->setText(text);
            QTest::qWait(20);
            return QGuiApplication::clipboard()->text() == text;
        },
        5000);
}

// Gives each test clean settings, a temporary download folder and its own fakes. A dialog made in
// a test is destroyed before TearDown() runs, and the fakes after it.
class OpenVideolinkDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings settings;
        settings.remove(QStringLiteral("Settings"));
        settings.remove(QStringLiteral("mediaDownloadFolder"));
        settings.setValue(QStringLiteral("mediaDownloadFolder"), QStringList { folder() });
        // The first argument asks for a write and the second is the value, so consent counts as
        // given. Calls with false as the first argument only read it.
        OpenVideolinkDialog::confirmedSetting(true, true);
        host.runner = &runner;
    }
    // A check still on the pool uses the runner, so it has to end before the fixture's members are
    // destroyed.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    QString folder() const { return QString::fromStdString(dir.path().string()); }
    std::unique_ptr<OpenVideolinkDialog> makeDialog()
    {
        auto dialog = std::make_unique<OpenVideolinkDialog>(nullptr, &runner, &host);
        dialog->show();
        return dialog;
    }
    // Waits until neither a check nor an update is running. It is true at once if none was
    // started, so the tests count fetches where it matters that one ran.
    static bool settle(OpenVideolinkDialog& dialog)
    {
        return QTest::qWaitFor([&] { return !dialog.isVerifying() && !dialog.isUpdating(); }, 5000);
    }
    static QPushButton* openButton(OpenVideolinkDialog& dialog)
    {
        return dialog.form().buttonBox->button(QDialogButtonBox::Open);
    }

    TestSupport::TempDir dir;
    FakeRunner runner;
    FakeHost host;
};

TEST_F(OpenVideolinkDialogTest, OnlyWebLinksWithAHostAreChecked)
{
    auto dialog = makeDialog();
    // Covers plain text, text that starts like a command line option, schemes other than http and
    // https, and a web address without a host.
    for (const char* text : { "no link at all", "--exec=touch /tmp/x https://example.com/v", "-o /etc/x",
             "ftp://example.com/v", "http://", "file:///etc/passwd", "javascript://alert(1)" }) {
        // Filled in before each call, so the empty field below shows that verifyURL() cleared it.
        dialog->form().m_videoLink->setText(QString::fromUtf8(text));
        dialog->verifyURL(QString::fromUtf8(text));
        EXPECT_TRUE(dialog->form().m_videoLink->text().isEmpty()) << text;
        EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Could not open URL")) << text;
        EXPECT_EQ(dialog->form().m_durationLabel->styleSheet(), QStringLiteral("color: red"));
        EXPECT_FALSE(dialog->form().m_audioFormats->isEnabled());
        EXPECT_FALSE(dialog->form().m_videoFormats->isEnabled());
    }
    // None of these texts may reach the runner.
    EXPECT_EQ(runner.fetches, 0);

    // The error is drawn in red.
    QLabel* label = dialog->form().m_durationLabel;
    // The label can only be grabbed with its real look once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QImage shot = label->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Adds 1 for each clearly red pixel. Pure red (255, 0, 0) counts, while an edge pixel
            // half blended with white, about (255, 128, 128), does not, hence the low threshold of
            // 20.
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(red, 20);
}

TEST_F(OpenVideolinkDialogTest, ACheckedLinkListsItsFormatsWithDefaults)
{
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("  https://media.example/watch?v=1  "));
    // The check is asynchronous, so this text is visible until events are processed in settle().
    EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Checking URL…"));
    ASSERT_TRUE(settle(*dialog));
    EXPECT_TRUE(dialog->urlVerified());
    // The spaces around the link are gone, which also makes the later call with the bare link
    // count as the same one.
    EXPECT_EQ(dialog->url(), QStringLiteral("https://media.example/watch?v=1"));
    // Minutes run on past 60 and are not turned into hours: 3725 seconds are 62 * 60 + 5.
    EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Duration: 62:05"));

    const MediaFormatComboBox* audio = dialog->form().m_audioFormats;
    const MediaFormatComboBox* video = dialog->form().m_videoFormats;
    ASSERT_EQ(audio->count(), 4); // header, 140, 251, 18
    ASSERT_EQ(video->count(), 4); // header, none, 18, 136
    // Columns are separated by three spaces; value(1) gives an empty string, not a crash, if there
    // is no second one.
    EXPECT_EQ(video->itemText(2).split(QStringLiteral("   ")).value(1), QStringLiteral("mp4 (with audio)"));
    // Audio only by default: the "none" row and the default's audio part.
    EXPECT_EQ(video->currentData().toString(), QString());
    EXPECT_EQ(audio->currentData().toString(), QStringLiteral("140"));
    qint64 size = 0;
    // Alternatives in the yt-dlp syntax, tried from the left: format 140, the best audio-only
    // format, the best combined one up to 480 lines, then any best combined one.
    EXPECT_EQ(dialog->formatSelector(&size), QStringLiteral("140/ba/b[height<=480]/b"));
    EXPECT_EQ(size, 1000);
    // The extension follows the chosen format, here the audio one.
    EXPECT_EQ(dialog->form().m_fileName->text(), QStringLiteral("Some Title [abc].m4a"));
    EXPECT_TRUE(openButton(*dialog)->isEnabled());

    // The same link again starts no second check.
    dialog->verifyURL(QStringLiteral("https://media.example/watch?v=1"));
    EXPECT_FALSE(dialog->isVerifying());
    EXPECT_EQ(runner.fetches, 1);
}

TEST_F(OpenVideolinkDialogTest, ASuggestedFileNameCannotLeaveTheFolder)
{
    runner.answers[QStringLiteral("https://a.example/v")].fileName
        = QStringLiteral("../../.config/autostart/x.webm");
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://a.example/v"));
    ASSERT_TRUE(settle(*dialog));
    // The directories are dropped and the extension is replaced, so only the base name x survives
    // from the suggestion.
    EXPECT_EQ(dialog->form().m_fileName->text(), QStringLiteral("x.m4a"));
    EXPECT_EQ(dialog->outputPath(), folder() + QStringLiteral("/x.m4a"));
}

TEST_F(OpenVideolinkDialogTest, OnlyTheNewestCheckIsShown)
{
    QSemaphore gate;
    // The fake holds this fetch until the gate is released, which lets the test decide the order
    // of the results.
    runner.answers[QStringLiteral("https://old.example/v")].gate = &gate;
    runner.answers[QStringLiteral("https://old.example/v")].duration = 10;
    runner.answers[QStringLiteral("https://new.example/v")].duration = 75;
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://old.example/v"));
    // Makes sure the old check is already inside the runner before the new one starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.fetches == 1; }));
    dialog->verifyURL(QStringLiteral("https://new.example/v"));
    // Settles although the old fetch is still blocked, so isVerifying() follows the newest check
    // only.
    ASSERT_TRUE(settle(*dialog));
    EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Duration: 1:15"));
    gate.release(); // the old result arrives last
    QThreadPool::globalInstance()->waitForDone();
    // The worker is done, but its result may still be queued for this thread; the wait delivers
    // it, and it must change nothing.
    QTest::qWait(50);
    EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Duration: 1:15"));
    EXPECT_EQ(dialog->url(), QStringLiteral("https://new.example/v"));
    EXPECT_TRUE(dialog->urlVerified());
}

TEST_F(OpenVideolinkDialogTest, AClosedDialogDropsItsRunningCheck)
{
    QSemaphore gate;
    runner.answers[QStringLiteral("https://slow.example/v")].gate = &gate;
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://slow.example/v"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.fetches == 1; }));
    // The gate is still closed here, so destroying the dialog must not wait for the worker.
    dialog.reset();
    gate.release();
    QThreadPool::globalInstance()->waitForDone();
    // Delivers whatever the late result left in the queue. There is no expectation; the test
    // passes if nothing touches the destroyed dialog.
    QTest::qWait(20);
}

TEST_F(OpenVideolinkDialogTest, AFormatWithAudioAndVideoIsChosenInBothLists)
{
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    ASSERT_TRUE(settle(*dialog));
    MediaFormatComboBox* audio = dialog->form().m_audioFormats;
    MediaFormatComboBox* video = dialog->form().m_videoFormats;
    // Format 18 carries both streams, so choosing it in one list has to select it in the other as
    // well.
    audio->setCurrentIndex(audio->findData(QStringLiteral("18")));
    EXPECT_EQ(video->currentData().toString(), QStringLiteral("18"));
    qint64 size = 0;
    // One combined format needs one download, with the best combined format as its fallback.
    EXPECT_EQ(dialog->formatSelector(&size), QStringLiteral("18/b"));
    EXPECT_EQ(dialog->form().m_fileName->text(), QStringLiteral("Some Title [abc].mp4"));

    // Another audio format moves the video list off the combined one, to the preferred video.
    audio->setCurrentIndex(audio->findData(QStringLiteral("251")));
    EXPECT_EQ(video->currentData().toString(), QStringLiteral("136"));
    // The comma asks yt-dlp for two separate downloads, each with its own fallback: 136 or the
    // best format with video, and 251 or the best audio.
    EXPECT_EQ(dialog->formatSelector(&size), QStringLiteral("136/bv*,251/ba"));

    video->setCurrentIndex(video->findData(QStringLiteral("18")));
    EXPECT_EQ(audio->currentData().toString(), QStringLiteral("18"));
    // The row without video cannot stay paired with a combined format, so the audio list returns
    // to its default, 140.
    video->setCurrentIndex(video->findData(QString()));
    EXPECT_EQ(audio->currentData().toString(), QStringLiteral("140"));
}

TEST_F(OpenVideolinkDialogTest, FailedChecksShowTheBriefText)
{
    // The last two kinds have no text of their own in the label and share the general one.
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        { 2, "Sign in to this website in Firefox or Safari, then paste the link again." },
        { 10, "This link is a playlist or channel. Please use a link to a single video." },
        { 11, "This link took too long to read. Please try again." },
        { 12, "Could not open URL" },
        { 1, "Could not open URL" },
    };
    auto dialog = makeDialog();
    int n = 0;
    for (const auto& c : cases) {
        // A new link per case, from /1 to /5, so none is taken for a repeat of the one before. Its
        // answer is stored before the check starts to read it.
        const QString link = QStringLiteral("https://fail.example/%1").arg(++n);
        runner.answers[link].ok = false;
        runner.answers[link].errorKind = c.kind;
        dialog->verifyURL(link);
        ASSERT_TRUE(settle(*dialog));
        EXPECT_EQ(dialog->form().m_durationLabel->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(dialog->urlVerified());
        EXPECT_FALSE(dialog->form().m_audioFormats->isEnabled());
        EXPECT_FALSE(openButton(*dialog)->isEnabled());
    }
    // With false as the second argument the longer text is returned, not the brief one the label
    // shows.
    EXPECT_TRUE(OpenVideolinkDialog::messageForError(10, false).startsWith(
        QStringLiteral("This link points to a playlist")));
}

TEST_F(OpenVideolinkDialogTest, AScriptChallengeInstallsTheRuntimeAndChecksAgain)
{
    // The same failing answer is used twice: first while the runtime needs no check, then while it
    // does.
    runner.answers[QStringLiteral("https://js.example/v")].ok = false;
    runner.answers[QStringLiteral("https://js.example/v")].errorKind = 8;
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://js.example/v"));
    ASSERT_TRUE(settle(*dialog));
    EXPECT_EQ(runner.fetches, 1);
    EXPECT_EQ(host.jsInstalls, 0); // no check was due

    runner.jsNeedsCheck = true;
    runner.answers[QStringLiteral("https://js2.example/v")]
        = runner.answers[QStringLiteral("https://js.example/v")];
    host.installs = true;
    // The first install before the check leaves the runtime due, so the challenge retries once.
    host.runner = nullptr;
    dialog->verifyURL(QStringLiteral("https://js2.example/v"));
    // One fetch came from the first link, so 3 means the second link was fetched twice. Waiting
    // for isVerifying() as well makes sure the last result is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.fetches == 3 && !dialog->isVerifying(); }, 5000));
    // The count was 0 after the first link, so all three installs belong to the second one. The
    // repeated failure ends the attempts and shows a message.
    EXPECT_EQ(host.jsInstalls, 3);
    EXPECT_EQ(dialog->form().m_durationLabel->text(),
        QStringLiteral("This website could not be read. Please try again later."));
}

TEST_F(OpenVideolinkDialogTest, WithoutConsentTheDisclaimerComesFirst)
{
    // Has to come before makeDialog(), which sets up the checkbox from the stored consent.
    OpenVideolinkDialog::confirmedSetting(true, false);
    auto dialog = makeDialog();
    EXPECT_FALSE(dialog->form().m_disclaimerCheckbox->isChecked());
    EXPECT_FALSE(dialog->form().m_disclaimerCheckbox->isEnabled());

    // Prepared before verifyURL(), because the consent dialog is modal and the call does not
    // return until it is answered.
    answerModal<InstallYTDownloadDialog>([](InstallYTDownloadDialog* consent) { consent->reject(); });
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    // Declining stops everything: no fetch is made and no consent is stored.
    EXPECT_EQ(runner.fetches, 0);
    EXPECT_FALSE(dialog->isVerifying());
    EXPECT_FALSE(openButton(*dialog)->isEnabled());
    EXPECT_FALSE(OpenVideolinkDialog::confirmedSetting(false, false));

    answerModal<InstallYTDownloadDialog>([](InstallYTDownloadDialog* consent) {
        // Consent takes both steps here, ticking the box and pressing Ok.
        clickBox(consent->form().m_checkbox);
        QTest::mouseClick(consent->form().buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    dialog->verifyURL(QStringLiteral("https://media.example/v2"));
    ASSERT_TRUE(settle(*dialog));
    EXPECT_TRUE(dialog->confirmed());
    EXPECT_TRUE(OpenVideolinkDialog::confirmedSetting(false, false));
    EXPECT_TRUE(dialog->form().m_disclaimerCheckbox->isChecked());
    EXPECT_TRUE(openButton(*dialog)->isEnabled());

    // Unticking forgets the consent for the next dialog; ticking again brings Open back.
    clickBox(dialog->form().m_disclaimerCheckbox);
    EXPECT_FALSE(OpenVideolinkDialog::confirmedSetting(false, false));
    EXPECT_FALSE(openButton(*dialog)->isEnabled());
    clickBox(dialog->form().m_disclaimerCheckbox);
    EXPECT_TRUE(openButton(*dialog)->isEnabled());
}

TEST_F(OpenVideolinkDialogTest, ADueUpdateRunsInTheBackgroundAndThenChecks)
{
    // These two values make the dialog update the component before it checks the link.
    runner.statusValue = 2;
    runner.verified = false;
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    EXPECT_EQ(dialog->form().m_durationLabel->text(), QStringLiteral("Updating component…"));
    // Waits for the verified link and not with settle(), so that the update and the check that
    // follows it are both covered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->urlVerified(); }, 5000));
    EXPECT_EQ(runner.updates, 1);
    EXPECT_EQ(runner.fetches, 1);
}

TEST_F(OpenVideolinkDialogTest, AMissingDownloaderIsInstalledByTheHost)
{
    runner.statusValue = 1;
    // The install fails at first, so the host is asked once and the link is not fetched.
    host.installs = false;
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    EXPECT_EQ(host.ytDlpInstalls, 1);
    EXPECT_EQ(runner.fetches, 0);
    host.installs = true;
    // The same link can be tried again at once, since it was never verified.
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    ASSERT_TRUE(settle(*dialog));
    EXPECT_TRUE(dialog->urlVerified());
}

TEST_F(OpenVideolinkDialogTest, AcceptanceNeedsAWritableFolderAndStoresThePreferences)
{
    auto dialog = makeDialog();
    dialog->verifyURL(QStringLiteral("https://media.example/v"));
    ASSERT_TRUE(settle(*dialog));
    // /dev/null is not a directory, so no folder can be created below it, whatever rights the test
    // runs with.
    dialog->form().m_outputFolderControl->setCurrentText(QStringLiteral("/dev/null/media"));
    QString warning;
    answerModal<QMessageBox>([&warning](QMessageBox* box) {
        warning = box->text();
        box->accept();
    });
    // Refused: the warning appears and the dialog stays open with its choices, so a second
    // accept() can follow.
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(warning,
        QStringLiteral(
            "Files cannot be saved in this folder:\n/dev/null/media\n\nPlease choose a different folder."));

    // Neither new nor sub exists yet; accept() has to create both.
    const QString target = folder() + QStringLiteral("/new/sub");
    dialog->form().m_outputFolderControl->setCurrentText(target);
    MediaFormatComboBox* video = dialog->form().m_videoFormats;
    video->setCurrentIndex(video->findData(QStringLiteral("136")));
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->outputPath(), target + QStringLiteral("/Some Title [abc].mp4"));
    QSettings settings;
    EXPECT_TRUE(settings.value(QStringLiteral("Settings/videoDownloadIncludeVideo")).toBool());
    // The height of format 136. The preference stores the height, not the format number, as
    // numbers may differ between links.
    EXPECT_EQ(settings.value(QStringLiteral("Settings/videoDownloadHeight")).toInt(), 720);
    EXPECT_EQ(OpenVideolinkDialog::recentFolders().value(0), target);
    EXPECT_TRUE(QDir(target).isEmpty()); // the write probe is gone

    // The next dialog starts from the stored video height.
    auto next = makeDialog();
    next->verifyURL(QStringLiteral("https://media.example/v"));
    ASSERT_TRUE(settle(*next));
    EXPECT_EQ(next->form().m_videoFormats->currentData().toString(), QStringLiteral("136"));
}

TEST_F(OpenVideolinkDialogTest, EveryCloseRemembersTheFolderAndKeepsTen)
{
    // Eleven folders plus the one from SetUp() make twelve. The ten newest stay, f10 down to f1,
    // so f0 and the original folder drop out. Closing with reject() is enough to store them.
    for (int i = 0; i < 11; ++i) {
        auto dialog = makeDialog();
        dialog->form().m_outputFolderControl->setCurrentText(folder() + QStringLiteral("/f%1").arg(i));
        dialog->reject();
    }
    const QStringList folders = OpenVideolinkDialog::recentFolders();
    ASSERT_EQ(folders.size(), 10);
    EXPECT_EQ(folders.front(), folder() + QStringLiteral("/f10"));
    EXPECT_EQ(folders.back(), folder() + QStringLiteral("/f1"));
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->form().m_outputFolderControl->currentText(), folder() + QStringLiteral("/f10"));
}

TEST_F(OpenVideolinkDialogTest, SaveAsSetsFolderAndName)
{
    auto dialog = makeDialog();
    QString offered;
    // Stands in for the system's file dialog and notes where it would have opened: the current
    // folder joined with the current name.
    dialog->setFileChooser([&](QWidget*, const QString&, const QString& start, const QString&) {
        offered = start;
        return QStringLiteral("/srv/media/take.mp4");
    });
    dialog->form().m_fileName->setText(QStringLiteral("a.wav"));
    QTest::mouseClick(dialog->form().m_saveAsFileButton, Qt::LeftButton);
    EXPECT_EQ(offered, folder() + QStringLiteral("/a.wav"));
    // The chosen path is split at its last slash into the folder and the name, and outputPath()
    // joins them again.
    EXPECT_EQ(dialog->form().m_fileName->text(), QStringLiteral("take.mp4"));
    EXPECT_EQ(dialog->form().m_outputFolderControl->currentText(), QStringLiteral("/srv/media"));
    EXPECT_EQ(dialog->outputPath(), QStringLiteral("/srv/media/take.mp4"));

    dialog->setFolderChooser(
        [](QWidget*, const QString&, const QString&) { return QStringLiteral("/srv/other"); });
    QTest::mouseClick(dialog->form().m_browseFolderButton, Qt::LeftButton);
    EXPECT_EQ(dialog->form().m_outputFolderControl->currentText(), QStringLiteral("/srv/other"));
}

TEST_F(OpenVideolinkDialogTest, PasteTakesOnlyWebLinks)
{
    // Held for the whole test, because the clipboard is shared with other test processes.
    TestSupport::ClipboardLock clipboard;
    auto dialog = makeDialog();
    ASSERT_TRUE(setClipboard(QStringLiteral("--exec=id")));
    QString error;
    // Prepared before the click, since the message box is modal and has to be answered while the
    // click is handled.
    answerModal<QMessageBox>([&error](QMessageBox* box) {
        error = box->text();
        box->accept();
    });
    QTest::mouseClick(dialog->form().m_pasteButton, Qt::LeftButton);
    EXPECT_EQ(error,
        QStringLiteral("The clipboard does not contain a web link.<br/>Paste the link of a web page with "
                       "audio or video."));
    EXPECT_TRUE(dialog->form().m_videoLink->text().isEmpty());

    ASSERT_TRUE(setClipboard(QStringLiteral("https://media.example/pasted")));
    QTest::mouseClick(dialog->form().m_pasteButton, Qt::LeftButton);
    // The test never calls verifyURL() here, so pasting has to start the check itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->urlVerified(); }, 5000));
    EXPECT_EQ(dialog->url(), QStringLiteral("https://media.example/pasted"));
}

TEST_F(OpenVideolinkDialogTest, TheClipboardIsTakenOnlyWhenAskedAndOnlyAWebLink)
{
    TestSupport::ClipboardLock clipboard;
    // The dialog reads the autoPasteWeblinks option from the current engine, so one has to exist
    // before the dialogs are made.
    AppEngine engine { false, true };
    ASSERT_EQ(AppEngine::current(), &engine);
    engine.createImplementation(nullptr, nullptr);
    const struct {
        bool option;
        const char* clipboard;
        bool taken;
    } cases[] = {
        { false, "https://media.example/clip", false },
        { true, "https://media.example/clip", true },
        { true, "--exec=id https://media.example/clip", false },
        { true, "file:///etc/passwd", false },
    };
    for (const auto& c : cases) {
        engine.getOptions().autoPasteWeblinks = c.option;
        ASSERT_TRUE(setClipboard(QString::fromUtf8(c.clipboard)));
        // The runner's count grows over all cases, so each case looks at the difference.
        const int before = runner.fetches;
        auto dialog = makeDialog();
        // Gives the dialog time to read the clipboard and start a check; without it settle() could
        // return before anything began.
        QTest::qWait(50);
        ASSERT_TRUE(settle(*dialog));
        EXPECT_EQ(dialog->form().m_videoLink->text().isEmpty(), !c.taken) << c.clipboard;
        EXPECT_EQ(runner.fetches - before, c.taken ? 1 : 0) << c.clipboard;
        EXPECT_EQ(dialog->urlVerified(), c.taken);
    }
    engine.shutdown();
}

TEST_F(OpenVideolinkDialogTest, TheFormKeepsItsMinimumWidth)
{
    auto dialog = makeDialog();
    // Asks for far less than the minimum, so the width has to be held by the form itself.
    dialog->resize(100, 100);
    QTest::qWait(20);
    EXPECT_GE(dialog->width(), 800);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open Web Link"));
    EXPECT_TRUE(dialog->form().m_disclaimerCheckbox->text().isEmpty());
}

} // namespace
