/*
 * Tests the engine's remote commands mostly as a client would use them: a request goes through a
 * JsonRpcDispatcher, and the reply is checked for its result or its error. The fixture runs a real
 * AppEngine on session and audio doubles, and replaces the idle check with a scripted probe.
 * Session lookup has no reply of its own here, so those tests call the command object directly and
 * catch RemoteError.
 */
#include "Remote/Engine/RemoteEngineCommands.h"

#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "RemoteEngineDoubles.h"
#include "RemoteTestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <deque>

namespace {

using RemoteTest::EmptySessionFactory;
using RemoteTest::SilentAudioFactory;

// Members are destroyed in reverse order, so the dispatcher goes before the commands registered in
// it, and the commands before the engine they point to. Keep that order when adding members.
class RemoteEngineCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine gets its factories before any test can create a session.
        engine.createImplementation(
            std::make_unique<EmptySessionFactory>(engine), std::make_unique<SilentAudioFactory>());
        commands.registerInto(dispatcher);
    }
    void TearDown() override { engine.shutdown(); }

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        // The reply is dereferenced without a check, so call() is only for requests that are
        // answered.
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }

    // Answers are used up from the front; once none are left, probeDefault answers each further
    // check.
    std::deque<bool> probeAnswers;
    int probeCalls = 0;
    int probeDelayMs = 0;
    bool probeDefault = true;
    AppEngine engine { false, false };
    RemoteEngineCommands commands { &engine, "Tonaspect Video", "6.0.2.10487", [this] {
                                       ++probeCalls;
                                       // The delay comes before the answer, so a test can make one
                                       // check take longer than the whole timeout.
                                       QThread::msleep(static_cast<unsigned long>(probeDelayMs));
                                       if (probeAnswers.empty())
                                           return probeDefault;
                                       const bool answer = probeAnswers.front();
                                       probeAnswers.pop_front();
                                       return answer;
                                   } };
    JsonRpcDispatcher dispatcher;
};

QJsonObject errorOf(const QJsonObject& reply)
{
    // A reply without an error gives an empty object, whose code reads as 0, so a missing error
    // fails the code checks instead of crashing.
    return reply.value("error").toObject();
}

TEST_F(RemoteEngineCommandsTest, AppInfoNamesTheBuildAndProcess)
{
    const QJsonObject info = call("app.info").value("result").toObject();
    EXPECT_EQ(info.value("app").toString(), "Tonaspect Video");
    EXPECT_EQ(info.value("version").toString(), "6.0.2.10487");
    EXPECT_EQ(info.value("platform").toString(), QSysInfo::productType());
    EXPECT_EQ(info.value("qt").toString(), QString::fromLatin1(qVersion()));
    EXPECT_EQ(info.value("pid").toInteger(), QCoreApplication::applicationPid());
    EXPECT_EQ(info.value("protocol").toInt(), 1);
    EXPECT_TRUE(info.value("debugBuild").isBool());
    // The seven keys checked above must be all there are; a new key needs its own check and a new
    // count.
    EXPECT_EQ(info.size(), 7);
}

TEST_F(RemoteEngineCommandsTest, PingIgnoresParamsAndMethodsListLaterSets)
{
    EXPECT_EQ(call("app.ping", { { "anything", 1 } }).value("result").toObject(), QJsonObject());
    // Added after the fixture has registered its commands, so app.methods must ask the dispatcher
    // at the time of the call and not keep an earlier list.
    dispatcher.addMethod("window.list", "", [](const QJsonObject&) { return QJsonValue(); });
    const QStringList names = call("app.methods").value("result").toVariant().toStringList();
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names, dispatcher.methodNames());
    // 29 methods from the fixture and the one added here.
    EXPECT_EQ(names.size(), 30);
    EXPECT_TRUE(names.contains("window.list"));
}

TEST_F(RemoteEngineCommandsTest, DescribeGivesTheWaitParameterItsDefault)
{
    const QJsonArray described = call("app.describe").value("result").toArray();
    QJsonObject wait;
    for (const QJsonValue& item : described) {
        EXPECT_FALSE(item.toObject().contains("result"));
        if (item.toObject().value("name") == "app.waitIdle")
            wait = item.toObject();
    }
    const QJsonObject timeout
        = wait.value("params").toObject().value("properties").toObject().value("timeoutMs").toObject();
    EXPECT_EQ(timeout.value("type").toString(), "integer");
    EXPECT_EQ(timeout.value("default").toInt(), 10000);
    // The only expected parameter has a default, so the schema must not list anything as required.
    EXPECT_FALSE(wait.value("params").toObject().contains("required"));
}

TEST_F(RemoteEngineCommandsTest, WaitIdleNeedsTwoSettledChecksAcrossATurn)
{
    const QJsonObject result = call("app.waitIdle", { { "timeoutMs", 0 } }).value("result").toObject();
    EXPECT_TRUE(result.value("idle").toBool());
    // The pause before the confirming check is counted, so the wait is close to 20 ms or more even
    // with a timeout of 0.
    EXPECT_GE(result.value("waitedMs").toInt(), 19);
    EXPECT_EQ(probeCalls, 2);

    // A first check slower than the timeout still gets its confirming turn.
    probeCalls = 0;
    probeDelayMs = 5;
    const QJsonObject slow = call("app.waitIdle", { { "timeoutMs", 0 } }).value("result").toObject();
    EXPECT_TRUE(slow.value("idle").toBool());
    EXPECT_EQ(probeCalls, 2);
    probeDelayMs = 0;

    // Busy between two settled checks: the count starts again.
    probeCalls = 0;
    // The first true counts one, false sets the count back, and the last two give the pair, which
    // makes four calls. A count that was not reset would stop after three.
    probeAnswers = { true, false, true, true };
    EXPECT_TRUE(call("app.waitIdle").contains("result"));
    EXPECT_EQ(probeCalls, 4);
}

TEST_F(RemoteEngineCommandsTest, WaitIdleErrors)
{
    probeDefault = false;
    // With a probe that is never settled, a timeout of 0 ends in an error that repeats the limit
    // in its message and data.
    const QJsonObject timeout = errorOf(call("app.waitIdle", { { "timeoutMs", 0 } }));
    EXPECT_EQ(timeout.value("code").toInt(), -32005);
    EXPECT_EQ(timeout.value("message").toString(), "the app did not become idle within 0 ms");
    EXPECT_EQ(timeout.value("data").toObject(), QJsonObject({ { "timeoutMs", 0 } }));

    struct Case {
        QJsonValue value;
        const char* message;
    };
    // Minus one has the right type but is out of range, while 2.5 and null have the wrong type.
    // Null must not pass as "not given", or the default of 10000 would apply silently.
    const Case cases[] = {
        { -1, "timeoutMs must be >= 0" },
        { 2.5, "non-integer parameter \"timeoutMs\"" },
        { QJsonValue::Null, "non-integer parameter \"timeoutMs\"" },
    };
    for (const Case& c : cases) {
        const QJsonObject error = errorOf(call("app.waitIdle", { { "timeoutMs", c.value } }));
        EXPECT_EQ(error.value("code").toInt(), -32602) << c.message;
        EXPECT_EQ(error.value("message").toString(), c.message);
    }
}

TEST_F(RemoteEngineCommandsTest, SessionsResolveByIdOrTheActiveOne)
{
    // Turns the exception into an object so that code, message and data can be checked alike; a
    // lookup that succeeds gives an empty object.
    auto resolveError = [&](const QJsonObject& params) -> QJsonObject {
        try {
            commands.resolveSession(params);
        } catch (const RemoteError& error) {
            return QJsonObject { { "code", error.code }, { "message", error.message },
                { "data", error.data } };
        }
        return {};
    };
    QJsonObject none = resolveError({});
    EXPECT_EQ(none.value("code").toInt(), -32002);
    EXPECT_EQ(none.value("message").toString(), "no session is open");
    // QJsonObject does not store undefined values, so an error without data reads back as
    // undefined.
    EXPECT_TRUE(none.value("data").isUndefined());

    FileSession* first = engine.createSession(false, nullptr, nullptr);
    FileSession* second = engine.createSession(false, nullptr, nullptr);
    ASSERT_TRUE(first && second);
    engine.activateSession(second, false);
    EXPECT_EQ(&commands.resolveSession({}), second);
    // An explicit id wins over the active session, which is the second one here.
    EXPECT_EQ(&commands.resolveSession({ { "session", first->windowId() } }), first);
    // Resolution never activates.
    EXPECT_EQ(engine.getActiveSession(), second);

    // The factory numbers sessions from 41 upwards, so this id belongs to none of them.
    const QJsonObject missing = resolveError({ { "session", 999999 } });
    EXPECT_EQ(missing.value("code").toInt(), -32001);
    EXPECT_EQ(missing.value("message").toString(), "no such session: 999999");
    EXPECT_EQ(missing.value("data").toObject(), QJsonObject({ { "session", 999999 } }));
    // A null id is an error and not a request for the active session, which is open at this point
    // and would otherwise be returned.
    for (const QJsonValue& bad : { QJsonValue("1"), QJsonValue(QJsonValue::Null), QJsonValue(1.5) }) {
        const QJsonObject error = resolveError({ { "session", bad } });
        EXPECT_EQ(error.value("code").toInt(), -32602);
        EXPECT_EQ(error.value("message").toString(), "missing or non-integer parameter \"session\"");
        EXPECT_EQ(error.value("data").toObject(), QJsonObject({ { "param", "session" } }));
    }
}

TEST(RemoteEngineCommandsWithoutEngineTest, NoEngineMeansNoSession)
{
    // Both lookups must throw on a null engine instead of using it. The empty probe is fine
    // because nothing here waits for idle.
    RemoteEngineCommands commands(nullptr, "a", "b", {});
    EXPECT_THROW(commands.resolveSession({}), RemoteError);
    EXPECT_THROW(commands.sessionById(1), RemoteError);
}

} // namespace
