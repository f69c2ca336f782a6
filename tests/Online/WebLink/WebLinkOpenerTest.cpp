#include "Online/WebLink/WebLinkOpener.h"

#include "Online/WebLink/OpenVideolinkDialog.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Support/QStringPrinter.h"
#include "TestSupport/TempDir.h"
#include "WebLinkFakes.h"

#include <QComboBox>
#include <QStandardPaths>

#include "Widgets/Combos/MediaFormatComboBox.h"
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using namespace WebLinkTest;

class WebLinkOpenerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::SystemScope, QString::fromStdString(system.path().string()));
        WebLinkSwitch::resetCache();
        QSettings settings;
        settings.remove(QStringLiteral("Settings"));
        settings.setValue(QStringLiteral("mediaDownloadFolder"), QStringList { folder() });
        OpenVideolinkDialog::confirmedSetting(true, true);
        host.runner = &runner;
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        WebLinkSwitch::resetCache();
    }
    QString folder() const { return QString::fromStdString(dir.path().string()); }

    // Checks the link in the dialog and accepts it, choosing the video format when given.
    void acceptDialog(const QString& video = QString())
    {
        answerModal<OpenVideolinkDialog>([video](OpenVideolinkDialog* dialog) {
            dialog->verifyURL(QStringLiteral("https://media.example/watch"));
            QTest::qWaitFor([dialog] { return dialog->urlVerified(); }, 5000);
            if (!video.isEmpty()) {
                QComboBox* list = dialog->form().m_videoFormats;
                list->setCurrentIndex(list->findData(video));
            }
            dialog->accept();
        });
    }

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
    EXPECT_EQ(runner.lastSelector, QStringLiteral("136/bv*,140/ba"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_TRUE(runner.lastBase.startsWith(cache + QStringLiteral("/weblink-")));
    const QString video = folder() + QStringLiteral("/Some Title [abc].mp4");
    const QString audio = folder() + QStringLiteral("/Some Title [abc].audio.m4a");
    EXPECT_EQ(host.opened, (QStringList { video, audio }));
    EXPECT_TRUE(QFile::exists(video));
    EXPECT_TRUE(QFile::exists(audio));
    EXPECT_FALSE(QFile::exists(runner.lastBase + QStringLiteral(".mp4")));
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
    EXPECT_EQ(shown, OpenVideolinkDialog::messageForError(3, false));
    EXPECT_TRUE(host.opened.isEmpty());
}

TEST_F(WebLinkOpenerTest, AScriptChallengeInstallsTheRuntimeAndDownloadsOnceMore)
{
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
    EXPECT_EQ(host.opened.size(), 2);
}

TEST_F(WebLinkOpenerTest, ACancelledDialogOrASwitchedOffMachineDownloadsNothing)
{
    answerModal<OpenVideolinkDialog>([](OpenVideolinkDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(runner.downloads, 0);

    QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Wendo Software"),
        QStringLiteral("Tonaspect Video"))
        .setValue(QStringLiteral("EnableWebLinks"), 0);
    WebLinkSwitch::resetCache();
    EXPECT_FALSE(WebLinkOpener::openWebLink(nullptr, runner, host));
    EXPECT_EQ(runner.downloads, 0);
}

TEST(WebLinkOpener, PlacedPathsKeepTheStreamsSuffix)
{
    EXPECT_EQ(WebLinkOpener::placedPath(QStringLiteral("/m/a b.m4a"), QStringLiteral("/c/x.f137.mp4"), false),
        QStringLiteral("/m/a b.mp4"));
    EXPECT_EQ(WebLinkOpener::placedPath(QStringLiteral("/m/a b.m4a"), QStringLiteral("/c/x.f140.m4a"), true),
        QStringLiteral("/m/a b.audio.m4a"));
}

TEST(WebLinkOpener, PlacingReplacesAnOlderFile)
{
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("new.mp4"), "new");
    TestSupport::writeFile(dir.file("old.mp4"), "old");
    EXPECT_TRUE(WebLinkOpener::placeFile(QString::fromStdString(dir.file("new.mp4").string()),
        QString::fromStdString(dir.file("old.mp4").string())));
    EXPECT_EQ(TestSupport::readFile(dir.file("old.mp4")), "new");
    EXPECT_FALSE(WebLinkOpener::placeFile(QString::fromStdString(dir.file("gone.mp4").string()),
        QString::fromStdString(dir.file("x.mp4").string())));
}

} // namespace
