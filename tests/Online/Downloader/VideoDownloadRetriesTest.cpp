#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Downloader/DownloaderFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;
using VDCL = VideoDownloadCommandLine;

const char* const kLink = "https://media.example.com/watch?v=1";

const QJsonObject kSignIn { { "stderr", "ERROR: Sign in to confirm you're not a bot\n" }, { "exit", 1 } };
const QJsonObject kRefused { { "stderr", "ERROR: HTTP Error 403: Forbidden\n" }, { "exit", 1 },
    { "files", QJsonArray { QJsonObject { { "format_id", "0" }, { "ext", "wav.part" } } } } };
const QJsonObject kDone { { "files", QJsonArray { QJsonObject { { "format_id", "0" }, { "ext", "wav" } } } } };

class VideoDownloadRetriesTest : public DownloaderFixture {
protected:
    void SetUp() override
    {
        DownloaderFixture::SetUp();
        if (IsSkipped())
            return;
        output = m_out.filePath("dl-7");
    }
    bool download(int options = 0, RecordingListener* listener = nullptr)
    {
        return VDCL::downloadVideo(kLink, output, "", listener, &video, &audio, &kind, options);
    }
    bool usedCookies(int call) const { return downloader->arguments(call).contains("--cookies"); }
    // No cookie file or private folder is left beside the downloads.
    void expectNoCookiesLeft() const
    {
        const QStringList left = QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : left)
            EXPECT_TRUE(name.startsWith("dl-7.")) << name.toStdString();
    }

    QTemporaryDir m_out;
    QString output;
    QString video;
    QString audio;
    VDCL::Error kind = VDCL::Unrecognised;
};

TEST_F(VideoDownloadRetriesTest, SuccessAtOnceNeedsNothingElse)
{
    firefoxCookieFor(".example.com");
    downloader->setScript({ kDone });
    ASSERT_TRUE(download()) << log().toStdString();
    EXPECT_EQ(kind, VDCL::NoError);
    EXPECT_EQ(video, m_out.filePath("dl-7.wav"));
    EXPECT_EQ(downloader->calls().size(), 1);
    EXPECT_FALSE(log().contains("retrying"));
}

TEST_F(VideoDownloadRetriesTest, SignInTriesEveryBrowserWithCookies)
{
    firefoxCookieFor(".example.com");
    safariCookieFor(".example.com");
    downloader->setScript({ kSignIn });
    EXPECT_FALSE(download());
    EXPECT_EQ(kind, VDCL::AuthenticationRequired);
    const QList<QJsonObject> calls = downloader->calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_FALSE(usedCookies(0));
    EXPECT_TRUE(calls[1].value("cookies").toString().contains("sf-safari"));
    EXPECT_TRUE(calls[2].value("cookies").toString().contains("ff-session"));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(calls[i].value("cookieMode").toInt(), 0600);
        EXPECT_EQ(calls[i].value("cookieFolderMode").toInt(), 0700);
    }
    expectNoCookiesLeft();
    EXPECT_TRUE(log().contains("Authentication required; retrying download with Safari cookies."));
    EXPECT_TRUE(log().contains("Authentication required; retrying download with Firefox cookies."));
    EXPECT_FALSE(log().contains("Attempt 1 of 3"));
}

TEST_F(VideoDownloadRetriesTest, CookiesThatWorkEndTheRetries)
{
    firefoxCookieFor(".example.com");
    downloader->setScript({ kSignIn, kDone });
    ASSERT_TRUE(download()) << log().toStdString();
    EXPECT_EQ(video, m_out.filePath("dl-7.wav"));
    EXPECT_EQ(downloader->calls().size(), 2);
    expectNoCookiesLeft();
}

TEST_F(VideoDownloadRetriesTest, RefusalsWaitLongerEachTimeThenTryCookies)
{
    firefoxCookieFor(".example.com");
    downloader->setScript({ kRefused });
    RecordingListener listener;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(download(0, &listener));
    EXPECT_GE(clock.elapsed(), 300); // 1 and 2 wait units of 100 ms
    EXPECT_EQ(kind, VDCL::ServerRefused);
    const QList<QJsonObject> calls = downloader->calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_FALSE(usedCookies(2));
    EXPECT_TRUE(usedCookies(3));
    // Each retry starts without the partial file of the one before.
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(calls[i].value("listing").toArray().contains("dl-7.wav.part")) << i;
    const QString text = log();
    EXPECT_TRUE(text.contains("Attempt 1 of 3 was refused by the server; retrying in 0.1 seconds with freshly extracted URLs."));
    EXPECT_TRUE(text.contains("Attempt 2 of 3 was refused by the server; retrying in 0.2 seconds"));
    EXPECT_TRUE(text.contains("Discarding incomplete 'dl-7.wav.part' so the retry starts it afresh."));
    EXPECT_TRUE(text.contains("The server refused every anonymous attempt; retrying download with Firefox cookies."));
    EXPECT_TRUE(text.contains("The server refused the download on all 3 attempts; giving up."));
    EXPECT_TRUE(listener.texts.contains("The website refused the request - trying again… %"));
    expectNoCookiesLeft();
}

TEST_F(VideoDownloadRetriesTest, ARefusalWithCookiesStartsTheNextAttemptAnonymously)
{
    firefoxCookieFor(".example.com");
    downloader->setScript({ kSignIn, kRefused, kDone });
    ASSERT_TRUE(download()) << log().toStdString();
    ASSERT_EQ(downloader->calls().size(), 3);
    EXPECT_TRUE(usedCookies(1));
    EXPECT_FALSE(usedCookies(2));
}

TEST_F(VideoDownloadRetriesTest, OtherKindsEndAtOnce)
{
    firefoxCookieFor(".example.com");
    struct Case {
        const char* stderrText;
        VDCL::Error kind;
    };
    const Case cases[] = {
        { "ERROR: Unable to download webpage: <urlopen error [Errno -2] Name or service not known>\n", VDCL::NetworkUnavailable },
        { "ERROR: The uploader has not made this video available in your country\n", VDCL::GeoBlocked },
        { "ERROR: something odd\n", VDCL::Unrecognised },
    };
    for (const Case& c : cases) {
        downloader->setScript({ QJsonObject { { "stderr", c.stderrText }, { "exit", 1 } } });
        EXPECT_FALSE(download());
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(downloader->calls().size(), 1);
    }
}

TEST_F(VideoDownloadRetriesTest, CancelDuringAWaitEndsAtOnce)
{
    VDCL::setRetryWaitUnitMs(20000);
    downloader->setScript({ kRefused });
    RecordingListener listener;
    listener.cancelWhen = [](const RecordingListener& l) { return l.texts.size() >= 2; };
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(download(0, &listener));
    EXPECT_EQ(kind, VDCL::Cancelled);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(downloader->calls().size(), 1);
}

TEST_F(VideoDownloadRetriesTest, CookiesFirstWithoutCookies)
{
    downloader->setScript({ kDone });
    EXPECT_FALSE(download(VDCL::CookiesFirst));
    EXPECT_EQ(kind, VDCL::AuthenticationRequired);
    EXPECT_TRUE(downloader->calls().isEmpty());
    EXPECT_TRUE(log().contains("Cookies were required for this download, but no readable browser had any."));

    EXPECT_FALSE(download(VDCL::RequireJsRuntime));
    EXPECT_EQ(kind, VDCL::JsRuntimeRequired);
    EXPECT_FALSE(VDCL::downloadVideo("--exec=id", output, "", nullptr, &video, &audio, &kind, 0));
    EXPECT_EQ(kind, VDCL::UnsupportedUrl);
    EXPECT_TRUE(downloader->calls().isEmpty());
}

} // namespace
