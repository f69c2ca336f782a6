#include "Online/Http/MultipartUpload.h"
#include "Online/Http/MultipartSignature.h"

#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using OnlineTest::LoopbackHttpsServer;

struct Part {
    QByteArray name;
    QByteArray fileName; // empty for a text field
    QByteArray contentType;
    QByteArray body;
};

// Splits a multipart/form-data body the way a receiving server does.
QList<Part> parseMultipart(const LoopbackHttpsServer::Post& post)
{
    QList<Part> parts;
    const QRegularExpressionMatch m
        = QRegularExpression("boundary=\"?([^\";]+)").match(QString::fromLatin1(post.contentType));
    if (!m.hasMatch())
        return parts;
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    qsizetype at = post.body.indexOf(delimiter);
    while (at >= 0) {
        const qsizetype start = at + delimiter.size();
        if (post.body.mid(start, 2) == "--")
            break;
        const qsizetype next = post.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = post.body.mid(start + 2, next - start - 2);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        Part part;
        part.body = chunk.mid(split + 4);
        for (const QByteArray& line : chunk.left(split).split('\n')) {
            const QByteArray header = line.trimmed();
            if (header.toLower().startsWith("content-type:"))
                part.contentType = header.mid(13).trimmed();
            if (header.toLower().startsWith("content-disposition:")) {
                const QString text = QString::fromUtf8(header);
                const QRegularExpressionMatch name
                    = QRegularExpression(" name=\"((?:[^\"\\\\]|\\\\.)*)\"").match(text);
                const QRegularExpressionMatch file
                    = QRegularExpression("filename=\"((?:[^\"\\\\]|\\\\.)*)\"").match(text);
                part.name = name.captured(1).toUtf8();
                part.fileName = file.captured(1).toUtf8();
            }
        }
        parts.append(part);
        at = next + 2;
    }
    return parts;
}

const Part* findPart(const QList<Part>& parts, const QByteArray& name)
{
    for (const Part& part : parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

class MultipartUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        server.put("reply.json", R"({"result":1,"supportId":7})");
        server.put("page.html", "<html><body>Internal error</body></html>");
    }

    QString writeFile(const QString& name, const QByteArray& contents)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }

    LoopbackHttpsServer server;
    QTemporaryDir files;
};

TEST(MultipartQuoting, CurlStringsAndConfigValues)
{
    struct Case {
        const char* text;
        const char* curlString;
        const char* configValue;
    };
    const Case cases[] = {
        { "", "\"\"", "\"\"" },
        { "plain", "\"plain\"", "\"plain\"" },
        { "a\"b", "\"a\\\"b\"", "\"a\\\"b\"" },
        { "c:\\d", "\"c:\\\\d\"", "\"c:\\\\d\"" },
        { "tab\there", "\"tab\there\"", "\"tab\\there\"" },
        { "line\nbreak\r", "\"line\nbreak\r\"", "\"line\\nbreak\\r\"" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpClient::quoteCurlString(c.text), QString(c.curlString)) << c.text;
        EXPECT_EQ(HttpClient::quoteCurlConfigValue(c.text), QString(c.configValue)) << c.text;
    }
}

TEST(MultipartCurlConfig, FieldsAreNeverFileReferencesAndFileNamesAreEscaped)
{
    const QList<HttpClient::UploadFile> files { { "screenshot", "shot \"1\".jpg", "x" } };
    const QByteArray config = HttpClient::curlFormConfig(
        files, { "/tmp/u/upload0" }, { { "a", "@/etc/passwd" }, { "b", "<secret" }, { "c", "x\"y\\z\nw" } });
    EXPECT_EQ(config,
        QByteArray("form = \"screenshot=@\\\"/tmp/u/upload0\\\";filename=\\\"shot \\\\\\\"1\\\\\\\".jpg\\\";"
                   "type=application/octet-stream\"\n"
                   "form-string = \"a=@/etc/passwd\"\n"
                   "form-string = \"b=<secret\"\n"
                   "form-string = \"c=x\\\"y\\\\z\\nw\"\n"));
}

TEST(MultipartUploadFiles, MissingAndEmptyPathsAreLeftOut)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("log.txt"));
    file.open(QIODevice::WriteOnly);
    file.write("log text");
    file.close();
    const QList<HttpClient::UploadFile> loaded = HttpClient::loadUploadFiles(
        { { "audio", "" }, { "logfile", file.fileName() }, { "screenshot", dir.filePath("gone.jpg") } });
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].fieldName, "logfile");
    EXPECT_EQ(loaded[0].fileName, "log.txt");
    EXPECT_EQ(loaded[0].content, "log text");
}

TEST_F(MultipartUploadTest, FieldsAndFilesArriveUnchangedThroughBothWays)
{
    const QByteArray binary("\x00\x01\xff\r\n--", 7);
    const HttpClient::FormFields fields { { "message", "He said \"hi\"\\\nbye" }, { "at", "@/etc/passwd" },
        { "lt", "<" + files.filePath("x") }, { "name", QString::fromUtf8("J\xC3\xBCrg") } };
    const HttpClient::FormFiles attachments { { "logfile", writeFile("my \"log\".txt", binary) },
        { "screenshot", files.filePath("deleted.jpg") },
        { "usersettings", writeFile("UserSettings.tsy", "<xml/>") } };

    for (const bool throughCurl : { false, true }) {
        QJsonObject reply;
        QByteArray raw;
        const bool ok = throughCurl
            ? HttpClient::postMultipartCurl(server.url("/reply.json"), fields, attachments, reply, &raw)
            : HttpClient::postMultipartQt(server.url("/reply.json"), fields, attachments, reply, &raw, 30000);
        ASSERT_TRUE(ok) << throughCurl;
        EXPECT_EQ(reply.value("supportId").toInt(), 7);

        const QList<LoopbackHttpsServer::Post> posts = server.posts();
        ASSERT_FALSE(posts.isEmpty());
        const QList<Part> parts = parseMultipart(posts.last());
        ASSERT_EQ(parts.size(), 6) << throughCurl << posts.last().body.constData();
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            const Part* part = findPart(parts, it.key().toUtf8());
            ASSERT_TRUE(part) << it.key().toStdString();
            EXPECT_EQ(part->body, it.value().toUtf8()) << throughCurl;
            EXPECT_TRUE(part->fileName.isEmpty());
        }
        const Part* log = findPart(parts, "logfile");
        ASSERT_TRUE(log);
        EXPECT_EQ(log->body, binary);
        EXPECT_EQ(log->contentType, "application/octet-stream");
        EXPECT_TRUE(log->fileName == "my \\\"log\\\".txt" || log->fileName == "my %22log%22.txt")
            << log->fileName.constData();
        const Part* settings = findPart(parts, "usersettings");
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->fileName, "UserSettings.tsy");
        EXPECT_EQ(settings->body, "<xml/>");
        EXPECT_FALSE(findPart(parts, "screenshot"));
    }
}

TEST_F(MultipartUploadTest, JsonErrorReportWithStatusReachesTheCaller)
{
    server.put("error.json", R"({"result":0,"msg":"Bad signature"})");
    QJsonObject reply;
    EXPECT_TRUE(HttpClient::requestMultipartJson(
        server.url("/status/400/error.json"), { { "a", "1" } }, {}, reply, nullptr, 30000));
    EXPECT_EQ(reply.value("msg").toString(), "Bad signature");
    EXPECT_EQ(server.posts().size(), 1);
}

TEST_F(MultipartUploadTest, HtmlErrorFailsBothWaysWithTheQtReason)
{
    OnlineTest::LogCapture log;
    QJsonObject reply;
    QByteArray raw = "before";
    EXPECT_FALSE(HttpClient::requestMultipartJson(
        server.url("/status/500/page.html"), { { "a", "1" } }, {}, reply, &raw, 30000));
    ASSERT_EQ(reply.size(), 1);
    const QString reason = reply.value("errMsg").toString();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_NE(reason, "waiting for network reply");
    EXPECT_EQ(server.posts().size(), 2); // Qt, then curl
    EXPECT_TRUE(log.text().contains("Multipart request through Qt failed, trying curl"));
    EXPECT_TRUE(log.text().contains("curl exited with code 22"));
}

TEST_F(MultipartUploadTest, HtmlAnswerWithSuccessIsUnexpected)
{
    QJsonObject reply;
    EXPECT_FALSE(HttpClient::requestMultipartJson(
        server.url("/page.html"), { { "a", "1" } }, {}, reply, nullptr, 30000));
    EXPECT_EQ(reply, (QJsonObject { { "errMsg", "Unexpected reply from the server" } }));
    EXPECT_EQ(server.posts().size(), 2);
}

TEST_F(MultipartUploadTest, OnlyHttpsIsSent)
{
    const QString plain = server.url("/reply.json").replace("https://", "http://");
    QJsonObject reply;
    EXPECT_FALSE(HttpClient::requestMultipartJson(plain, { { "name", "x" } }, {}, reply, nullptr, 30000));
    EXPECT_TRUE(reply.value("errMsg").toString().contains("not https"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(RequestSignature, HmacMatchesPublishedVectors)
{
    // RFC 4231 test cases 1, 2 and 6 (a key longer than the block is hashed first).
    EXPECT_EQ(HttpClient::hmacSha256(QByteArray(20, '\x0b'), "Hi There").toHex(),
        "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(HttpClient::hmacSha256("Jefe", "what do ya want for nothing?").toHex(),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HttpClient::hmacSha256(
                  QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")
                  .toHex(),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(RequestSignature, ValuesInKeyOrderWithoutSeparators)
{
    const QByteArray key = "k3y";
    EXPECT_EQ(HttpClient::signParameters(key, {}), HttpClient::hmacSha256(key, QByteArray()));
    EXPECT_EQ(HttpClient::signParameters(
                  key, { { "z", "1" }, { "a", QString::fromUtf8("\xC3\xBC") }, { "m", "2" } }),
        HttpClient::hmacSha256(key,
            "\xC3\xBC"
            "21"));
    EXPECT_EQ(HttpClient::signParameters(key, {}).size(), 32);
}

} // namespace
