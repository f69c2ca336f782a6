/*
 * Follows a link from the dialog through the download to the opened file, with the runner and the
 * host faked but the dialog, the settings and the file operations real. openWebLink blocks while a
 * window is up, so the tests queue their answers with answerModal first, then make the call and
 * compare what the runner was asked, what lies in the folder and what the host opened. Further
 * tests call the steps for paths, target preparation and placing directly on temporary folders.
 * The machine-wide switch is cached, so the fixture resets it around each test.
 */
#include "Online/WebLink/WebLinkOpener.h"

#include "Online/WebLink/OpenVideolinkDialog.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"
#include "WebLinkFakes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>

#include "Widgets/Combos/MediaFormatComboBox.h"
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace WebLinkTest;

class WebLinkOpenerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Points the machine-wide store at an empty folder, so that a setting of the real machine
        // cannot decide a test and a test can switch links off without touching it.
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::SystemScope, QString::fromStdString(system.path().string()));
        // Comes after the redirection, so that the next read is made from the new folder.
        WebLinkSwitch::resetCache();
        QSettings settings;
        // Clears the whole group, so that nothing stored by an earlier test carries over into the
        // dialog.
        settings.remove(QStringLiteral("Settings"));
        settings.setValue(QStringLiteral("mediaDownloadFolder"), QStringList { folder() });
        OpenVideolinkDialog::confirmedSetting(true, true);
        // Without this link the host's installs would be counted but leave the runner's flags as
        // they were.
        host.runner = &runner;
    }
    void TearDown() override
    {
        // A check still running on the pool may use the runner, which is destroyed with the
        // fixture, so the pool has to be idle first.
        QThreadPool::globalInstance()->waitForDone();
        WebLinkSwitch::resetCache();
    }
    QString folder() const { return QString::fromStdString(dir.path().string()); }

    // Checks the link in the dialog and accepts it, choosing the video format when given.
    void acceptDialog(const QString& video = QString())
    {
        // The format is captured by value because the answer runs from the timer, after
        // acceptDialog has returned.
        answerModal<OpenVideolinkDialog>([video](OpenVideolinkDialog* dialog) {
            dialog->verifyURL(QStringLiteral("https://media.example/watch"));
            // Keeps events flowing while it waits, so that the result of the check can reach the
            // dialog. After five seconds it goes on regardless, and a failed check shows up only
            // in the expectations of the test.
            QTest::qWaitFor([dialog] { return dialog->urlVerified(); }, 5000);
            if (!video.isEmpty()) {
                QComboBox* list = dialog->form().m_videoFormats;
                // Looked up by format id. An id missing from the list gives index -1, which clears
                // the selection.
                list->setCurrentIndex(list->findData(video));
            }
            dialog->accept();
        });
    }

    // Downloads are placed in this folder; the other one holds only the machine-wide settings.
    TestSupport::TempDir dir;
    TestSupport::TempDir system;
    FakeRunner runner;
    FakeHost host;
};

TEST_F(WebLinkOpenerTest, TheDownloadIsPlacedAtTheOutputPathAndOpened)
{
    runner.audioSuffix = QStringLiteral("m4a");
    acceptDialog(QStringLiteral("136"));
    EXPECT_TRUE(WebLinkOpener::openWebLink(nullptr, runner, host));
    // The test picked 136; 140 is the audio part of the canned default 136+140.
    EXPECT_EQ(runner.lastSelector, QStringLiteral("136/bv*,140/ba"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The download first goes to a name of its own in the cache folder and reaches the user's
    // folder only once it is finished.
    EXPECT_TRUE(runner.lastBase.startsWith(cache + QStringLiteral("/weblink-")));
    const QString video = folder() + QStringLiteral("/Some Title [abc].mp4");
    const QString audio = folder() + QStringLiteral("/Some Title [abc].m4a");
    // The runner wrote base.mp4 and base.f140.m4a. Both end up under the title, each with its own
    // suffix and without the format tag.
    EXPECT_EQ(host.opened, (QStringList { video, audio }));
    EXPECT_TRUE(QFile::exists(video));
    EXPECT_TRUE(QFile::exists(audio));
    // The file was moved, not copied, so nothing stays behind in the cache.
    EXPECT_FALSE(QFile::exists(runner.lastBase + QStringLiteral(".mp4")));
}

TEST_F(WebLinkOpenerTest, AnAudioStreamTakesTheBaseNameUnlessItsSuffixIsTheVideos)
{
    // Two webm streams would both become "Some Title [abc].webm", so the audio gets ".audio"
    // before its suffix. The comparison ignores case, yet the suffix is written as it came, hence
    // ".audio.WEBM".
    const struct {
        const char* video;
        const char* audio;
        const char* placedVideo;
        const char* placedAudio;
    } cases[] = {
        { "mp4", "m4a", "Some Title [abc].mp4", "Some Title [abc].m4a" },
        { "webm", "webm", "Some Title [abc].webm", "Some Title [abc].audio.webm" },
        { "webm", "WEBM", "Some Title [abc].webm", "Some Title [abc].audio.WEBM" },
        { "mp4", "webm", "Some Title [abc].mp4", "Some Title [abc].webm" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.video) + " + " + c.audio);
        // Removes the folder itself along with the previous round's files, so each round also
        // relies on the opener making the folder again.
        QDir(folder()).removeRecursively();
        host.opened.clear();
        runner.videoSuffix = QString::fromLatin1(c.video);
        runner.audioSuffix = QString::fromLatin1(c.audio);
        acceptDialog(QStringLiteral("136"));
        EXPECT_TRUE(WebLinkOpener::openWebLink(nullptr, runner, host));
        const QString video = folder() + QLatin1Char('/') + QString::fromLatin1(c.placedVideo);
        const QString audio = folder() + QLatin1Char('/') + QString::fromLatin1(c.placedAudio);
        EXPECT_EQ(host.opened, (QStringList { video, audio }));
        // The fake writes each stream's suffix as its content, so swapped streams would fail here
        // even with the right names.
        EXPECT_EQ(TestSupport::readFile(video.toStdString()), c.video);
        EXPECT_EQ(TestSupport::readFile(audio.toStdString()), c.audio);
    }
}

TEST_F(WebLinkOpenerTest, ATargetThatCannotBeRemovedStopsBeforeTheDownload)
{
    // A folder with something in it, where the file would go.
    QString blocker;
    answerModal<OpenVideolinkDialog>([this, &blocker](OpenVideolinkDialog* dialog) {
        dialog->verifyURL(QStringLiteral("https://media.example/watch"));
        QTest::qWaitFor([dialog] { return dialog->urlVerified(); }, 5000);
        // The name is read from the dialog because the blocking folder must have exactly the name
        // the download would get, and that is known only after the check.
        blocker = folder() + QLatin1Char('/') + dialog->form().m_fileName->text();
        QDir().mkpath(blocker + QStringLiteral("/inside"));
        dialog->accept();
    });
    QString shown;
    // Both answers are armed at once. Each timer reacts only to its own window type, so this one
    // keeps polling until the dialog has closed and the box is up.
    answerModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    // An empty path would mean that the dialog was never answered, and the text compared next
    // would prove nothing.
    ASSERT_FALSE(blocker.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("The file already exists and cannot be removed:\n") + blocker);
    EXPECT_EQ(runner.downloads, 0);
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(WebLinkOpenerTest, AFailedDownloadShowsTheFullTextAndOpensNothing)
{
    runner.downloadErrors = { 3 };
    acceptDialog();
    QString shown;
    // The message box comes after the dialog has closed.
    answerModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    // Taken from the dialog's own function and not repeated here, so the wording can change
    // without touching this test.
    EXPECT_EQ(shown, OpenVideolinkDialog::messageForError(3, false));
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(WebLinkOpenerTest, AFileAtTheTargetStaysUntilAFinishedDownloadReplacesIt)
{
    const QString video = folder() + QStringLiteral("/Some Title [abc].mp4");
    TestSupport::writeFile(video.toStdString(), "old");
    // The first round fails after the target was prepared, so "old" survives only if preparing
    // leaves an existing file alone.
    runner.downloadErrors = { 3 };
    acceptDialog();
    answerModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(TestSupport::readFile(video.toStdString()), "old");

    // The call counter is already at 1 and is not reset; with the list empty, any index reads as 0
    // and the download succeeds.
    runner.downloadErrors.clear();
    acceptDialog();
    EXPECT_TRUE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(TestSupport::readFile(video.toStdString()), "mp4");
}

TEST_F(WebLinkOpenerTest, AScriptChallengeInstallsTheRuntimeAndDownloadsOnceMore)
{
    // The first call reports kind 8 and the second succeeds. In between, the host's install clears
    // jsNeedsCheck, so the two downloads and one install expected below are the whole sequence.
    runner.downloadErrors = { 8, 0 };
    answerModal<OpenVideolinkDialog>([this](OpenVideolinkDialog* dialog) {
        dialog->verifyURL(QStringLiteral("https://media.example/watch"));
        QTest::qWaitFor([dialog] { return dialog->urlVerified(); }, 5000);
        runner.jsNeedsCheck = true; // due only after the check
        dialog->accept();
    });
    EXPECT_TRUE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(runner.downloads, 2);
    EXPECT_EQ(host.jsInstalls, 1);
    // One opening adds the video path and an empty audio path, so 2 entries mean that the host was
    // asked once.
    EXPECT_EQ(host.opened.size(), 2);
}

TEST_F(WebLinkOpenerTest, ACancelledDialogOrASwitchedOffMachineDownloadsNothing)
{
    answerModal<OpenVideolinkDialog>([](OpenVideolinkDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(runner.downloads, 0);

    // Written to the store that SetUp redirected. The first half may already have cached the old
    // value, so the reset below is needed for the new one to be seen.
    QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Wendo Software"),
        QStringLiteral("Tonaspect Video"))
        .setValue(QStringLiteral("EnableWebLinks"), 0);
    WebLinkSwitch::resetCache();
    // No answer is queued here: the switch has to be obeyed before any dialog opens, or the call
    // would block in it.
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(runner.downloads, 0);
}

TEST(WebLinkOpener, PlacedPathsKeepTheStreamsSuffix)
{
    // Only the last part of the stream's name counts as its suffix, so "x.f137.mp4" gives "mp4"
    // and the tag is dropped.
    EXPECT_EQ(WebLinkOpener::placedPath(QStringLiteral("/m/a b.m4a"), QStringLiteral("/c/x.f137.mp4")),
        QStringLiteral("/m/a b.mp4"));
    EXPECT_EQ(WebLinkOpener::placedAudioPath(
                  QStringLiteral("/m/a b.m4a"), QStringLiteral("/c/x.f140.m4a"), QStringLiteral("/m/a b.mp4")),
        QStringLiteral("/m/a b.m4a"));
    // The video ends in "WebM" and the audio in "webm". They differ only in case but still count
    // as the same suffix, so the audio is set apart.
    EXPECT_EQ(WebLinkOpener::placedAudioPath(
                  QStringLiteral("/m/a b.m4a"), QStringLiteral("/c/x.f251.webm"), QStringLiteral("/m/a b.WebM")),
        QStringLiteral("/m/a b.audio.webm"));
}

// The target preparation on real folders; each refusal is told in a box with its own text.
class PrepareTargetFileTest : public testing::Test {
protected:
    // The text of the box shown, empty when none was.
    QString prepare(const QString& path, bool expected)
    {
        QString shown;
        // Owned here, so that no answer outlives the call.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        // Started before the call, because a box blocks inside prepareTargetFile until a tick of
        // this timer accepts it.
        answer.start();
        EXPECT_EQ(WebLinkOpener::prepareTargetFile(nullptr, path), expected);
        return shown;
    }
    QString path(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    TestSupport::TempDir dir;
};

TEST_F(PrepareTargetFileTest, MissingFoldersAreMadeAndAnOldFileIsKept)
{
    EXPECT_EQ(prepare(path("new/deeper/clip.mp4"), true), QString());
    EXPECT_TRUE(QFileInfo(path("new/deeper")).isDir());
    TestSupport::writeFile(dir.file("old.mp4"), "old");
    // Preparing reports success without removing the old file; replacing it is left to placeFile,
    // once there is something to put there.
    EXPECT_EQ(prepare(path("old.mp4"), true), QString());
    EXPECT_EQ(TestSupport::readFile(dir.file("old.mp4")), "old");
}

TEST_F(PrepareTargetFileTest, AFolderThatCannotBeMadeIsRefused)
{
    // A plain file in the middle of the path keeps the folders below it from being made. The
    // message names the folder, not the clip.
    TestSupport::writeFile(dir.file("plain"), "a file, not a folder");
    EXPECT_EQ(prepare(path("plain/sub/clip.mp4"), false),
        QStringLiteral("Failed to create folder:\n") + path("plain/sub"));
}

TEST_F(PrepareTargetFileTest, AnUnwritableFolderIsRefused)
{
    // Root writes to any folder of a disk; only the process folders refuse it.
    QString folder = QStringLiteral("/proc/self");
    if (geteuid() != 0) {
        folder = path("locked");
        ASSERT_TRUE(QDir().mkpath(folder));
        // Mode 0555 allows listing and entering the folder but not creating files in it.
        ASSERT_EQ(chmod(dir.file("locked").c_str(), 0555), 0);
    }
    EXPECT_EQ(prepare(folder + QStringLiteral("/clip.mp4"), false),
        QStringLiteral("Folder is not writable:\n") + folder);
    // Gives write permission back so that the temporary folder can be cleaned up. For root no such
    // folder was made, the call fails and its result is not needed.
    chmod(dir.file("locked").c_str(), 0755);
}

TEST_F(PrepareTargetFileTest, AFileInTheWayThatCannotBeRemovedIsRefused)
{
    // A folder with content cannot be removed the way a file can, which makes it a dependable
    // obstacle, even for root.
    ASSERT_TRUE(QDir().mkpath(path("clip.mp4/inside")));
    EXPECT_EQ(prepare(path("clip.mp4"), false),
        QStringLiteral("The file already exists and cannot be removed:\n") + path("clip.mp4"));
    // The refusal must leave what was in the way untouched.
    EXPECT_TRUE(QFileInfo(path("clip.mp4/inside")).isDir());
}

TEST(WebLinkOpener, PlacingReplacesAnOlderFile)
{
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("new.mp4"), "new");
    TestSupport::writeFile(dir.file("old.mp4"), "old");
    EXPECT_TRUE(WebLinkOpener::placeFile(QString::fromStdString(dir.file("new.mp4").string()),
        QString::fromStdString(dir.file("old.mp4").string())));
    EXPECT_EQ(TestSupport::readFile(dir.file("old.mp4")), "new");
    // A source that does not exist is reported as false.
    EXPECT_FALSE(WebLinkOpener::placeFile(QString::fromStdString(dir.file("gone.mp4").string()),
        QString::fromStdString(dir.file("x.mp4").string())));
}

} // namespace
