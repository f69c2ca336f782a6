#include "Online/Http/HttpClient.h"

#include "Support/LoopbackHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QProcess>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using OnlineTest::LoopbackHttpsServer;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        server.put("api.json", R"({"status":"success","value":42})");
        server.put("page.html", "<html><body>Maintenance</body></html>");
    }

    LoopbackHttpsServer server;
};

TEST(HttpClientFormEncode, KeysInOrderValuesPercentEncoded)
{
    const HttpClient::Parameters parameters { { "b", "x y&z" }, { "a", QString::fromUtf8("\xC3\xBC") } };
    EXPECT_EQ(HttpClient::formEncode(parameters), QByteArray("a=%C3%BC&b=x%20y%26z"));
    EXPECT_EQ(HttpClient::formEncode({}), QByteArray());
    EXPECT_EQ(HttpClient::formEncode({ { "", "" }, { "k", "-._~" } }), QByteArray("=&k=-._~"));
}

TEST_F(HttpClientTest, JsonRequestAnswersTheParsedObjectAndSendsTheForm)
{
    for (const auto mode : { HttpClient::RequestMode::Auto, HttpClient::RequestMode::QtOnly, HttpClient::RequestMode::CurlOnly }) {
        QJsonObject reply;
        QByteArray raw;
        ASSERT_TRUE(HttpClient::requestJson(server.url("/api.json"), { { "token", "secret 1" } }, reply, &raw, mode))
            << static_cast<int>(mode);
        EXPECT_EQ(reply.value("value").toInt(), 42);
        EXPECT_TRUE(raw.startsWith("{\"status\""));
    }
    const QStringList requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    for (const QString& line : requests)
        EXPECT_EQ(line, "POST /api.json token=secret%201");
}

TEST_F(HttpClientTest, HtmlAnswerFallsBackToCurlAndFailsWithTheQtReason)
{
    QJsonObject reply;
    EXPECT_FALSE(HttpClient::requestJson(server.url("/page.html"), {}, reply));
    EXPECT_EQ(reply, (QJsonObject { { "errMsg", "Unexpected reply from the server" } }));
    EXPECT_EQ(server.requests().size(), 2); // Qt, then curl

    QJsonObject qtOnly;
    EXPECT_TRUE(HttpClient::requestJson(server.url("/page.html"), {}, qtOnly, nullptr, HttpClient::RequestMode::QtOnly));
    EXPECT_TRUE(qtOnly.isEmpty());
}

TEST_F(HttpClientTest, NotFoundFailsBothWays)
{
    QJsonObject reply;
    EXPECT_FALSE(HttpClient::requestJson(server.url("/missing.json"), { { "a", "1" } }, reply));
    EXPECT_EQ(reply.size(), 1);
    EXPECT_FALSE(reply.value("errMsg").toString().isEmpty());
    EXPECT_NE(reply.value("errMsg").toString(), "waiting for network reply");
}

TEST_F(HttpClientTest, CertificateErrorsAreNeverIgnored)
{
    LoopbackHttpsServer::distrustTestCa();
    QJsonObject reply;
    QByteArray out = "unchanged";
    const bool posted = HttpClient::requestJson(server.url("/api.json"), {}, reply);
    const bool got = HttpClient::get(QUrl(server.url("/api.json")), out, 30000);
    LoopbackHttpsServer::trustTestCa();
    EXPECT_FALSE(posted);
    EXPECT_FALSE(got);
    EXPECT_EQ(out, "unchanged");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, GetReadsTheAnswerAndGivesUpOnSilence)
{
    QByteArray out;
    ASSERT_TRUE(HttpClient::get(QUrl(server.url("/api.json")), out, 30000));
    EXPECT_TRUE(out.contains("\"value\":42"));

    QElapsedTimer clock;
    clock.start();
    out = "unchanged";
    EXPECT_FALSE(HttpClient::get(QUrl(server.url("/silent")), out, 1000));
    // Before the server's silence of 60 s ends: the timeout gave up, however slow the machine.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_EQ(out, "unchanged");
}

// The process of its own that the test below starts: it leaves an aborted request with the shared
// manager and tells, as the process ends, whether the manager went while the application existed.
constexpr char kReleaseChild[] = "TSV_HTTP_CLIENT_RELEASE_CHILD";

TEST(HttpClientSharedManager, EndsWithTheApplicationAfterAnAbortedRequest)
{
    if (qEnvironmentVariableIsSet(kReleaseChild)) {
        LoopbackHttpsServer server;
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        QByteArray out;
        EXPECT_FALSE(HttpClient::get(QUrl(server.url("/silent")), out, 1000));
        QObject::connect(HttpClient::sharedManager(), &QObject::destroyed, [] {
            std::fputs(QCoreApplication::instance() ? "released with the application\n"
                                                    : "released after the application\n",
                stderr);
        });
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kReleaseChild, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { "--gtest_filter=HttpClientSharedManager.EndsWithTheApplicationAfterAnAbortedRequest" });
    ASSERT_TRUE(child.waitForFinished(180000));
    const QByteArray output = child.readAll();
    if (output.contains("[  SKIPPED ]"))
        GTEST_SKIP() << output.toStdString();
    EXPECT_TRUE(output.contains("released with the application")) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

TEST(HttpClientSharedManager, ReleaseIsSafeAnyTime)
{
    HttpClient::releaseSharedManager();
    auto* first = HttpClient::sharedManager();
    EXPECT_EQ(first, HttpClient::sharedManager());
    HttpClient::releaseSharedManager();
    HttpClient::releaseSharedManager();
    EXPECT_NE(HttpClient::sharedManager(), nullptr);
}

} // namespace
