#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Downloader/DownloaderFixture.h"
#include "Downloader/LoopbackMediaServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;
using VDCL = VideoDownloadCommandLine;

// Debian's yt-dlp (its generic extractor) on a loopback server, in the sandbox.
class RealDownloaderTest : public DownloaderFixture {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists("/usr/bin/yt-dlp"))
            GTEST_SKIP() << "Debian's yt-dlp is not installed";
        DownloaderFixture::SetUp();
        if (IsSkipped())
            return;
        if (!server.isRunning())
            GTEST_SKIP() << "the loopback server did not start";
        const QString exe = VDCL::getDownloaderExePath();
        QFile::remove(exe);
        ASSERT_TRUE(QFile::copy("/usr/bin/yt-dlp", exe));
        server.put("tone.wav", wav);
    }

    LoopbackMediaServer server;
    const QByteArray wav = toneWav(16000);
};

TEST_F(RealDownloaderTest, FetchesTheInfoOfALoopbackLink)
{
    QString title;
    QString fileName;
    QString description;
    double duration = -1;
    QJsonArray formats;
    QString formatId;
    int kind = -1;
    ASSERT_TRUE(VDCL::getVideoInfo(server.url("/open/tone.wav"), &title, &fileName, &description, &duration, &formats,
        &formatId, &kind, 0))
        << log().toStdString();
    EXPECT_EQ(title, "tone");
    ASSERT_FALSE(formats.isEmpty());
    EXPECT_EQ(formats[0].toObject().value("ext").toString(), "wav");
    EXPECT_EQ(formatId, "wav");
}

TEST_F(RealDownloaderTest, RefusedDownloadsSucceedWithTheBrowsersCookies)
{
    firefoxCookieFor("127.0.0.1", "session", "ok");

    QTemporaryDir out;
    QString video;
    QString audio;
    VDCL::Error kind = VDCL::Unrecognised;
    RecordingListener listener;
    ASSERT_TRUE(VDCL::downloadVideo(server.url("/private/tone.wav"), out.filePath("dl"), "", &listener, &video, &audio,
        &kind, 0))
        << log().toStdString();
    EXPECT_EQ(kind, VDCL::NoError);
    EXPECT_EQ(video, out.filePath("dl.wav"));
    EXPECT_EQ(audio, "");
    QFile result(video);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), wav);

    const QStringList requests = server.requests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.first(), "GET /private/tone.wav Cookie=");
    EXPECT_EQ(requests.last(), "GET /private/tone.wav Cookie=session=ok");
    EXPECT_TRUE(log().contains("The server refused every anonymous attempt; retrying download with Firefox cookies."));
    // Nothing but the download is left in the folder.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList { "dl.wav" }));
}

} // namespace
