#include "Window/MainWindowFixture.h"

#include "MainWindow/Window/MainWindowUpdateHost.h"
#include "MainWindow/Window/VersionCheckClient.h"
#include "Online/Updates/UpdateCheck.h"
#include "Support/LoopbackHttpsServer.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

using OnlineTest::LoopbackHttpsServer;

// The program's query over a scripted dialog that records what it is shown.
struct UpdateHostDouble : MainWindowUpdateHost {
    bool updateTestSwitch() const override { return testSwitch; }
    void queryVersion(QObject* context, VersionAnswer done) override
    {
        UpdateCheck::queryVersion(testSwitch, context, std::move(done));
    }
    QDialog* createNewVersionDialog(QWidget* parent) override
    {
        dialog = new QDialog(parent);
        // A check that never ends the dialog fails the test instead of hanging it.
        QTimer::singleShot(20000, dialog, [d = dialog] { d->done(-1); });
        return dialog;
    }
    void showCheckResult(QDialog* shown, int result) override
    {
        results << result;
        // The user reads the result and closes the dialog.
        QTimer::singleShot(0, shown, &QDialog::accept);
    }

    bool testSwitch = false;
    QPointer<QDialog> dialog;
    QList<int> results;
};

class VersionCheckTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        start();
        MainWindowUpdateHost::install(&host);
        // The automatic check of the start had no host and stored nothing.
        QSettings().remove(QStringLiteral("lastUpdateCheck"));
        QSettings().remove(QStringLiteral("lastCheckedBuild"));
        QSettings().setValue(QStringLiteral("OnlineServices/apiHost"), QUrl(server.url()).authority());
    }
    void TearDown() override { MainWindowUpdateHost::install(nullptr); }

    void answer(const QByteArray& json) { server.put(QStringLiteral("version.php"), json); }
    static QByteArray build(int number)
    {
        return QStringLiteral(R"({"latestVersion":{"buildNumber":%1,"version":"2.1"}})").arg(number).toUtf8();
    }
    // Runs the automatic check and waits for its answer to be stored.
    bool automaticCheck()
    {
        const QVariant before = QSettings().value(QStringLiteral("lastUpdateCheck"));
        window->startVersionCheck(VersionCheckClient::Automatic);
        return QTest::qWaitFor(
            [&] { return QSettings().value(QStringLiteral("lastUpdateCheck")) != before; }, 10000);
    }
    static QVariant stored(const char* key) { return QSettings().value(QLatin1String(key)); }
    static void setPreviousCheck(int daysAgo, int buildNumber)
    {
        QSettings().setValue(QStringLiteral("lastUpdateCheck"), QDateTime::currentDateTime().addDays(-daysAgo));
        QSettings().setValue(QStringLiteral("lastCheckedBuild"), buildNumber);
    }

    LoopbackHttpsServer server;
    UpdateHostDouble host;
};

TEST_F(VersionCheckTest, TheQueryNamesTheProductAndThisBuild)
{
    answer(build(10487));
    ASSERT_TRUE(automaticCheck());
    const QStringList requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front(), "GET /version.php?pid=18&build=10487");
}

TEST_F(VersionCheckTest, ANewerBuildIsOfferedOnceAndAgainAfterThirtyDaysOrANewerOne)
{
    struct Step {
        const char* what;
        int daysSincePrevious; // -1: no previous answer
        int reported;
        bool offered;
    };
    const Step steps[] = {
        { "first report of 10490", -1, 10490, true },
        { "the next start, a day later", 1, 10490, false },
        { "29 days later", 29, 10490, false },
        { "30 days later", 30, 10490, true },
        { "10491 a day later", 1, 10491, true },
        { "this build", -1, 10487, false },
        { "an older build", -1, 10400, false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.daysSincePrevious >= 0)
            setPreviousCheck(step.daysSincePrevious, 10490);
        else
            QSettings().remove(QStringLiteral("lastUpdateCheck"));
        answer(build(step.reported));
        const int before = services.updateChecks;
        ASSERT_TRUE(automaticCheck());
        EXPECT_EQ(services.updateChecks - before, step.offered ? 1 : 0);
        EXPECT_EQ(stored("lastCheckedBuild").toInt(), step.reported);
        EXPECT_LE(stored("lastUpdateCheck").toDateTime().secsTo(QDateTime::currentDateTime()), 10);
    }
}

TEST_F(VersionCheckTest, TheTestSwitchOffersEveryAnswer)
{
    host.testSwitch = true;
    QSettings().setValue(QStringLiteral("OnlineServices/stagingApiHost"), QUrl(server.url()).authority());
    QSettings().setValue(QStringLiteral("OnlineServices/apiHost"), QStringLiteral("127.0.0.1:1"));
    answer(build(10487));
    ASSERT_TRUE(automaticCheck());
    EXPECT_EQ(services.updateChecks, 1);
}

TEST_F(VersionCheckTest, AManualCheckOfANewerBuildClosesTheDialogAndOffersItEvenWhenSeenBefore)
{
    setPreviousCheck(1, 10490);
    answer(build(10490));
    window->onHelpCheckfornewversion();
    EXPECT_EQ(services.updateChecks, 1);
    EXPECT_TRUE(host.results.isEmpty());
    EXPECT_TRUE(host.dialog.isNull());
    EXPECT_EQ(stored("lastCheckedBuild").toInt(), 10490);
}

TEST_F(VersionCheckTest, AManualCheckOfThisBuildShowsUpToDateAndStoresTheBuild)
{
    answer(build(10487));
    window->onHelpCheckfornewversion();
    EXPECT_EQ(host.results, QList<int> { MainWindowUpdateHost::UpToDate });
    EXPECT_EQ(services.updateChecks, 0);
    EXPECT_EQ(stored("lastCheckedBuild").toInt(), 10487);
    EXPECT_TRUE(host.dialog.isNull());
}

TEST_F(VersionCheckTest, AFailedQueryShowsTheFailureAndStoresNothing)
{
    // No answer file: the service answers 404. Then a port where nothing listens.
    for (const QString& apiHost : { QUrl(server.url()).authority(), QStringLiteral("127.0.0.1:1") }) {
        SCOPED_TRACE(apiHost.toStdString());
        host.results.clear();
        QSettings().setValue(QStringLiteral("OnlineServices/apiHost"), apiHost);
        window->onHelpCheckfornewversion();
        EXPECT_EQ(host.results, QList<int> { MainWindowUpdateHost::CheckFailed });
        EXPECT_EQ(services.updateChecks, 0);
        EXPECT_FALSE(stored("lastUpdateCheck").isValid());
        EXPECT_FALSE(stored("lastCheckedBuild").isValid());
    }
}

TEST_F(VersionCheckTest, AnAnswerWithoutABuildClosesTheDialogAndStoresNothing)
{
    const QByteArray answers[] = {
        "<html>maintenance</html>",
        R"({"status":"ok"})",
        R"({"latestVersion":{"buildNumber":"10490"}})",
        R"({"latestVersion":{"buildNumber":10490.5}})",
        R"({"latestVersion":10490})",
    };
    for (const QByteArray& text : answers) {
        SCOPED_TRACE(text.toStdString());
        answer(text);
        window->onHelpCheckfornewversion();
        EXPECT_TRUE(host.results.isEmpty());
        EXPECT_TRUE(host.dialog.isNull());
        EXPECT_EQ(services.updateChecks, 0);
        EXPECT_FALSE(stored("lastUpdateCheck").isValid());
    }
}

TEST_F(VersionCheckTest, AnAnswerAfterTheWindowIsGoneIsDropped)
{
    answer(build(10490));
    window->startVersionCheck(VersionCheckClient::Automatic);
    window.reset();
    QTest::qWait(1500);
    EXPECT_EQ(services.updateChecks, 0);
    EXPECT_FALSE(stored("lastCheckedBuild").isValid());
}

TEST(VersionCheckDecision, InvalidDatesOfferANewerBuild)
{
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(VersionCheckClient::shouldOffer(10490, 10487, 10490, QDateTime(), now, 0, false));
    EXPECT_TRUE(VersionCheckClient::shouldOffer(10490, 10487, 10490, now, QDateTime(), 0, false));
    EXPECT_FALSE(VersionCheckClient::shouldOffer(10487, 10487, 0, QDateTime(), now, 1, false));
}

} // namespace
