/*
 * Runs a real remote control host on a local socket and talks to it through test clients in the
 * same process, with a window double whose flags say whether the application is ready. A
 * connection is first let in, by the user's answer to a question or because its process is the
 * registered launcher. Its requests then pass a queue that runs them, holds them while the window
 * is busy, or refuses them while a modal dialog waits or after the window has closed. Tests that
 * want no question call trustThisProcess() before connect().
 */
#include "Remote/Host/RemoteControlHost.h"

#include "Platform/PeerProcess/PeerProcess.h"
#include "Remote/Host/RemoteHostWindow.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "RemoteTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using RemoteTest::Client;
using RemoteTest::line;
using RemoteTest::request;

namespace {

// The initial values describe an open, idle window that takes requests. Tests set the fields
// directly, and the host sees the change when it next asks.
class WindowDouble : public RemoteHostWindow {
public:
    QWidget* hostWidget() override { return &window; }
    bool isStartupFinished() const override { return startupFinished; }
    bool isOpeningFile() const override { return openingFile; }
    int waitCursorDepth() const override { return waitDepth; }
    bool isClosing() const override { return closing; }
    bool hasClosed() const override { return closed; }
    void settleCommandStates() override { ++settles; }

    QMainWindow window;
    int settles = 0;
    bool startupFinished = true;
    bool openingFile = false;
    int waitDepth = 0;
    bool closing = false;
    bool closed = false;
};

// Runs the event loop for up to three seconds until a visible message box with the application's
// title appears, and returns null if none does. The title tells the host's question from the other
// boxes these tests open. The box is not the caller's to delete, and it can vanish once the
// question is withdrawn.
QMessageBox* openQuestion()
{
    QMessageBox* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible() && box->windowTitle() == "Tonaspect Video") {
                    found = box;
                    return true;
                }
            }
            return false;
        },
        3000);
    return found;
}

// Compares the whole text, case included, and returns null when no button matches. The box itself
// must not be null.
QPushButton* buttonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

// Missing keys read as 0, so a reply that holds a result, or no reply object at all, gives 0.
int errorCode(const QJsonObject& reply)
{
    return reply.value("error").toObject().value("code").toInt();
}

class RemoteControlHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.window.resize(400, 300);
        window.window.show();
        name = RemoteTest::uniqueName();
        host = startRemoteControl(window, nullptr, name);
        ASSERT_NE(host, nullptr);
        // An ordinary method, unknown to the list of those allowed while a dialog waits. The tests
        // use it to see whether normal work runs, waits or is refused.
        host->dispatcher().addMethod("t.work", "", [](const QJsonObject&) {
            return QJsonValue(QJsonObject { { "done", true } });
        });
    }
    void TearDown() override
    {
        // The host goes first, while the window it is a child of still exists; a test that has
        // already deleted it leaves null here, which delete accepts. Questions or dialogs still on
        // screen are then closed so that they do not reach the next test.
        delete host;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &window.window && widget->isVisible())
                widget->close();
        }
    }

    // Clients of this process are served without a question.
    void trustThisProcess()
    {
        const int64_t self = QCoreApplication::applicationPid();
        // Process numbers are reused by the system, so the start time goes with the number to
        // identify this process. Tests call this before connect(), since a client that is not
        // recognised raises the question.
        host->bundle().server.setLauncher(self, PeerProcess::startTime(self));
    }

    std::unique_ptr<Client> connect()
    {
        auto client = std::make_unique<Client>();
        EXPECT_TRUE(client->connectTo(host->bundle().server.socketPath()));
        return client;
    }

    // Declared first, so that it captures from before the host starts until after the window is
    // gone. The host pointer below does not own: the window is the host's parent.
    RemoteTest::LogCapture log;
    WindowDouble window;
    QString name;
    RemoteControlHost* host = nullptr;
};

// Uses no fixture, because the fixture's SetUp() would already have started a host and written to
// the log.
TEST(RemoteControlStartTest, WithoutANameNothingStarts)
{
    RemoteTest::LogCapture log;
    WindowDouble window;
    EXPECT_EQ(startRemoteControl(window, nullptr, QString()), nullptr);
    EXPECT_TRUE(window.window.findChildren<RemoteControlHost*>().isEmpty());
    EXPECT_FALSE(log.contains("RemoteControl"));
}

TEST_F(RemoteControlHostTest, StartingListensAsAChildOfTheWindowAndLogs)
{
    EXPECT_EQ(host->parent(), &window.window);
    EXPECT_TRUE(log.contains(
        "(Message) RemoteControl: clients other than the one that started the app need the user's approval"));
    // The count covers what the host registers while it starts; t.work is added afterwards and is
    // not in it. A change to the set of built-in methods changes the number.
    EXPECT_TRUE(
        log.contains(QStringLiteral("(Message) RemoteControl: listening on \"%1\", 29 methods").arg(name)));
}

TEST_F(RemoteControlHostTest, EachRequestSettlesTheWindowsCommandStatesBeforeItsReply)
{
    // Three values tell the order: -1 would mean that the method did not run, 0 that it ran before
    // the command states were settled, and the count of 1 after dispatch() that they were settled
    // once before the reply was handed back.
    int seen = -1;
    host->dispatcher().addMethod("t.look", "", [&](const QJsonObject&) {
        seen = window.settles;
        return QJsonValue(1);
    });
    const std::optional<QJsonObject> reply = host->dispatcher().dispatch(request("t.look", 1));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->value("result").toInt(), 1);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(window.settles, 1);
}

TEST_F(RemoteControlHostTest, ASecondInstanceOnTheNameRunsWithoutRemoteControl)
{
    WindowDouble other;
    EXPECT_EQ(startRemoteControl(other, nullptr, name), nullptr);
    EXPECT_TRUE(other.window.findChildren<RemoteControlHost*>().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral(
        "(Error)   RemoteControl: cannot listen on \"%1\": \"%1\" is already in use by another instance")
                                 .arg(name)));
}

TEST_F(RemoteControlHostTest, TheUserAllowsAProgramAndItsHeldRequestsRun)
{
    auto client = connect();
    QMessageBox* box = openQuestion();
    ASSERT_NE(box, nullptr);
    // The client lives in this process, so the program asked about is the test executable itself,
    // and the one that started it is whatever launched the test.
    const QString exe = PeerProcess::executablePath(QCoreApplication::applicationPid());
    const QString parent
        = QFileInfo(PeerProcess::executablePath(PeerProcess::parentPid(QCoreApplication::applicationPid())))
              .fileName();
    EXPECT_EQ(box->text(),
        QStringLiteral("Allow \"%1\", started by \"%2\", to control Tonaspect Video?")
            .arg(QFileInfo(exe).fileName(), parent));
    EXPECT_TRUE(
        box->informativeText().startsWith("It could then do everything you can do in Tonaspect Video"));
    EXPECT_TRUE(box->informativeText().endsWith("\n\n" + exe));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), &window.window);
    // Refusing is the default, so a stray Enter does not let a program in.
    EXPECT_EQ(box->defaultButton(), buttonNamed(box, "Don't Allow"));

    // Both requests are sent while the question is open. Even app.ping, which a waiting dialog
    // lets through for an allowed client, is held until the user has decided.
    client->send(line(request("t.work", 1)) + line(request("app.ping", 2)));
    QTest::qWait(100);
    EXPECT_TRUE(client->replies.isEmpty());
    // The question is not a dialog that blocks allowed work.
    QTest::mouseClick(buttonNamed(box, "Allow"), Qt::LeftButton);
    ASSERT_TRUE(client->waitReplies(2));
    EXPECT_TRUE(client->replies.at(0).value("result").toObject().value("done").toBool());
    EXPECT_EQ(client->replies.at(1).value("id").toInt(), 2);
}

TEST_F(RemoteControlHostTest, EscapeRefusesTheProgram)
{
    auto client = connect();
    // Sent before the answer, so that there is a held request to refuse. It gets its own error
    // reply before the connection closes, which is why the replies are counted after the
    // disconnection.
    client->send(line(request("app.ping", 1)));
    QMessageBox* box = openQuestion();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_TRUE(client->waitDisconnected());
    ASSERT_EQ(client->replies.size(), 1);
    EXPECT_EQ(errorCode(client->replies.at(0)), -32007);
    EXPECT_TRUE(log.contains("RemoteControl: the user refused "));
}

TEST_F(RemoteControlHostTest, AnUnidentifiedProgramIsAskedAboutAndAWithdrawnQuestionCloses)
{
    // Asks directly, without a connection: 77 is just a number that forgetClient() must be given
    // again. The empty ClientInfo leads to the wording for an unidentified program, with no path
    // at the end.
    host->approveClient(77, ClientInfo {});
    QMessageBox* box = openQuestion();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Allow an unidentified program to control Tonaspect Video?");
    EXPECT_TRUE(box->informativeText().endsWith("such as your AI assistant."));
    // The box may be hidden or deleted when its question is withdrawn; the QPointer turns null on
    // deletion, so both count as closed.
    QPointer<QMessageBox> guarded(box);
    host->forgetClient(77);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guarded || !guarded->isVisible(); }, 2000));
}

TEST_F(RemoteControlHostTest, AClientLeavingWithdrawsItsQuestion)
{
    auto client = connect();
    QPointer<QMessageBox> box = openQuestion();
    ASSERT_TRUE(box);
    client.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 3000));
}

TEST_F(RemoteControlHostTest, AWaitingModalDialogLetsOnlyTheAllowListThrough)
{
    trustThisProcess();
    auto client = connect();
    QMessageBox modal(QMessageBox::Warning, "Save Changes?", "Do you want to save the changes made to a.wav?",
        QMessageBox::Save | QMessageBox::Cancel);
    // Shown with show() and not exec(), so that the test goes on while the dialog is modal for the
    // whole application.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 2000));

    EXPECT_TRUE(client->call("app.ping").contains("result"));
    const QJsonObject refused = client->call("t.work");
    const QJsonObject error = refused.value("error").toObject();
    EXPECT_EQ(error.value("code").toInt(), -32008);
    EXPECT_EQ(error.value("message").toString(),
        "a dialog waits for an answer (\"Do you want to save the changes made to a.wav?\"): until it is "
        "closed, by hand "
        "or with window.closeModal, only that and the commands that look at windows run");
    EXPECT_EQ(error.value("data").toObject(),
        QJsonObject({ { "method", "t.work" }, { "className", "QMessageBox" }, { "title", "Save Changes?" },
            { "text", "Do you want to save the changes made to a.wav?" } }));

    modal.hide();
    EXPECT_TRUE(client->call("t.work").contains("result"));
}

TEST_F(RemoteControlHostTest, TheHostsOwnQuestionDoesNotBlockAllowedClients)
{
    trustThisProcess();
    auto allowed = connect();
    EXPECT_TRUE(allowed->call("app.ping").contains("result"));
    // Opens a question for a second, made-up client while the first is already allowed. The host
    // leaves its own question out of activeModalDialog(), so t.work runs, whereas app.waitIdle
    // still counts it and gives up at once with its timeout of 0.
    host->approveClient(5, ClientInfo {});
    ASSERT_NE(openQuestion(), nullptr);
    EXPECT_EQ(host->activeModalDialog(), nullptr);
    EXPECT_TRUE(allowed->call("t.work").contains("result"));
    // It is still a modal widget: the application has not settled.
    EXPECT_EQ(errorCode(allowed->call("app.waitIdle", { { "timeoutMs", 0 } })), -32005);
}

TEST_F(RemoteControlHostTest, RequestsWaitWhileTheApplicationIsBusy)
{
    trustThisProcess();
    auto client = connect();
    // busy(true) puts one obstacle in the way and busy(false) removes it, so that the cases do not
    // add up.
    struct Case {
        const char* what;
        std::function<void(bool)> busy;
    };
    QProgressDialog progress("Opening…", "Cancel", 0, 0);
    const Case cases[] = {
        { "start-up not finished", [&](bool on) { window.startupFinished = !on; } },
        { "opening a file", [&](bool on) { window.openingFile = on; } },
        { "wait cursor", [&](bool on) { window.waitDepth = on ? 1 : 0; } },
        { "closing with a question", [&](bool on) { window.closing = on; } },
        { "progress dialog",
            [&](bool on) {
                // Modal as well, yet treated as work in progress and not as a dialog that waits
                // for an answer: t.work is held here, where a message box would have it refused
                // with -32008.
                progress.setWindowModality(Qt::ApplicationModal);
                progress.setVisible(on);
            } },
    };
    int expected = 0;
    for (const Case& c : cases) {
        c.busy(true);
        QCoreApplication::processEvents();
        client->send(line(request("t.work", c.what)));
        // Gives the request time to arrive and, if the host did not hold it, to be answered. The
        // client keeps its earlier replies, so the count must stay at that of the previous cases.
        QTest::qWait(150);
        EXPECT_EQ(client->replies.size(), expected) << c.what;
        c.busy(false);
        ASSERT_TRUE(client->waitReplies(++expected)) << c.what;
        // Waited, not refused.
        EXPECT_TRUE(client->replies.last().contains("result")) << c.what;
    }
}

// A dialog that shows while the window may take no requests can still be listed and closed by a
// script, and what the dialog does not let through is refused at once, as it would be were the
// window not busy; once the dialog has gone, the other requests wait for the window.
TEST_F(RemoteControlHostTest, ADialogShownWhileTheWindowIsBusyCanStillBeClosed)
{
    trustThisProcess();
    // The handler is as plain as that of t.work. What lets it run while a dialog waits is its
    // name, so the methods registered here carry the names of the real commands.
    host->dispatcher().addMethod("window.list", "", [](const QJsonObject&) { return QJsonValue(QJsonArray()); });
    host->dispatcher().addMethod("window.closeModal", "", [this](const QJsonObject&) {
        if (QWidget* dialog = host->activeModalDialog())
            dialog->close();
        return QJsonValue(QJsonObject());
    });
    auto client = connect();
    struct Case {
        const char* what;
        std::function<void(bool)> busy;
    };
    const Case cases[] = {
        { "opening a file", [&](bool on) { window.openingFile = on; } },
        { "wait cursor", [&](bool on) { window.waitDepth = on ? 1 : 0; } },
        { "closing with a question", [&](bool on) { window.closing = on; } },
    };
    int id = 0;
    for (const Case& c : cases) {
        c.busy(true);
        QMessageBox modal(QMessageBox::Warning, "Open Error", "Could not open the file", QMessageBox::Ok);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 2000)) << c.what;
        const QJsonObject refused = client->call("t.work", {}, ++id);
        EXPECT_EQ(errorCode(refused), -32008) << c.what;
        EXPECT_EQ(refused.value("error").toObject().value("data").toObject().value("text").toString(),
            "Could not open the file")
            << c.what;
        EXPECT_TRUE(client->call("window.list", {}, ++id).contains("result")) << c.what;
        EXPECT_TRUE(client->call("window.closeModal", {}, ++id).contains("result")) << c.what;
        EXPECT_FALSE(modal.isVisible()) << c.what;
        const int waiting = ++id;
        client->send(line(request("t.work", waiting)));
        // Taken in and held while the window is busy.
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->bundle().queue.pendingCount() == 1; }, 5000)) << c.what;
        // Looks for the id among all replies, because those to the refused, list and close
        // requests are already there and a count would say nothing about this one.
        const auto answered = [&] {
            return std::any_of(client->replies.begin(), client->replies.end(),
                [&](const QJsonObject& reply) { return reply.value("id").toInt() == waiting; });
        };
        EXPECT_FALSE(answered()) << c.what << ": the request did not wait for the window";
        c.busy(false);
        EXPECT_TRUE(QTest::qWaitFor(answered, 5000)) << c.what;
    }
}

// Once the window has closed, the documents and the engine are gone: a request is answered instead
// of run, but a dialog that still waits (a failed save of the settings) can be looked at and closed.
TEST_F(RemoteControlHostTest, OnceTheWindowHasClosedOnlyAWaitingDialogIsServed)
{
    trustThisProcess();
    host->dispatcher().addMethod("window.list", "", [](const QJsonObject&) { return QJsonValue(QJsonArray()); });
    auto client = connect();
    ASSERT_TRUE(client->call("t.work").contains("result"));
    window.closing = true;
    window.closed = true;
    QMessageBox modal(QMessageBox::Critical, "Unhandled Exception", "Could not save the settings",
        QMessageBox::Ok);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 2000));
    EXPECT_TRUE(client->call("window.list", {}, 2).contains("result"));
    // The dialog is still open, but the closed window is judged first: the error is -32004, the
    // app is quitting, and not the -32008 of a waiting dialog.
    const QJsonObject refused = client->call("t.work", {}, 3);
    EXPECT_EQ(refused.value("error").toObject(),
        QJsonObject({ { "code", -32004 }, { "message", "the app is quitting: \"t.work\" was not run" },
            { "data", QJsonObject { { "method", "t.work" } } } }));
    // The exception for window.list lasts as long as the dialog does. Without one, it is refused
    // like other work.
    modal.hide();
    EXPECT_EQ(errorCode(client->call("window.list", {}, 4)), -32004);
}

// Destroyed with the window, the host answers what still waits before the connections close, and
// the socket goes.
TEST_F(RemoteControlHostTest, RequestsStillWaitingWhenTheHostGoesAreAnswered)
{
    trustThisProcess();
    auto client = connect();
    ASSERT_TRUE(client->call("t.work").contains("result"));
    // Read now, because the bundle goes with the host.
    const QString socket = host->bundle().server.socketPath();
    // Closing without having closed makes the requests wait in the queue; with closed set as well
    // they would be answered at once, and nothing would be left for the host to answer when it
    // goes.
    window.closing = true;
    client->send(line(request("t.work", 2)) + line(request("t.work", 3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->bundle().queue.pendingCount() == 2; }, 2000));
    delete host;
    // Keeps TearDown() from deleting the host a second time.
    host = nullptr;
    ASSERT_TRUE(client->waitReplies(3));
    EXPECT_EQ(client->replies.at(1).value("id").toInt(), 2);
    EXPECT_EQ(errorCode(client->replies.at(1)), -32004);
    EXPECT_EQ(client->replies.at(2).value("id").toInt(), 3);
    EXPECT_TRUE(client->waitDisconnected());
    EXPECT_FALSE(QFileInfo::exists(socket));
}

class RemoteControlHostDialogTest : public RemoteControlHostTest {
protected:
    void SetUp() override
    {
        RemoteControlHostTest::SetUp();
        trustThisProcess();
        // exec() runs an event loop inside the handler, so the request is not answered until the
        // dialog closes, while other requests are served from that loop. The result tells who
        // closed it: Rejected for window.closeModal below, Accepted for the timer. The dialog is a
        // local object, so opened turns null when the handler returns.
        host->dispatcher().addMethod("t.openModal", "", [this](const QJsonObject&) {
            QDialog dialog(&window.window);
            dialog.setWindowTitle("Export");
            opened = &dialog;
            // Without a way through the dialog, the test would hang instead of failing.
            QTimer::singleShot(5000, &dialog, &QDialog::accept);
            const int result = dialog.exec();
            return QJsonValue(QJsonObject { { "result", result } });
        });
        host->dispatcher().addMethod("window.closeModal", "", [this](const QJsonObject&) {
            if (auto* dialog = qobject_cast<QDialog*>(host->activeModalDialog()))
                dialog->reject();
            return QJsonValue(QJsonObject());
        });
    }

    QPointer<QDialog> opened;
};

// A script that looks for the dialog while the request that opens it still waits in the queue
// (a busy window): its look, queued behind, runs inside the dialog's loop and closes it.
TEST_F(RemoteControlHostDialogTest, ACloseQueuedBeforeTheDialogOpensRunsInsideIt)
{
    auto client = connect();
    client->send(line(request("t.openModal", 1)) + line(request("window.closeModal", 2)));
    ASSERT_TRUE(client->waitReplies(2, 10000));
    // The replies come in reverse: the close request finishes inside the dialog's loop, and only
    // then can the handler of request 1 return its result.
    EXPECT_EQ(client->replies.at(0).value("id").toInt(), 2);
    EXPECT_EQ(client->replies.at(1).value("result").toObject().value("result").toInt(), QDialog::Rejected);
    EXPECT_TRUE(opened.isNull());
}

TEST_F(RemoteControlHostDialogTest, ARequestThatOpensAModalDialogDoesNotBlockClosingIt)
{
    auto first = connect();
    auto second = connect();
    // The dialog's loop runs inside the first request: the second client speaks from a timer in it.
    // A method outside the allow-list is refused at once with the dialog's title, and the dialog
    // stays for the requests that look and close.
    QTimer::singleShot(300, [&] {
        // Sent in one write, so the close is already on its way when t.work is refused. The
        // replies must still come in the order 10, 11, 12.
        second->send(line(request("t.work", 10)) + line(request("app.ping", 11))
            + line(request("window.closeModal", 12)));
    });
    first->send(line(request("t.openModal", 1)));
    ASSERT_TRUE(first->waitReplies(1, 10000));
    EXPECT_EQ(first->replies.at(0).value("result").toObject().value("result").toInt(), QDialog::Rejected);
    ASSERT_TRUE(second->waitReplies(3));
    EXPECT_EQ(second->replies.at(0).value("id").toInt(), 10);
    // A plain QDialog has no message text, so the message quotes its title and the data has no
    // text entry, unlike that of a QMessageBox.
    EXPECT_EQ(second->replies.at(0).value("error").toObject(),
        QJsonObject({ { "code", -32008 },
            { "message",
                "a dialog waits for an answer (\"Export\"): until it is closed, by hand or with "
                "window.closeModal, only that and the commands that look at windows run" },
            { "data", QJsonObject { { "method", "t.work" }, { "className", "QDialog" }, { "title", "Export" } } } }));
    EXPECT_EQ(second->replies.at(1).value("id").toInt(), 11);
    EXPECT_EQ(second->replies.at(2).value("id").toInt(), 12);
    EXPECT_TRUE(opened.isNull());
    EXPECT_TRUE(second->call("t.work", {}, 13).contains("result"));
}

// A script that waits for each reply before it sends the next, while a request waits in a dialog
// opened from another dialog: what the dialogs do not let through is answered as it comes, with the
// title of the dialog on top, so that the script goes on to close one dialog after the other.
TEST_F(RemoteControlHostDialogTest, InADialogOpenedFromAnotherEachRequestIsAnsweredInTurn)
{
    QPointer<QDialog> inner;
    host->dispatcher().addMethod("t.openNested", "", [&](const QJsonObject&) {
        QDialog outer(&window.window);
        outer.setWindowTitle("Sample Library");
        // Fires once outer.exec() below is running, so the inner dialog opens from within the
        // outer one's loop and two loops are nested inside the one request.
        QTimer::singleShot(0, &outer, [&] {
            QDialog generator(&outer);
            generator.setWindowTitle("Clock Drift Reference");
            inner = &generator;
            // Like the outer dialog's timer of 8000, this ends a loop that nobody closed. The
            // result would then be Accepted and not the Rejected expected at the end.
            QTimer::singleShot(6000, &generator, &QDialog::accept);
            generator.exec();
        });
        QTimer::singleShot(8000, &outer, &QDialog::accept);
        return QJsonValue(QJsonObject { { "result", outer.exec() } });
    });
    auto opener = connect();
    auto script = connect();
    // The script speaks from a timer in the inner dialog's loop, as another process would.
    qint64 took = -1;
    QTimer::singleShot(300, [&] {
        // A failure here leaves the lambda and not the test; took then stays at -1, which the
        // check after the opener's reply also catches.
        ASSERT_TRUE(inner && inner->isVisible());
        QElapsedTimer clock;
        clock.start();
        int id = 20;
        // Topmost dialog first: t.work is refused with the title of the one on top, closing that
        // one uncovers the next, and the second round must name the outer dialog.
        for (const char* title : { "Clock Drift Reference", "Sample Library" }) {
            const QJsonObject refused = script->call("t.work", {}, ++id, 3000);
            EXPECT_EQ(errorCode(refused), -32008) << title;
            EXPECT_EQ(refused.value("error").toObject().value("data").toObject().value("title").toString(), title);
            EXPECT_TRUE(script->call("window.closeModal", {}, ++id, 3000).contains("result")) << title;
        }
        took = clock.elapsed();
    });
    opener->send(line(request("t.openNested", 1)));
    ASSERT_TRUE(opener->waitReplies(1, 10000));
    EXPECT_GE(took, 0);
    // The limit is for all four calls together, well before the timers at 6000 and 8000 could have
    // closed a dialog and let a held request go on.
    EXPECT_LT(took, 3000) << "the refusals waited";
    EXPECT_EQ(opener->replies.at(0).value("result").toObject().value("result").toInt(), QDialog::Rejected);
    EXPECT_TRUE(script->call("t.work", {}, 30).contains("result"));
}

} // namespace
