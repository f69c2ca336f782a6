#include "Online/Downloader/VideoDownloadCommandLine.h"

#include "Downloader/DownloaderFixture.h"
#include "Support/LogCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace OnlineTest;
using VDCL = VideoDownloadCommandLine;

const char* const kLink = "https://media.example.com/watch?v=1";

QByteArray infoJson(const QJsonObject& extra = {}, QJsonDocument::JsonFormat format = QJsonDocument::Compact)
{
    QJsonObject object { { "title", "A tone" }, { "_filename", "A tone [1].wav" }, { "description", "Sung" },
        { "duration", 65.5 }, { "format_id", "251" },
        { "formats", QJsonArray { QJsonObject { { "format_id", "251" } }, QJsonObject { { "format_id", "137" } } } } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(format);
}

TEST(VideoInfoParsing, AcceptsOneObjectAndRefusesPlaylists)
{
    struct Case {
        const char* what;
        QByteArray output;
        int kind; // 0: accepted
    };
    const Case cases[] = {
        { "one object over several lines", infoJson({}, QJsonDocument::Indented), 0 },
        { "a line of text before the object", "WARNING: something\n" + infoJson() + "\n", 0 },
        { "two objects", infoJson() + "\n" + infoJson() + "\n", VDCL::PlaylistLink },
        { "playlist_id null", infoJson({ { "playlist_id", QJsonValue::Null } }), 0 },
        { "playlist_id set", infoJson({ { "playlist_id", "PL1" } }), VDCL::PlaylistLink },
        { "playlist set", infoJson({ { "playlist", "Songs" } }), VDCL::PlaylistLink },
        { "n_entries set", infoJson({ { "n_entries", 3 } }), VDCL::PlaylistLink },
        { "no JSON", "not json at all\n", VDCL::Unrecognised },
        { "an array", "[1, 2]", VDCL::Unrecognised },
    };
    for (const Case& c : cases) {
        LogCapture log;
        VDCL::VideoInfo info;
        int kind = -1;
        EXPECT_EQ(VDCL::parseVideoInfo(c.output, &info, &kind), c.kind == 0) << c.what;
        if (c.kind != 0)
            EXPECT_EQ(kind, c.kind) << c.what;
    }

    LogCapture log;
    VDCL::VideoInfo info;
    int kind = 0;
    ASSERT_TRUE(VDCL::parseVideoInfo(infoJson(), &info, &kind));
    EXPECT_EQ(info.title, "A tone");
    EXPECT_EQ(info.fileName, "A tone [1].wav");
    EXPECT_EQ(info.description, "Sung");
    EXPECT_DOUBLE_EQ(info.duration, 65.5);
    EXPECT_EQ(info.formatId, "251");
    EXPECT_EQ(info.formats.size(), 2);
    ASSERT_TRUE(VDCL::parseVideoInfo(R"({"title": 5, "duration": "long"})", &info, &kind));
    EXPECT_EQ(info.title, "");
    EXPECT_EQ(info.duration, 0.0);
    EXPECT_TRUE(info.formats.isEmpty());

    EXPECT_FALSE(VDCL::parseVideoInfo(infoJson({ { "playlist", "Songs" } }), &info, &kind));
    EXPECT_TRUE(log.text().contains("This link is a playlist or channel ('Songs'), not a single video."));
}

TEST(VideoInfoParsing, OnlyWebLinksWithAHostAreAccepted)
{
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        { "https://example.com/watch?v=1", true },
        { "http://127.0.0.1:8000/tone.wav", true },
        { "HTTPS://Example.com/x", true },
        { "--exec=touch /tmp/owned", false },
        { "-o/etc/passwd", false },
        { "ftp://example.com/a", false },
        { "file:///etc/passwd", false },
        { "https:///no-host", false },
        { "javascript:alert(1)", false },
        { "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VDCL::isAcceptableLink(c.url), c.accepted) << c.url;
}

class VideoInfoFetchTest : public DownloaderFixture { };

bool fetch(const QString& url, QString* title, QString* formatId, int* kind, int options = 0)
{
    QString fileName;
    QString description;
    double duration = -1;
    QJsonArray formats;
    return VDCL::getVideoInfo(url, title, &fileName, &description, &duration, &formats, formatId, kind, options);
}

TEST_F(VideoInfoFetchTest, AnonymousFetchPassesTheLinkAfterTheOptions)
{
    downloader->setScript({ QJsonObject { { "stdout", QString::fromUtf8(infoJson()) }, { "stderr", "  \n\n" } } });
    QString title;
    QString fileName;
    QString description;
    double duration = 0;
    QJsonArray formats;
    QString formatId = "stale";
    int kind = -1;
    ASSERT_TRUE(VDCL::getVideoInfo(kLink, &title, &fileName, &description, &duration, &formats, &formatId, &kind, 0))
        << log().toStdString();
    EXPECT_EQ(kind, VDCL::NoError);
    EXPECT_EQ(title, "A tone");
    EXPECT_EQ(fileName, "A tone [1].wav");
    EXPECT_DOUBLE_EQ(duration, 65.5);
    EXPECT_EQ(formats.size(), 2);
    EXPECT_EQ(formatId, "251");
    EXPECT_EQ(downloader->arguments(0), (QStringList { "-j", "--no-playlist", "--playlist-items", "1", "--", kLink }));
    EXPECT_FALSE(log().contains("yt-dlp output follows")); // blank standard error logs nothing
}

TEST_F(VideoInfoFetchTest, ALinkThatLooksLikeAnOptionNeverReachesTheDownloader)
{
    downloader->setScript({ QJsonObject { { "stdout", QString::fromUtf8(infoJson()) } } });
    for (const char* url : { "--exec=touch /tmp/owned", "-ohttps://example.com/x", "file:///etc/passwd" }) {
        QString title;
        QString formatId;
        int kind = -1;
        EXPECT_FALSE(fetch(url, &title, &formatId, &kind)) << url;
        EXPECT_EQ(kind, VDCL::UnsupportedUrl) << url;
    }
    EXPECT_TRUE(downloader->calls().isEmpty());
}

TEST_F(VideoInfoFetchTest, SignInRetriesWithEachBrowsersCookies)
{
    firefoxCookieFor(".example.com");
    safariCookieFor("media.example.com"); // the fresher store: tried first
    const QJsonObject signIn { { "stderr", "ERROR: Sign in to confirm you're not a bot\n" }, { "exit", 1 } };
    downloader->setScript({ signIn, signIn, QJsonObject { { "stdout", QString::fromUtf8(infoJson()) } } });
    QString title;
    QString formatId;
    int kind = -1;
    ASSERT_TRUE(fetch(kLink, &title, &formatId, &kind)) << log().toStdString();
    EXPECT_EQ(title, "A tone");

    const QList<QJsonObject> calls = downloader->calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_FALSE(calls[0].contains("cookies"));
    EXPECT_TRUE(calls[1].value("cookies").toString().contains("media.example.com\tFALSE\t/\tFALSE\t0\tsafari\tsf-safari"));
    EXPECT_TRUE(calls[2].value("cookies").toString().contains(".example.com\tTRUE\t/\tFALSE\t0\tsession\tff-session"));
    for (int i = 1; i < 3; ++i) {
        const QStringList args = downloader->arguments(i);
        const QString cookieFile = args.value(args.indexOf("--cookies") + 1);
        EXPECT_EQ(args.mid(args.size() - 2), (QStringList { "--", kLink }));
        // The downloader works in the cookie file's private folder, which is gone afterwards.
        EXPECT_EQ(calls[i].value("cwd").toString(), QFileInfo(cookieFile).absolutePath());
        EXPECT_EQ(calls[i].value("cookieMode").toInt(), 0600);
        EXPECT_EQ(calls[i].value("cookieFolderMode").toInt(), 0700);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(cookieFile).absolutePath()));
    }
    const QString text = log();
    EXPECT_LT(text.indexOf("retrying info fetch with Safari cookies."), text.indexOf("retrying info fetch with Firefox cookies."));
    EXPECT_TRUE(text.contains("Authentication required; retrying info fetch with Safari cookies."));
}

TEST_F(VideoInfoFetchTest, OtherFailuresMakeNoCookieAttempt)
{
    firefoxCookieFor(".example.com");
    struct Case {
        QJsonObject step;
        int kind;
    };
    const Case cases[] = {
        { QJsonObject { { "stderr", "ERROR: HTTP Error 403: Forbidden\n" }, { "exit", 1 } }, VDCL::ServerRefused },
        // Exit 0 without output is a failure, classified from the standard error.
        { QJsonObject { { "stderr", "ERROR: Video unavailable\n" } }, VDCL::VideoUnavailable },
        { QJsonObject { { "stdout", QString::fromUtf8(infoJson() + "\n" + infoJson()) } }, VDCL::PlaylistLink },
    };
    for (const Case& c : cases) {
        downloader->setScript({ c.step });
        QString title = "kept";
        QString formatId;
        int kind = -1;
        EXPECT_FALSE(fetch(kLink, &title, &formatId, &kind));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(title, "kept");
        EXPECT_EQ(downloader->calls().size(), 1);
    }
    EXPECT_TRUE(log().contains("yt-dlp info retrieval failed with exit code 1 (temporarily refused by the server)."));
}

TEST_F(VideoInfoFetchTest, CookiesFirstAndARequiredRuntime)
{
    downloader->setScript({ QJsonObject { { "stdout", QString::fromUtf8(infoJson()) } } });
    QString title;
    QString formatId;
    int kind = -1;
    EXPECT_FALSE(fetch(kLink, &title, &formatId, &kind, VDCL::CookiesFirst));
    EXPECT_EQ(kind, VDCL::AuthenticationRequired);
    EXPECT_TRUE(log().contains("Cookies were required for this request, but no readable browser had any."));

    EXPECT_FALSE(fetch(kLink, &title, &formatId, &kind, VDCL::RequireJsRuntime));
    EXPECT_EQ(kind, VDCL::JsRuntimeRequired);
    EXPECT_TRUE(downloader->calls().isEmpty());

    firefoxCookieFor("example.com");
    ASSERT_TRUE(fetch(kLink, &title, &formatId, &kind, VDCL::CookiesFirst));
    ASSERT_EQ(downloader->calls().size(), 1);
    EXPECT_TRUE(downloader->calls()[0].contains("cookies"));
}

TEST_F(VideoInfoFetchTest, AnAuthenticationFailureWithoutCookiesStaysAuthentication)
{
    downloader->setScript({ QJsonObject { { "stderr", "ERROR: use --cookies for the authentication\n" }, { "exit", 1 } } });
    QString title;
    QString formatId;
    int kind = -1;
    EXPECT_FALSE(fetch(kLink, &title, &formatId, &kind));
    EXPECT_EQ(kind, VDCL::AuthenticationRequired);
    EXPECT_EQ(downloader->calls().size(), 1);
}

} // namespace
