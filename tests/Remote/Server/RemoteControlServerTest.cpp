/*
 * Tests a RemoteControlServer over real local sockets: who is let in, how lines turn into replies,
 * what the limits do, and what happens to the socket file. The server passes requests to a
 * RemoteCommandQueue, which runs them through the dispatcher while canRun allows it, and the
 * replies go back over the socket. The queue and the test share a thread, so a test has to wait or
 * process events for requests to be run and replies to be read. Tests steer this through canRun,
 * the limits, the queue's predicates and the questions recorded by the fake approver.
 */
#include "Remote/Server/RemoteControlServer.h"

#include "Platform/PeerProcess/PeerProcess.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteClientApprover.h"
#include "Remote/Server/RemoteCommandQueue.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "Remote/Server/RemoteSocketPath.h"
#include "RemoteTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using RemoteTest::Client;
using RemoteTest::line;
using RemoteTest::request;

namespace {

// Records each question instead of showing it. A test gives the answer itself, when it wants to,
// by passing a recorded id to onApprovalAnswered().
class FakeApprover : public RemoteClientApprover {
public:
    void approveClient(int64_t id, const ClientInfo& client) override
    {
        ids.append(id);
        clients.append(client);
    }
    void forgetClient(int64_t id) override { forgotten.append(id); }

    QList<int64_t> ids;
    QList<ClientInfo> clients;
    QList<int64_t> forgotten;
};

class RemoteControlServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatcher.addMethod(QStringLiteral("app.ping"), QString(),
            [](const QJsonObject&) { return QJsonValue(QJsonObject()); });
        dispatcher.addMethod(QStringLiteral("t.echo"), QString(),
            [](const QJsonObject& params) { return QJsonValue(params); });
        // The test's parent is the test driver: the launcher is set per test.
        server.setLauncher(0, 0);
        name = RemoteTest::uniqueName();
        ASSERT_TRUE(server.listen(name)) << server.errorString().toStdString();
    }

    std::unique_ptr<Client> connect()
    {
        // Taken before connecting, so that the wait below ends on the new connection and not on
        // clients already there. The count has to rise above this value, so no other client may
        // leave meanwhile.
        const int before = server.clientCount();
        auto client = std::make_unique<Client>();
        EXPECT_TRUE(client->connectTo(server.socketPath()));
        // Let the server take the connection.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientCount() > before; }, 2000));
        // One pass of the event loop delivers what the server handed to this thread, so a test can
        // look at approver.ids right after connect().
        QCoreApplication::processEvents();
        return client;
    }

    // The server withdraws a question before the count goes down: once the count is seen, one
    // pass of the event loop brings what it handed to this thread.
    bool waitForClients(int count)
    {
        if (!QTest::qWaitFor([&] { return server.clientCount() == count; }, 2000))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Waits a little so that a reply that should not come would have come.
    static void settle() { QTest::qWait(100); }

    // The order of these members matters, as they are destroyed in reverse: the log is open before
    // the server exists and until it is gone, and the queue and dispatcher outlive the server that
    // uses them.
    RemoteTest::LogCapture log;
    bool canRun = true;
    JsonRpcDispatcher dispatcher;
    // The queue asks for canRun through this lambda, so a test can hold requests back and let them
    // go later by changing the flag.
    RemoteCommandQueue queue { dispatcher, [this] { return canRun; } };
    RemoteControlServer server { queue };
    FakeApprover approver;
    QString name;
};

int errorCode(const QJsonObject& reply)
{
    // Missing members read as empty values, so a reply without an error gives 0.
    return reply.value("error").toObject().value("code").toInt();
}

TEST_F(RemoteControlServerTest, LinesThatAreNoRequestObjectsGetTheServersOwnErrors)
{
    const char* kNotAnObject = "request must be a JSON object (batch arrays are not supported)";
    struct Case {
        const char* line;
        int code;
        const char* messageStart;
    };
    // The first five lines are not valid JSON as a whole; "42 43", for one, has a second value
    // behind the first. The others parse but hold something other than an object, and get -32600
    // with a fixed text.
    const Case cases[] = {
        { "not json", -32700, "parse error: " },
        { "{\"jsonrpc\":", -32700, "parse error: " },
        { "tru", -32700, "parse error: " },
        { "\"open", -32700, "parse error: " },
        { "42 43", -32700, "parse error: " },
        { "[{\"jsonrpc\":\"2.0\",\"method\":\"app.ping\",\"id\":1}]", -32600, kNotAnObject },
        { "42", -32600, kNotAnObject },
        { "-1.5e3", -32600, kNotAnObject },
        { "\"text\"", -32600, kNotAnObject },
        { "true", -32600, kNotAnObject },
        { "false", -32600, kNotAnObject },
        { " null ", -32600, kNotAnObject },
    };
    auto client = connect();
    for (const Case& c : cases) {
        // The replies all carry a null id, so each is found by its position; waiting for it before
        // the next line is sent keeps the pairs together.
        const int before = client->replies.size();
        client->send(QByteArray(c.line) + "\n");
        ASSERT_TRUE(client->waitReplies(before + 1)) << c.line;
        const QJsonObject reply = client->replies.at(before);
        EXPECT_EQ(errorCode(reply), c.code) << c.line;
        const QString message = reply.value("error").toObject().value("message").toString();
        if (c.code == -32700) {
            EXPECT_TRUE(message.startsWith(c.messageStart)) << c.line;
        } else {
            EXPECT_EQ(message, c.messageStart) << c.line;
        }
        // The id is null as there is no request object to take it from, also for the array, whose
        // inner request has the id 1.
        EXPECT_TRUE(reply.value("id").isNull()) << c.line;
        EXPECT_FALSE(reply.value("error").toObject().contains("data")) << c.line;
    }
    // All the cases went over this one connection: a bad line costs an error reply, not the
    // connection.
    EXPECT_TRUE(client->isConnected());
}

TEST_F(RemoteControlServerTest, RequestsInOneWriteRunInOrderAndProtocolErrorsComeAtOnce)
{
    auto client = connect();
    // Four lines but three replies: the ping has no id, so it is a notification and gets none.
    client->send(line(request("t.echo", 1, { { "n", 1 } })) + line(request("app.ping", QJsonValue::Undefined))
        + line(request("t.echo", 2, { { "n", 2 } })) + "garbage\n");
    ASSERT_TRUE(client->waitReplies(3));
    // Gives an unwanted reply to the notification time to arrive before the replies are counted.
    settle();
    ASSERT_EQ(client->replies.size(), 3);
    // The garbage was sent last but its error comes first, because it does not go through the
    // queue in which the echoes wait for their turn.
    EXPECT_EQ(errorCode(client->replies.at(0)), -32700);
    EXPECT_EQ(client->replies.at(1).value("id").toInt(), 1);
    EXPECT_EQ(client->replies.at(2).value("id").toInt(), 2);
    EXPECT_EQ(client->replies.at(2).value("result").toObject().value("n").toInt(), 2);
}

TEST_F(RemoteControlServerTest, TwoClientsAreServedInArrivalOrder)
{
    QStringList order;
    dispatcher.addMethod(QStringLiteral("t.note"), QString(), [&](const QJsonObject& params) {
        order.append(params.value("who").toString());
        return QJsonValue(QJsonObject());
    });
    auto first = connect();
    auto second = connect();
    first->send(line(request("t.note", 1, { { "who", "a1" } })));
    // The pauses keep the arrival in the order of sending; without them, lines written to two
    // sockets could reach the server either way round.
    QTest::qWait(20);
    // Both clients use the id 1, which need only be unique within a connection.
    second->send(line(request("t.note", 1, { { "who", "b1" } })));
    QTest::qWait(20);
    first->send(line(request("t.note", 2, { { "who", "a2" } })));
    ASSERT_TRUE(first->waitReplies(2));
    ASSERT_TRUE(second->waitReplies(1));
    EXPECT_EQ(order, QStringList({ "a1", "b1", "a2" }));
}

TEST_F(RemoteControlServerTest, ALineOverTheCapDropsTheClientAfterTheLinesBeforeIt)
{
    auto client = connect();
    // The cap of 1048576 bytes does not count the line feed, so 1048577 bytes of x are one too
    // many. The ping in front is a complete line of its own and is still answered.
    client->send(line(request("app.ping", 1)) + QByteArray(1048577, 'x') + "\n");
    ASSERT_TRUE(client->waitDisconnected());
    EXPECT_EQ(client->replies.size(), 1);
    EXPECT_TRUE(log.contains("(Warning) RemoteControl: dropping client, line longer than 1048576 bytes"));
    EXPECT_EQ(server.clientCount(), 0);
}

TEST_F(RemoteControlServerTest, ALineOfExactlyTheCapIsServed)
{
    auto client = connect();
    QByteArray text = line(request("t.echo", 1, { { "pad", "" } }));
    // Takes off the line feed, which the cap does not count.
    text.chop(1);
    // The line with an empty pad is 62 bytes long, which leaves 1048576 - 62 = 1048514 bytes for
    // the pad.
    const int padding = 1048576 - text.size();
    text = line(request("t.echo", 1, { { "pad", QString(padding, QLatin1Char('p')) } }));
    // The cap and the line feed: one byte more would make this the case of the test above.
    ASSERT_EQ(text.size(), 1048577);
    client->send(text);
    ASSERT_TRUE(client->waitReplies(1, 15000));
    EXPECT_EQ(client->replies.at(0).value("result").toObject().value("pad").toString().size(), padding);
}

TEST_F(RemoteControlServerTest, AnotherProgramWaitsForTheUserAndIsServedInOrderWhenAllowed)
{
    // With an approver set, a program that is neither the launcher nor already allowed has to wait
    // for an answer. Tests that set none are served without a question.
    server.setApprover(&approver);
    auto first = connect();
    ASSERT_EQ(approver.ids.size(), 1);
    const ClientInfo info = approver.clients.first();
    // Client and server live in the same process, so the peer that the server identifies is the
    // test program itself.
    EXPECT_EQ(info.pid, QCoreApplication::applicationPid());
    EXPECT_EQ(info.path, PeerProcess::executablePath(info.pid));
    EXPECT_EQ(info.name, QFileInfo(info.path).fileName());
    EXPECT_FALSE(info.startedBy.isEmpty());
    EXPECT_FALSE(info.isLauncher);

    first->send(line(request("t.echo", 1, { { "n", 1 } })) + line(request("t.echo", 2, { { "n", 2 } })));
    auto second = connect();
    second->send(line(request("app.ping", 7)));
    // Long enough for replies to show up if the server did not hold the lines back.
    settle();
    EXPECT_TRUE(first->replies.isEmpty());
    EXPECT_TRUE(second->replies.isEmpty());
    // The second connection of the same program joins the open question.
    EXPECT_EQ(approver.ids.size(), 1);

    // One answer settles the question for both connections, and the lines they sent meanwhile are
    // then run, each client's in the order it sent them.
    server.onApprovalAnswered(approver.ids.first(), true);
    ASSERT_TRUE(first->waitReplies(2));
    ASSERT_TRUE(second->waitReplies(1));
    EXPECT_EQ(first->replies.at(0).value("id").toInt(), 1);
    EXPECT_EQ(first->replies.at(1).value("id").toInt(), 2);

    auto third = connect();
    // Still the one question: the permission covers later connections of the same program, so the
    // third client is served at once.
    EXPECT_EQ(approver.ids.size(), 1);
    EXPECT_TRUE(third->call("app.ping").contains("result"));
    EXPECT_TRUE(log.contains("RemoteControl: asking the user about "));
    EXPECT_TRUE(log.contains("RemoteControl: the user allowed "));
    EXPECT_TRUE(log.contains("RemoteControl: allowed another connection of "));
}

TEST_F(RemoteControlServerTest, ARefusedProgramGetsItsErrorsAndStaysRefused)
{
    server.setApprover(&approver);
    auto client = connect();
    // Of these four lines only the two requests with an id are answered on refusal. The
    // notification gets nothing, and neither does the line that does not parse.
    client->send(line(request("app.ping", 1)) + line(request("app.ping", QJsonValue::Undefined))
        + "not json\n" + line(request("app.ping", "s")));
    settle();
    server.onApprovalAnswered(approver.ids.first(), false);
    ASSERT_TRUE(client->waitDisconnected());
    ASSERT_EQ(client->replies.size(), 2);
    const QString message = "the user did not allow this program to control the app; it stays refused until "
                            "it or the app restarts";
    EXPECT_EQ(client->replies.at(0).value("id").toInt(), 1);
    EXPECT_EQ(errorCode(client->replies.at(0)), -32007);
    EXPECT_EQ(client->replies.at(0).value("error").toObject().value("message").toString(), message);
    // The id comes back as it was sent, here as a string and not as a number.
    EXPECT_EQ(client->replies.at(1).value("id").toString(), "s");

    auto again = connect();
    EXPECT_EQ(approver.ids.size(), 1);
    EXPECT_TRUE(log.text().contains(QRegularExpression("RemoteControl: refusing .* again")));
    // A program refused before gets an error for its first request only and is then disconnected,
    // so the ping with the id 4 stays unanswered.
    again->send(line(request("app.ping", 3)) + line(request("app.ping", 4)));
    ASSERT_TRUE(again->waitDisconnected());
    ASSERT_EQ(again->replies.size(), 1);
    EXPECT_EQ(errorCode(again->replies.at(0)), -32007);
    EXPECT_EQ(again->replies.at(0).value("id").toInt(), 3);
}

TEST_F(RemoteControlServerTest, TheHundredAndFirstWaitingLineDropsTheClientAndWithdrawsTheQuestion)
{
    server.setApprover(&approver);
    auto client = connect();
    QByteArray lines;
    // The ids 0 to 99 use up the allowance of 100 exactly and the client stays connected. The ping
    // with the id 100, sent on its own below, is the one too many.
    for (int i = 0; i < 100; ++i)
        lines += line(request("app.ping", i));
    client->send(lines);
    settle();
    EXPECT_TRUE(client->isConnected());
    client->send(line(request("app.ping", 100)));
    ASSERT_TRUE(client->waitDisconnected());
    // The lines that waited are discarded without error replies, unlike after a refusal by the
    // user.
    EXPECT_TRUE(client->replies.isEmpty());
    // The dropped client was the only one behind the question, so the question goes with it.
    EXPECT_EQ(approver.forgotten, QList<int64_t>({ approver.ids.first() }));
    EXPECT_TRUE(log.contains(
        "(Warning) RemoteControl: dropping client, more than 100 requests while waiting for approval"));
}

TEST_F(RemoteControlServerTest, TheQuestionIsWithdrawnWhenItsLastClientLeaves)
{
    server.setApprover(&approver);
    auto first = connect();
    auto second = connect();
    ASSERT_EQ(approver.ids.size(), 1);
    first->socket->disconnectFromServer();
    ASSERT_TRUE(waitForClients(1));
    // The second connection still waits for the answer, so the question has to stay open.
    EXPECT_TRUE(approver.forgotten.isEmpty());
    second->socket->disconnectFromServer();
    ASSERT_TRUE(waitForClients(0));
    EXPECT_EQ(approver.forgotten, QList<int64_t>({ approver.ids.first() }));
    // A late answer finds nobody.
    server.onApprovalAnswered(approver.ids.first(), true);
}

TEST_F(RemoteControlServerTest, TheLauncherIsKnownByPidAndStartTimeTogether)
{
    server.setApprover(&approver);
    const int64_t self = QCoreApplication::applicationPid();
    const uint64_t started = PeerProcess::startTime(self);
    ASSERT_GT(started, 0u);

    // The test process names itself as the launcher, since its own clients are the ones that
    // connect. Pid and start time both match, so no question is asked.
    server.setLauncher(self, started);
    auto launcher = connect();
    EXPECT_TRUE(approver.ids.isEmpty());
    EXPECT_TRUE(launcher->call("app.ping").contains("result"));
    EXPECT_TRUE(log.contains(", which started the app"));

    // The same pid with another start time is a later process that reused the number.
    launcher.reset();
    // connect() waits for the count to rise, so the old client has to be gone from it before the
    // next one comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientCount() == 0; }, 2000));
    server.setLauncher(self, started + 1);
    auto impostor = connect();
    // The pid still matches but the start time is off by one, so the client is asked about like
    // any other program.
    EXPECT_EQ(approver.ids.size(), 1);
    EXPECT_FALSE(approver.clients.first().isLauncher);
}

TEST_F(RemoteControlServerTest, TwoHundredConnectionsOfTheLauncherHeldAtOnceAreAllServed)
{
    server.setApprover(&approver);
    const int64_t self = QCoreApplication::applicationPid();
    server.setLauncher(self, PeerProcess::startTime(self));
    std::vector<std::unique_ptr<Client>> clients;
    // Does without the fixture's connect(), which waits for the server after each client; the
    // count is awaited once below, for all 200.
    for (int i = 0; i < 200; ++i) {
        clients.push_back(std::make_unique<Client>());
        ASSERT_TRUE(clients.back()->connectTo(server.socketPath())) << i;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientCount() == 200; }, 10000)) << server.clientCount();
    // Everything is sent before the first reply is awaited, so the requests of all the clients are
    // under way together.
    for (int i = 0; i < 200; ++i)
        clients[i]->send(line(request("t.echo", i, { { "n", i } })));
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(clients[i]->waitReplies(1)) << i;
        // Each client sent its own number, so a reply that went to the wrong connection would show
        // here.
        EXPECT_EQ(clients[i]->replies.at(0).value("result").toObject().value("n").toInt(), i);
    }
    EXPECT_TRUE(approver.ids.isEmpty());
    EXPECT_FALSE(log.contains("dropping client"));
}

TEST_F(RemoteControlServerTest, AWaitingClientHoldsAHundredLinesOfAMebibyteEach)
{
    // Answers with the length alone, so the replies stay small though each request carries about a
    // mebibyte.
    dispatcher.addMethod(QStringLiteral("t.size"), QString(), [](const QJsonObject& params) {
        return QJsonValue(QJsonObject { { "size", params.value("pad").toString().size() } });
    });
    server.setApprover(&approver);
    auto client = connect();
    ASSERT_EQ(approver.ids.size(), 1);
    // Each line as long as a line may be.
    const QByteArray empty = line(request("t.size", 100, { { "pad", "" } }));
    // Without its line feed the empty line is 64 bytes long, which leaves 1048576 - 64 = 1048512
    // for the pad. The ids 100 to 199 all have three digits, so one padding fits every line.
    const int padding = 1048576 - static_cast<int>(empty.size() - 1);
    for (int i = 100; i < 200; ++i) {
        const QByteArray text = line(request("t.size", i, { { "pad", QString(padding, QLatin1Char('p')) } }));
        ASSERT_EQ(text.size(), 1048577);
        client->send(text);
    }
    // The client's socket buffers what the server has not taken yet, up to about 100 MiB. Only
    // when that is all written do the checks below say something about the whole load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->socket->bytesToWrite() == 0; }, 120000));
    settle();
    EXPECT_TRUE(client->isConnected());
    EXPECT_TRUE(client->replies.isEmpty());

    server.onApprovalAnswered(approver.ids.first(), true);
    ASSERT_TRUE(client->waitReplies(100, 120000)) << client->replies.size();
    for (int i = 0; i < 100; ++i) {
        // The ids began at 100, so the reply at index 0 belongs to the id 100.
        EXPECT_EQ(client->replies.at(i).value("id").toInt(), i + 100);
        EXPECT_EQ(client->replies.at(i).value("result").toObject().value("size").toInt(), padding);
    }
    EXPECT_FALSE(log.contains("dropping client"));
}

TEST_F(RemoteControlServerTest, AClientWithTooManyQueuedRequestsWaitsToBeReadAndIsNotDropped)
{
    RemoteControlServer::Limits limits;
    limits.maxQueuedRequests = 4;
    server.setLimits(limits);
    // Switched off before the client connects, so that none of the four requests can run early and
    // the limit of 4 is reached.
    canRun = false;
    auto client = connect();
    QByteArray four;
    for (int i = 1; i <= 4; ++i)
        four += line(request("t.echo", i));
    client->send(four);
    settle();
    // Not read while the four wait: its parse error is not answered yet.
    client->send("not json\n");
    // Time for an error reply to come if the server did read on; the check below wants none.
    settle();
    EXPECT_TRUE(client->replies.isEmpty());
    canRun = true;
    ASSERT_TRUE(client->waitReplies(5));
    // It is read again once the queue has run half of its requests; a protocol error is answered
    // at once, also before the replies of requests still queued.
    QList<int> echoes;
    // Stays -1 if no parse error is among the replies, and the check for at least 2 then fails.
    int parseError = -1;
    for (int i = 0; i < 5; ++i) {
        if (errorCode(client->replies.at(i)) == -32700)
            parseError = i;
        else
            echoes.append(client->replies.at(i).value("id").toInt());
    }
    EXPECT_EQ(echoes, QList<int>({ 1, 2, 3, 4 }));
    // This is a position among the five replies. Reading resumes once half of the four requests
    // have run, so two echoes are already answered and the error can be at index 2 at the
    // earliest.
    EXPECT_GE(parseError, 2);
    EXPECT_TRUE(client->isConnected());
}

// A plain socket of the test, read only when the test says so.
class RawClient {
public:
    explicit RawClient(const QString& path)
        : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copies one byte less than fits into a zeroed address, so the path stays null-terminated;
        // a longer path would be cut.
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
        // On a Unix socket a non-blocking connect succeeds or fails at once, so there is nothing
        // to wait for.
        connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { close(m_fd); }

    // As much as the socket takes now; nothing once the server has closed it.
    void send(const QByteArray& bytes)
    {
        (void)!::send(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    }
    // Ends the sending direction only: the server sees the end of the stream, while its replies
    // can still be read here.
    void shutdownWriting() { shutdown(m_fd, SHUT_WR); }
    // Reads what comes, running the test's event loop meanwhile, until the server closes.
    bool readToEnd(int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                char buffer[65536];
                for (;;) {
                    const ssize_t count = read(m_fd, buffer, sizeof buffer);
                    if (count > 0) {
                        received.append(buffer, count);
                        continue;
                    }
                    // An empty socket is not the end: EAGAIN returns false and the wait goes on.
                    // Zero means that the server has closed, and another error, such as a reset,
                    // ends the wait as well.
                    return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                }
            },
            timeoutMs);
    }

    bool connected = false;
    QByteArray received;

private:
    int m_fd;
};

TEST_F(RemoteControlServerTest, AClientThatNeverReadsIsDroppedAtTheReplyBoundWhileOthersAreServed)
{
    RemoteControlServer::Limits limits;
    // Each t.big reply holds 16384 bytes of padding, so about four of them reach this bound once
    // the socket itself takes no more.
    limits.maxWaitingReplyBytes = 65536;
    server.setLimits(limits);
    int answered = 0;
    dispatcher.addMethod(QStringLiteral("t.big"), QString(), [&](const QJsonObject&) {
        ++answered;
        return QJsonValue(QJsonObject { { "pad", QString(16384, QLatin1Char('p')) } });
    });
    RawClient silent(server.socketPath());
    ASSERT_TRUE(silent.connected);
    auto other = connect();
    const QString warning
        = "(Warning) RemoteControl: dropping client, more than 65536 bytes of replies waiting";
    int64_t mostWaiting = 0;
    int sent = 0;
    // The socket's own buffers take the first replies, and how many fit depends on the system.
    // Requests therefore go out one at a time until the warning is logged, 400 at most so that the
    // loop ends in any case.
    while (!log.contains(warning) && sent < 400) {
        silent.send(line(request("t.big", sent)));
        ++sent;
        // Waiting for the log as well is needed: a request sent to a client just dropped may never
        // run, and answered would then stay below sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == sent || log.contains(warning); }, 5000)) << sent;
        // Sampled after every request, because dropping the client brings the total down again.
        mostWaiting = std::max(mostWaiting, server.waitingReplyBytes());
        // Every tenth round another client has to get its answer while the silent one is clogged.
        if (sent % 10 == 0) {
            EXPECT_TRUE(other->call("app.ping").contains("result")) << sent;
        }
    }
    EXPECT_TRUE(log.contains(warning)) << sent << " requests sent";
    // What waits is the bound and one reply at most.
    EXPECT_LE(mostWaiting, 65536 + 16384 + 64);
    // The silent client is gone and the other one remains.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientCount() == 1; }, 2000));
    // The bytes held for the dropped client have left the total with it.
    EXPECT_EQ(server.waitingReplyBytes(), 0);
    EXPECT_TRUE(other->call("app.ping").contains("result"));
}

TEST_F(RemoteControlServerTest, AClientThatShutsItsSideIsAnsweredAndThenClosed)
{
    RawClient client(server.socketPath());
    ASSERT_TRUE(client.connected);
    client.send(line(request("t.echo", 1)) + line(request("t.echo", 2)));
    // Both requests are already in the socket, so the server still finds them before the end of
    // the stream.
    client.shutdownWriting();
    ASSERT_TRUE(client.readToEnd());
    const QList<QByteArray> lines = client.received.split('\n');
    // Two replies, each with a line feed at its end, split into three parts, of which the last is
    // empty.
    ASSERT_EQ(lines.size(), 3) << client.received.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(0)).object().value("id").toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(1)).object().value("id").toInt(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.clientCount() == 0; }, 2000));
}

TEST_F(RemoteControlServerTest, DirectMethodsAnswerAtOnceButNeverBeforeTheClientsQueuedRequests)
{
    // A second dispatcher supplies the methods that can be answered without the queue. Its ping
    // returns direct: true and the fixture's ping an empty object, so the result tells which way a
    // request went.
    JsonRpcDispatcher direct;
    direct.addMethod(JsonRpcDispatcher::Method { QStringLiteral("app.ping"), QString(), {}, {},
        [](const QJsonObject&) {
            return QJsonValue(QJsonObject { { "direct", true } });
        },
        true });
    // The direct methods are handed over while the server is stopped; it then listens again under
    // the same name.
    server.stop();
    server.setDirectMethods(direct.anyThreadMethods());
    ASSERT_TRUE(server.listen(name));
    // The queue runs nothing meanwhile.
    canRun = false;
    auto client = connect();
    // Answered although canRun is false: this client has nothing queued, so the direct method can
    // reply at once.
    EXPECT_EQ(client->call("app.ping").value("result").toObject(), QJsonObject({ { "direct", true } }));
    client->send(line(request("t.echo", 2)) + line(request("app.ping", 3)));
    settle();
    // The one reply is that of the first ping. The second ping could be answered directly too, but
    // it would then overtake the echo.
    EXPECT_EQ(client->replies.size(), 1);
    canRun = true;
    ASSERT_TRUE(client->waitReplies(3));
    EXPECT_EQ(client->replies.at(1).value("id").toInt(), 2);
    EXPECT_EQ(client->replies.at(2).value("id").toInt(), 3);
    // The ping that waited behind the echo went through the queue.
    EXPECT_EQ(client->replies.at(2).value("result").toObject(), QJsonObject());
}

// A dialog shown while the window may not take requests (a wait cursor from before it showed) can
// still be looked at and closed; the other requests wait for the window.
TEST_F(RemoteControlServerTest, WhatAWaitingDialogLetsThroughRunsWhileTheWindowIsBusy)
{
    // Names the requests that may run even while canRun is false; here that is the ping, which
    // overtakes the echo sent before it.
    queue.setNestedPredicate([](const QJsonObject& r) { return r.value("method").toString() == "app.ping"; });
    canRun = false;
    auto client = connect();
    client->send(line(request("t.echo", 1)) + line(request("app.ping", 2)));
    ASSERT_TRUE(client->waitReplies(1));
    EXPECT_EQ(client->replies.at(0).value("id").toInt(), 2);
    settle();
    // The echo is not among the requests let through, so it is held until canRun is true.
    EXPECT_EQ(client->replies.size(), 1) << "the echo waits for the window";
    canRun = true;
    ASSERT_TRUE(client->waitReplies(2));
    EXPECT_EQ(client->replies.at(1).value("id").toInt(), 1);
}

// The close of app.quit is left for after its reply: a request behind it in the same write runs
// only once that work has run, and the work runs outside any request.
TEST_F(RemoteControlServerTest, WorkLeftForAfterAReplyRunsBeforeTheNextRequest)
{
    QStringList order;
    dispatcher.addMethod(QStringLiteral("t.leave"), QString(), [&](const QJsonObject&) {
        order.append("leave");
        // isBusy() is asked when the work runs, not when it is left. If a request were still being
        // run then, the other text would go into order and the comparison below would fail.
        queue.runAfterRequest([&] { order.append(queue.isBusy() ? "work inside a request" : "work"); });
        return QJsonValue(QJsonObject());
    });
    dispatcher.addMethod(QStringLiteral("t.note"), QString(), [&](const QJsonObject&) {
        order.append("note");
        return QJsonValue(QJsonObject());
    });
    auto client = connect();
    // One write puts the note right behind the first request, where it would run ahead of the work
    // if the queue simply went on.
    client->send(line(request("t.leave", 1)) + line(request("t.note", 2)));
    ASSERT_TRUE(client->waitReplies(2));
    EXPECT_EQ(order, QStringList({ "leave", "work", "note" }));
}

// Once the program ends, what waits is answered with an error instead of run (a notification gets
// nothing), but for what a waiting dialog lets through while it waits.
TEST_F(RemoteControlServerTest, OnceTheProgramEndsWaitingRequestsAreAnswered)
{
    // The predicates read these two flags on each call, so changing them takes the queue from a
    // waiting dialog to the end of the program and then to an end without a dialog.
    bool dialog = true;
    bool ending = false;
    queue.setNestedPredicate(
        [&](const QJsonObject& r) { return dialog && r.value("method").toString() == "app.ping"; });
    queue.setEndingPredicate([&] { return ending; });
    canRun = false;
    auto client = connect();
    client->send(line(request("t.echo", 1)) + line(request("t.echo", QJsonValue::Undefined))
        + line(request("app.ping", 3)));
    // Only the ping gets through while the window is busy; the echo and the notification in front
    // of it go on waiting.
    ASSERT_TRUE(client->waitReplies(1));
    EXPECT_EQ(client->replies.at(0).value("id").toInt(), 3);
    // canRun stays false for the whole test, so from here on a reply to an echo can only be the
    // error for quitting.
    ending = true;
    ASSERT_TRUE(client->waitReplies(2));
    EXPECT_EQ(client->replies.at(1),
        JsonRpcDispatcher::makeErrorReply(1, -32004, "the app is quitting: \"t.echo\" was not run",
            QJsonObject { { "method", "t.echo" } }));
    // Requests that arrive during the ending are treated alike: the echo is refused, while the
    // ping still runs because the dialog is still there.
    client->send(line(request("t.echo", 4)) + line(request("app.ping", 5)));
    ASSERT_TRUE(client->waitReplies(4));
    EXPECT_EQ(errorCode(client->replies.at(2)), -32004);
    EXPECT_EQ(client->replies.at(2).value("id").toInt(), 4);
    EXPECT_TRUE(client->replies.at(3).contains("result"));
    // With the dialog gone nothing is let through any more, and the ping is refused as well.
    dialog = false;
    EXPECT_EQ(errorCode(client->call("app.ping", {}, 6)), -32004);
    settle();
    // The five are ping 3, echo 1, echo 4, ping 5 and ping 6; a sixth could only belong to the
    // notification.
    EXPECT_EQ(client->replies.size(), 5) << "the notification got a reply";
}

// Shut down for good, the server reads what the clients sent, the queue answers it, then the
// connections close and the socket goes; later requests are answered at once.
TEST_F(RemoteControlServerTest, AtShutDownWhatWasSentIsAnsweredBeforeTheSocketGoes)
{
    // Nothing may run in this test, so the two echoes can only be answered by the closing of the
    // queue.
    canRun = false;
    RawClient client(server.socketPath());
    ASSERT_TRUE(client.connected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.clientCount() == 1; }, 2000));
    client.send(line(request("t.echo", 1)) + line(request("t.echo", 2)));
    // Kept now, because the file is looked for after the server has shut down.
    const QString socket = server.socketPath();
    // The queue is closed before the server shuts down, so that requests the server still reads
    // get the error at once instead of waiting for canRun.
    queue.close();
    server.shutDown();
    ASSERT_TRUE(client.readToEnd());
    const QList<QByteArray> lines = client.received.split('\n');
    ASSERT_EQ(lines.size(), 3) << client.received.toStdString();
    for (int i = 0; i < 2; ++i) {
        const QJsonObject reply = QJsonDocument::fromJson(lines.at(i)).object();
        EXPECT_EQ(reply.value("id").toInt(), i + 1);
        EXPECT_EQ(errorCode(reply), -32004);
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
    std::optional<QJsonObject> late;
    // Goes straight to the closed queue, without a socket. The callback has to run within
    // submit(), as the check follows without a pass of the event loop; this is also why late can
    // be captured by reference.
    queue.submit(request("t.echo", 3), [&](const QJsonObject& reply) { late = reply; });
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(errorCode(*late), -32004);
}

TEST_F(RemoteControlServerTest, ASecondServerOnTheNameFails)
{
    RemoteControlServer second(queue);
    EXPECT_FALSE(second.listen(name));
    EXPECT_EQ(second.errorString(), QStringLiteral("\"%1\" is already in use by another instance").arg(name));
    // The failed attempt must not disturb the server that holds the name: it goes on listening and
    // still answers.
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(connect()->call("app.ping").contains("result"));
}

// What is already at the socket's path in a runtime folder: only a socket nobody listens on, as a
// crashed instance leaves it, is replaced.
TEST(RemoteControlListenTest, OnlyAStaleSocketAtThePathIsReplaced)
{
    TestSupport::TempDir temp;
    const QString runtime = QString::fromStdString(temp.file("runtime").string());
    ASSERT_EQ(mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    const QString outside = QString::fromStdString(temp.file("outside.txt").string());
    // Both variables name the same folder, so a name given to the bundle becomes a path directly
    // inside it.
    RemoteTest::EnvironmentScope scope(QFile::encodeName(runtime), QFile::encodeName(runtime));
    RemoteTest::LogCapture log;

    auto writeFile = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("my notes\n") == 9;
    };
    // Binding creates the socket file, and closing the descriptor does not remove it. As nobody
    // listens on it, a connection to it is refused, just as after a crash.
    auto staleSocket = [](const QString& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
        const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return bound;
    };
    // make puts something at the path and tells whether that worked; listens is what the bundle
    // should then return.
    struct Case {
        QString name;
        std::function<bool(const QString&)> make;
        bool listens;
    };
    const Case cases[] = {
        { "notes.txt", writeFile, false },
        { "folder", [](const QString& path) { return QDir().mkdir(path); }, false },
        { "link",
            [&](const QString& path) {
                // The link leads to a file outside the folder, so the test can check both that the
                // link stays and that the file behind it is not written to.
                return writeFile(outside)
                    && symlink(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData())
                    == 0;
            },
            false },
        { "stale", staleSocket, true },
        { "fresh", [](const QString&) { return true; }, true },
    };
    for (const Case& c : cases) {
        const QString path = runtime + "/" + c.name;
        ASSERT_TRUE(c.make(path)) << c.name.toStdString();
        struct stat before { };
        // lstat() looks at the link itself and not at its target. For "fresh" there is nothing at
        // the path, so existed is false, which is fine as that case listens.
        const bool existed = lstat(QFile::encodeName(path).constData(), &before) == 0;
        RemoteControlBundle bundle(nullptr, "t", "1", {}, {});
        EXPECT_EQ(bundle.listen(c.name), c.listens) << c.name.toStdString();
        struct stat after { };
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0) << c.name.toStdString();
        if (c.listens) {
            EXPECT_TRUE(S_ISSOCK(after.st_mode)) << c.name.toStdString();
            // Listening alone is not enough: a real request has to be answered through the new
            // socket.
            Client client;
            ASSERT_TRUE(client.connectTo(path));
            EXPECT_TRUE(client.call("app.ping").contains("result")) << c.name.toStdString();
            continue;
        }
        // Left exactly as it was.
        ASSERT_TRUE(existed);
        // The inode stands for the entry itself and the mode for its type and permissions; both
        // have to be what they were before listen().
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name.toStdString();
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name.toStdString();
        EXPECT_TRUE(log.contains(
            QStringLiteral("(Error)   RemoteControl: cannot listen on \"%1\": \"%2\" is there and "
                           "is not a socket; it is left as it is")
                .arg(c.name, path)))
            << c.name.toStdString();
    }
    // The contents have to be untouched too, both in the plain file and in the one behind the
    // link.
    QFile notes(runtime + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "my notes\n");
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "my notes\n");
}

TEST_F(RemoteControlServerTest, TheSocketIsUserOnlyInAPrivateFolder)
{
    const QString path = server.socketPath();
    struct stat info { };
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask 077 picks the bits of group and others: 0600 gives 0 and passes, while 0660 would
    // give 060 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_TRUE(RemoteSocketPath::isPrivateFolder(QFileInfo(path).absolutePath()));
    // A leading @ is the usual way to write an abstract socket, which has no file and therefore no
    // file permissions.
    EXPECT_FALSE(path.startsWith(QLatin1Char('@')));
}

// A child process that connects under another uid; its exit code says what it saw.
int connectAsOtherUser(const QByteArray& path)
{
    // The child exits with 0 when the connection ended without an answer, 1 when something was
    // answered, 2 when nothing came within five seconds and 3 when the setup failed. The function
    // returns -1 if the child does not finish in ten seconds or is ended by a signal.
    const pid_t child = fork();
    // The child leaves through _exit() everywhere, so that exit handlers and buffered output
    // copied from the test process are not run or written a second time.
    if (child == 0) {
        // Keep the capabilities across the uid change, then take back the right to reach the
        // root-only folder: the kernel records uid 65534 for the connection.
        if (prctl(PR_SET_KEEPCAPS, 1) != 0 || setresuid(65534, 65534, 65534) != 0)
            _exit(3);
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        // Version 3 of the interface splits the capability sets over two elements of 32 bits each,
        // so the array needs both.
        __user_cap_data_struct data[2] {};
        if (syscall(SYS_capget, &header, data) != 0)
            _exit(3);
        // Leaving uid 0 clears the effective set, while the kept capabilities remain in the
        // permitted one. Copying them back makes them count again; the first element holds
        // capabilities 0 to 31, among them the one that overrides file permissions.
        data[0].effective = data[0].permitted;
        if (syscall(SYS_capset, &header, data) != 0)
            _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(3);
        const char request[] = "{\"jsonrpc\":\"2.0\",\"method\":\"app.ping\",\"id\":1}\n";
        // The server may have closed already: no SIGPIPE for that.
        (void)!send(fd, request, sizeof(request) - 1, MSG_NOSIGNAL);
        pollfd wait { fd, POLLIN, 0 };
        if (poll(&wait, 1, 5000) <= 0)
            _exit(2);
        char byte = 0;
        // End of stream or a reset: nothing was answered.
        _exit(read(fd, &byte, 1) > 0 ? 1 : 0);
    }
    int status = 0;
    // Asks again and again without blocking, as a blocking waitpid() would stop this thread's
    // event loop while the child waits for the server.
    if (!QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000))
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RemoteControlServerTest, APeerOfAnotherUserIsDroppedBeforeAnyLineIsRead)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    server.setApprover(&approver);
    const int outcome = connectAsOtherUser(QFile::encodeName(server.socketPath()));
    // A failed setup in the child says nothing about the server, so the test is skipped and not
    // failed.
    if (outcome == 3)
        GTEST_SKIP() << "this machine does not let a child change its uid";
    EXPECT_EQ(outcome, 0) << "the other user's connection should end without a reply";
    // The uid is checked before approval, so the user is not asked about such a client.
    EXPECT_TRUE(approver.ids.isEmpty());
    EXPECT_TRUE(log.contains("(Warning) RemoteControl: dropping client of another user (uid 65534)"));
}

TEST(RemoteControlServerTextTest, LogTextsOfClientsAndLines)
{
    // The text grows with what is known: a fallback when nothing is, a question mark for the name
    // when there is only a pid, and the full form once name and parent are filled in.
    ClientInfo info;
    EXPECT_EQ(RemoteControlServer::describeClient(info), "an unidentified program");
    info.pid = 12;
    EXPECT_EQ(RemoteControlServer::describeClient(info), "? (pid 12)");
    info.name = "python3";
    info.startedBy = "bash";
    EXPECT_EQ(RemoteControlServer::describeClient(info), "python3 (pid 12, started by bash)");

    // A line of 300 bytes is logged whole. With two more, its first 300 are kept and the full size
    // is added, 300 + 2 = 302.
    const QByteArray exact(300, 'a');
    EXPECT_EQ(RemoteControlServer::abbreviateForLog(exact), QString(exact));
    EXPECT_EQ(RemoteControlServer::abbreviateForLog(exact + "bc"), QString(exact) + "... (302 bytes)");
}

} // namespace
