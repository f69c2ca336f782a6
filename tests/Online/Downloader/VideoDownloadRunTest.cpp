#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Downloader/DownloaderFixture.h"
#include "Support/FakeTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;
using VDCL = VideoDownloadCommandLine;

const char* const kLink = "https://media.example.com/watch?v=1";

QJsonObject file(const char* formatId, const char* ext, int size)
{
    return QJsonObject { { "format_id", formatId }, { "ext", ext }, { "size", size } };
}

TEST(VideoDownloadOutput, CollectsLinesWithinItsLimit)
{
    QString collected;
    VDCL::appendOutput(collected, "  [download] Destination: a.wav \n\n[download]  45.0% of 1MiB\nplain\n", true);
    EXPECT_EQ(collected, "[download] Destination: a.wav\nplain\n");
    VDCL::appendOutput(collected, "[download] 50.0% of 1MiB\n", false);
    EXPECT_TRUE(collected.endsWith("[download] 50.0% of 1MiB\n"));

    collected.clear();
    const QString block = QString(99, 'a') + "\n";
    for (int i = 0; i < 700; ++i)
        VDCL::appendOutput(collected, block, true);
    EXPECT_EQ(collected.size(), 65536);
    EXPECT_TRUE(collected.endsWith(block));
}

// The completion line's time: the seconds are rounded before the minutes are counted.
TEST(VideoDownloadOutput, ElapsedTimeReadsAsMinutesAndSeconds)
{
    const std::pair<double, const char*> cases[] = { { 0.4, "0m 00s" }, { 1.23, "0m 01s" }, { 59.4, "0m 59s" },
        { 59.6, "1m 00s" }, { 61.0, "1m 01s" }, { 3599.6, "1h 00m 00s" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(VDCL::elapsedText(seconds), QString::fromLatin1(text)) << seconds;
}

class VideoDownloadRunTest : public DownloaderFixture {
protected:
    void SetUp() override
    {
        DownloaderFixture::SetUp();
        if (IsSkipped())
            return;
        output = m_out.filePath("cache/dl-1");
    }
    bool run(const QString& format, RecordingListener* listener = nullptr, const QString& cookies = {})
    {
        return VDCL::runDownloadAttempt(kLink, output, format, cookies, listener, &video, &audio, &kind);
    }
    QString path(const QString& name) const { return m_out.filePath("cache/" + name); }

    QTemporaryDir m_out;
    QString output;
    QString video = "stale";
    QString audio = "stale";
    VDCL::Error kind = VDCL::Unrecognised;
};

TEST_F(VideoDownloadRunTest, ArgumentsFollowTheSelector)
{
    struct Case {
        const char* format;
        const char* cookies;
        QStringList arguments;
    };
    const Case cases[] = {
        { "", "", { "-o", "dl-1.%(ext)s", "-f", "bestaudio" } },
        { "137/bv*,ba", "", { "-o", "dl-1.f%(format_id)s.%(ext)s", "-f", "137/bv*,ba" } },
        { "best", "/private/cookies_firefox.txt", { "-o", "dl-1.%(ext)s", "-f", "best", "--cookies", "/private/cookies_firefox.txt" } },
    };
    downloader->setScript({ QJsonObject { { "files", QJsonArray { file("0", "wav", 10) } } } });
    for (const Case& c : cases) {
        downloader->setScript({ QJsonObject { { "files", QJsonArray { file("0", "wav", 10) } } } });
        ASSERT_TRUE(run(c.format, nullptr, c.cookies)) << log().toStdString();
        EXPECT_EQ(downloader->arguments(0),
            QStringList(c.arguments) << "--no-playlist" << "--playlist-items" << "1" << "--progress" << "--newline" << "--" << kLink);
        EXPECT_EQ(downloader->calls()[0].value("cwd").toString(), QFileInfo(path("")).absolutePath());
    }
}

TEST_F(VideoDownloadRunTest, ReportsRisingWholePercentages)
{
    downloader->setScript({ QJsonObject { { "progress", QJsonArray { "45.0", "45.9", "100", "10.0", "20.5" } },
        { "progressDelay", 0.2 },
        { "stdout", "[download] Destination: dl-1.wav\n" }, { "files", QJsonArray { file("0", "wav", 10) } } } });
    RecordingListener listener;
    ASSERT_TRUE(run("", &listener)) << log().toStdString();
    EXPECT_EQ(listener.texts, (QStringList { "#69" })); // "Downloading video"
    EXPECT_EQ(listener.progress, (QList<double> { 45.0, 20.5 }));
    const QString text = log();
    EXPECT_TRUE(text.contains("  yt-dlp | [download] Destination: dl-1.wav"));
    EXPECT_FALSE(text.contains("yt-dlp | [download] 45.0%"));
    EXPECT_TRUE(text.contains(QRegularExpression("Downloader completed after [0-9.]+ seconds \\(0m 0[0-9]s\\)\\.")))
        << text.toStdString();
}

TEST_F(VideoDownloadRunTest, FindsTheResultingFiles)
{
    struct Case {
        const char* what;
        const char* format;
        QJsonArray files; // written in this order, the last newest
        const char* video;
        const char* audio;
    };
    const Case cases[] = {
        { "one combined file", "", { file("0", "wav", 10) }, "dl-1.wav", "" },
        { "separate streams", "137/bv*,ba", { file("137", "mp4", 500), file("140", "m4a", 100) }, "dl-1.f137.mp4", "dl-1.f140.m4a" },
        { "another video id: the larger file", "299,ba", { file("140", "m4a", 100), file("137", "mp4", 500) },
            "dl-1.f137.mp4", "dl-1.f140.m4a" },
    };
    for (const Case& c : cases) {
        QDir(path("")).removeRecursively();
        downloader->setScript({ QJsonObject { { "files", c.files }, { "fileDelay", 0.05 } } });
        ASSERT_TRUE(run(c.format)) << c.what << log().toStdString();
        EXPECT_EQ(video, path(c.video)) << c.what;
        EXPECT_EQ(audio, *c.audio ? path(c.audio) : QString()) << c.what;
        EXPECT_EQ(kind, VDCL::NoError);
    }
    EXPECT_TRUE(log().contains("Format '299' was not the one downloaded; taking the larger file as the video stream."));
    EXPECT_TRUE(log().contains("Downloaded files: video '" + path("dl-1.f137.mp4") + "', audio '" + path("dl-1.f140.m4a") + "'."));
}

TEST_F(VideoDownloadRunTest, FailuresAreClassified)
{
    downloader->setScript({ QJsonObject { { "stderr", "ERROR: HTTP Error 429: Too Many Requests\n" }, { "exit", 1 } } });
    EXPECT_FALSE(run(""));
    EXPECT_EQ(kind, VDCL::ServerRefused);
    EXPECT_EQ(video, "");
    EXPECT_TRUE(log().contains(QRegularExpression(
        "Downloader failed after [0-9.]+ seconds: exit code 1, temporarily refused by the server \\(QProcess error")));

    // Success with nothing but a partial file left.
    downloader->setScript({ QJsonObject { { "files", QJsonArray { file("0", "wav.part", 10) } } } });
    EXPECT_FALSE(run(""));
    EXPECT_EQ(kind, VDCL::Unrecognised);
    EXPECT_TRUE(log().contains("yt-dlp reported success but no output file was found for 'dl-1'."));

    QFile::remove(m_tools.filePath("yt-dlp_linux"));
    EXPECT_FALSE(run(""));
    EXPECT_EQ(kind, VDCL::Unrecognised);
    EXPECT_TRUE(log().contains("No yt-dlp executable is installed; the download cannot be started."));
}

TEST_F(VideoDownloadRunTest, CancelEndsTheRunAndRemovesItsFiles)
{
    downloader->setScript({ QJsonObject { { "files", QJsonArray { file("137", "mp4", 500), file("140", "m4a.part", 50) } },
        { "progress", QJsonArray { "12.5" } }, { "sleep", 60 } } });
    QFile other(path("other.wav"));
    QDir().mkpath(path(""));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    RecordingListener listener;
    listener.cancelWhen = [](const RecordingListener& l) { return !l.progress.isEmpty(); };
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(run("137,140", &listener));
    EXPECT_EQ(kind, VDCL::Cancelled);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), (QStringList { "other.wav" }));
    EXPECT_EQ(processesMentioning(m_tools.path()), 0);
    EXPECT_TRUE(log().contains("Video download (cancelled): yt-dlp"));
}

} // namespace
