/*
 * Runs the release installer against a local HTTPS server and checks that the program on disk is
 * replaced only when the published SHA-256 matches it. Each case names a download path and a
 * checksum. SetUp serves the new program and writes an old one at the target, then the test body
 * publishes the checksum, installs, and compares the outcome, file content, permissions and folder
 * listing.
 */
#include "Online/WebLink/WebLinkToolInstall.h"

#include "Online/WebLink/WebLinkServices.h"
#include "Support/LoopbackHttpsServer.h"
#include "Support/QStringPrinter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using OnlineTest::LoopbackHttpsServer;
using WebLinkToolInstall::Outcome;

const QByteArray kProgram = "#!/bin/sh\necho tool\n";

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

struct ReleaseCase {
    const char* name;
    const char* downloadPath; // on the server
    const char* checksum; // "!" the right digest, "" none published
    Outcome outcome;
};

class WebLinkToolInstallTest : public testing::TestWithParam<ReleaseCase> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is then not run, so a machine where the
        // server cannot start reports a skip and not a failure.
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        WebLinkServices::install();
        server.put(QStringLiteral("dl/yt-dlp_linux"), kProgram);
        target = dir.filePath(QStringLiteral("Downloader/yt-dlp_linux"));
        QDir().mkpath(dir.filePath(QStringLiteral("Downloader")));
        // The QFile closes and flushes when SetUp returns, so the old content is on disk before
        // the install starts.
        QFile old(target);
        old.open(QIODevice::WriteOnly);
        old.write("old tool");
    }
    LoopbackHttpsServer server;
    QTemporaryDir dir;
    QString target;
};

TEST_P(WebLinkToolInstallTest, OnlyAVerifiedReleaseIsInstalled)
{
    const ReleaseCase& c = GetParam();
    ToolInstaller::ToolRelease release;
    release.downloadUrl = server.url(QString::fromUtf8(c.downloadPath));
    // With an empty checksum nothing is put under the checksum path, yet checksumUrl is still set
    // below, so the installer asks for a file that is not there.
    if (*c.checksum) {
        const QString digest = QString::fromUtf8(c.checksum) == QStringLiteral("!")
            ? sha256(kProgram)
            : QString::fromUtf8(c.checksum);
        server.put(QStringLiteral("dl/yt-dlp_linux.sha256sum"), digest.toUtf8() + "  yt-dlp_linux\n");
    }
    release.checksumUrl = server.url(QStringLiteral("/dl/yt-dlp_linux.sha256sum"));
    QString error;
    EXPECT_EQ(WebLinkToolInstall::installRelease(
                  nullptr, ToolInstaller::ytDlpTool(), release, target, QStringLiteral("Updating…"), &error),
        c.outcome)
        << error.toStdString();
    QFile installed(target);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    // A refused release leaves the installed program as it was.
    EXPECT_EQ(installed.readAll(), c.outcome == Outcome::Installed ? kProgram : QByteArray("old tool"));
    // Mode 0755 is rwxr-xr-x. The old file was created without execute bits, so the installer has
    // to set them.
    if (c.outcome == Outcome::Installed)
        EXPECT_EQ(std::filesystem::status(target.toStdString()).permissions(), std::filesystem::perms(0755));
    else
        EXPECT_FALSE(error.isEmpty());
    // Nothing unverified stays beside the target.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Downloader"))).entryList(QDir::Files),
        QStringList { "yt-dlp_linux" });
}

// The missing download still has a right digest published, so its failure can only come from the
// download step.
INSTANTIATE_TEST_SUITE_P(Releases, WebLinkToolInstallTest,
    testing::Values(ReleaseCase { "verified", "/dl/yt-dlp_linux", "!", Outcome::Installed },
        ReleaseCase { "wrongDigest", "/dl/yt-dlp_linux",
            "0000000000000000000000000000000000000000000000000000000000000000", Outcome::InstallFailed },
        ReleaseCase { "noChecksum", "/dl/yt-dlp_linux", "", Outcome::InstallFailed },
        ReleaseCase { "missingDownload", "/dl/none", "!", Outcome::DownloadFailed }),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

} // namespace
