#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"
#include "Support/FakeTools.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"
#include "Support/OnlineSettings.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;
using VDCL = VideoDownloadCommandLine;

class VideoDownloadCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!SandboxedProcessRunner::sandboxAvailable(&why))
            GTEST_SKIP() << why.toStdString();
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        settings = std::make_unique<OnlineSettings>(server.url(), server.url("/tools/github-info-api.php"), "t");
        server.put("repos/yt-dlp/yt-dlp/releases/latest",
            QJsonDocument(QJsonObject { { "tag_name", "2025.11.12" },
                              { "assets", QJsonArray { QJsonObject { { "name", "yt-dlp_linux" },
                                              { "browser_download_url", server.url("/dl/yt-dlp_linux") } },
                                              QJsonObject { { "name", "yt-dlp_linux_aarch64" },
                                                  { "browser_download_url", server.url("/dl/yt-dlp_linux_aarch64") } } } } })
                .toJson());
        tools = dir.filePath("Downloader");
        ToolInstaller::setToolsFolder(tools);
        VDCL::resetProcessState();
    }
    void TearDown() override
    {
        ToolInstaller::setToolsFolder({});
        VDCL::resetProcessState();
        VDCL::setSelfUpdateLimitMs(300000);
    }

    void install(const QByteArray& version)
    {
        writeFakeDownloader(tools);
        writeText(tools + "/version.txt", version);
    }

    LoopbackHttpsServer server;
    std::unique_ptr<OnlineSettings> settings;
    QTemporaryDir dir;
    QString tools;
};

TEST_F(VideoDownloadCommandLineTest, VerificationAndTheDailyUpdateCheck)
{
    EXPECT_EQ(VDCL::getDownloaderExePath(), tools + "/yt-dlp_linux");
    EXPECT_EQ(VDCL::checkDownloader(), VDCL::InstallNeeded);
    EXPECT_EQ(VDCL::getDownloaderVersion(), "ERROR: could not find yt-dlp exe");

    install("2025.11.12\n");
    EXPECT_EQ(VDCL::getDownloaderVersion(), "2025.11.12");
    EXPECT_EQ(VDCL::checkDownloader(), VDCL::InstallNeeded); // present, but never verified
    ASSERT_TRUE(VDCL::validateDownloadedExe());
    EXPECT_TRUE(VDCL::isCurrentVersionValid());
    EXPECT_EQ(VDCL::checkDownloader(), VDCL::Ready);

    // A day later the check is due; the release was already looked up in
    // this run, so the update runs without a second look-up.
    QSettings().setValue("VideoDownloader/LastUpdateCheck", QDateTime::currentDateTime().addDays(-1));
    EXPECT_TRUE(VDCL::shouldCheckForUpdates());
    EXPECT_EQ(VDCL::checkDownloader(), VDCL::UpdateNeeded);
    EXPECT_EQ(server.requests().count("GET /repos/yt-dlp/yt-dlp/releases/latest"), 1);

    // Touched by anything but the program: no longer known good.
    install("2025.11.12 \n");
    EXPECT_EQ(VDCL::checkDownloader(), VDCL::InstallNeeded);
}

TEST_F(VideoDownloadCommandLineTest, FirstDailyCheckLooksUpOnceAndComparesVersions)
{
    install("2025.10.22\n");
    const QFileInfo file(VDCL::getDownloaderExePath());
    VDCL::saveUpdateCheckInfo(file.size(), file.lastModified());
    QSettings().remove("VideoDownloader/LastUpdateCheck");
    EXPECT_TRUE(VDCL::needToUpdateDownloader()); // 2025.11.12 is newer
    EXPECT_FALSE(VDCL::needToUpdateDownloader()); // not due again today
    EXPECT_EQ(server.requests().count("GET /repos/yt-dlp/yt-dlp/releases/latest"), 1);
    EXPECT_FALSE(VDCL::validateDownloadedExe());
}

TEST_F(VideoDownloadCommandLineTest, RuntimeArgumentsDependOnTheInstalledVersion)
{
    install("2025.11.12\n");
    {
        LogCapture log;
        EXPECT_TRUE(VDCL::commonArguments().isEmpty());
        EXPECT_TRUE(log.text().contains("No JavaScript runtime is installed; yt-dlp will run without one"));
    }
    writeFakeRuntime(tools);
    EXPECT_EQ(VDCL::commonArguments(), (QStringList { "--js-runtimes", "deno:" + tools + "/deno" }));

    install("2025.10.22\n");
    VDCL::saveUpdateCheckInfo(1, QDateTime::currentDateTime()); // forgets the parsed version
    LogCapture log;
    EXPECT_TRUE(VDCL::commonArguments().isEmpty());
    EXPECT_TRUE(log.text().contains("The installed yt-dlp predates --js-runtimes; the JavaScript runtime will not be used."));
}

TEST_F(VideoDownloadCommandLineTest, SelfUpdateIsBoundedAndRemembersTheNewFile)
{
    install("2025.11.12\n");
    QString error;
    ASSERT_TRUE(VDCL::runSelfUpdate(&error)) << error.toStdString();
    EXPECT_EQ(QSettings().value("VideoDownloader/LastKnownFileSize").toLongLong(), QFileInfo(VDCL::getDownloaderExePath()).size());

    writeText(tools + "/update-hangs", "");
    VDCL::setSelfUpdateLimitMs(1500);
    QElapsedTimer clock;
    clock.start();
    LogCapture log;
    EXPECT_FALSE(VDCL::runSelfUpdate(&error));
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(error, "The yt-dlp self-update did not finish within 2 seconds and was stopped.");
    EXPECT_TRUE(log.text().contains("The yt-dlp self-update did not finish within 2 seconds and was stopped."));
    QElapsedTimer settle;
    settle.start();
    while (processesMentioning(tools) > 0 && settle.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_EQ(processesMentioning(tools), 0);
}

TEST_F(VideoDownloadCommandLineTest, RealDownloaderRunsInTheSandbox)
{
    if (!QFileInfo::exists("/usr/bin/yt-dlp"))
        GTEST_SKIP() << "Debian's yt-dlp is not installed";
    QDir().mkpath(tools);
    ASSERT_TRUE(QFile::copy("/usr/bin/yt-dlp", tools + "/yt-dlp_linux"));
    const QString version = VDCL::getDownloaderVersion();
    EXPECT_FALSE(ToolInstaller::parseVersion(version).isNull()) << version.toStdString();
    writeFakeRuntime(tools);
    LogCapture log;
    EXPECT_TRUE(VDCL::commonArguments().isEmpty()); // Debian's release predates --js-runtimes
    EXPECT_TRUE(log.text().contains("The installed yt-dlp predates --js-runtimes"));
}

TEST(VideoDownloadClassification, OutputTextsMapToKinds)
{
    struct Case {
        const char* output;
        int kind;
    };
    const Case cases[] = {
        { "", VDCL::Unrecognised },
        { "ERROR: HTTP Error 503: Service Unavailable", VDCL::ServerRefused },
        { "ERROR: Sign in to confirm you're not a bot\nHTTP Error 403", VDCL::AuthenticationRequired },
        { "HTTP Error 403: Forbidden\nVideo unavailable", VDCL::ServerRefused },
        { "Video unavailable. This video is private", VDCL::VideoUnavailable },
        { "Requested format is not available\nVideo unavailable", VDCL::FormatUnavailable },
        { "ERROR: Unsupported URL: https://x", VDCL::UnsupportedUrl },
        { "'abc' is not a valid URL", VDCL::UnsupportedUrl },
        { "The uploader has not made this video available in your country", VDCL::GeoBlocked },
        { "n challenge solving failed", VDCL::JsRuntimeRequired },
        { "Unable to download webpage: <urlopen error timed out>", VDCL::NetworkUnavailable },
        { "Read timed out.", VDCL::NetworkUnavailable },
        { "something odd happened", VDCL::Unrecognised },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VDCL::classifyError(c.output), c.kind) << c.output;
    EXPECT_TRUE(VDCL::isAuthenticationError("Use --cookies-from-browser or --cookies"));
    EXPECT_STREQ(VDCL::errorKindName(0), "no error");
    EXPECT_STREQ(VDCL::errorKindName(11), "timed out");
    EXPECT_STREQ(VDCL::errorKindName(12), "unrecognised error");
    EXPECT_STREQ(VDCL::errorKindName(99), "unrecognised error");
    EXPECT_STREQ(VDCL::errorKindName(-1), "unrecognised error");
}

TEST(VideoDownloadLogging, OutputIsLoggedLineByLine)
{
    LogCapture log;
    VDCL::logOutput("The video info fetch", "a\n\nb\n", 2);
    VDCL::logOutput("The download", "", 3);
    const QString text = log.text();
    EXPECT_TRUE(text.contains("(Warning) The video info fetch: yt-dlp output follows (2 lines):")) << text.toStdString();
    EXPECT_TRUE(text.contains("  yt-dlp | a\n"));
    EXPECT_TRUE(text.contains("  yt-dlp | b\n"));
    EXPECT_TRUE(text.contains("The download: yt-dlp produced no output."));
}

} // namespace
