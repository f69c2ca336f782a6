// Round trips through the real remote-control server on its Unix socket, with a client on the
// same event loop: a single ping (with the Debug log line per request and reply off and on) and a
// single request through the queue, pipelined pings and queued requests from one and from eight
// connections, a request line of one MiB, and the session list of an engine with 50 open sessions.
// Also the window methods that walk a dialog: the clipped-text report and a dialog's capture.
#include "Core/Log/Logger.h"
#include "Engine/RemoteEngineDoubles.h"
#include "Remote/Engine/RemoteEngineCommands.h"
#include "Remote/Gui/RemoteGuiCommands.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteCommandQueue.h"
#include "Remote/Server/RemoteControlServer.h"
#include "Support/MainWindowInterface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLocalSocket>
#include <QMainWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Remote";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct Fixture {
    // Without ping, the caller registers the methods it measures.
    explicit Fixture(bool ping = true)
    {
        application();
        if (ping) {
            // As the program registers them: app.ping on the socket thread, the others through the queue.
            dispatcher.addMethod(JsonRpcDispatcher::Method {
                "app.ping", "", {}, {}, [](const QJsonObject&) { return QJsonValue(QJsonObject()); }, true });
            dispatcher.addMethod(
                "t.queued", "", [](const QJsonObject&) { return QJsonValue(QJsonObject()); });
        }
        server.setLauncher(0, 0);
        server.setDirectMethods(dispatcher.anyThreadMethods());
        server.listen(QStringLiteral("tsv-remote-bench-%1").arg(QCoreApplication::applicationPid()));
    }

    std::unique_ptr<QLocalSocket> connect()
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(server.socketPath());
        socket->waitForConnected(2000);
        return socket;
    }

    // Runs the event loop until the sockets have received that many reply lines in total.
    static void awaitReplies(std::vector<QLocalSocket*>& sockets, int count)
    {
        int seen = 0;
        while (seen < count) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (QLocalSocket* socket : sockets)
                seen += static_cast<int>(socket->readAll().count('\n'));
        }
    }

    JsonRpcDispatcher dispatcher;
    RemoteCommandQueue queue { dispatcher, {} };
    RemoteControlServer server { queue };
};

const QByteArray kPing = "{\"jsonrpc\":\"2.0\",\"method\":\"app.ping\",\"id\":1}\n";

// Arg 1: the log is open at the Debug level, so the server writes a line per request and reply.
struct DebugLogScope {
    explicit DebugLogScope(bool on)
    {
        if (!on)
            return;
        Logger::getInstance()->open(folder.filePath(QStringLiteral("remote.log")), Logger::Debug, true);
    }
    ~DebugLogScope() { Logger::getInstance()->level = previous; }

    int previous = Logger::getInstance()->level.load();
    QTemporaryDir folder;
};

// One request at a time on one connection, each written, flushed and answered before the next;
// the p50 and p99 of the round trips.
void timeRoundTrips(benchmark::State& state, Fixture& fixture, const QByteArray& request)
{
    auto socket = fixture.connect();
    std::vector<QLocalSocket*> sockets { socket.get() };
    std::vector<double> micros;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        socket->write(request);
        socket->flush();
        Fixture::awaitReplies(sockets, 1);
        micros.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void PingRoundTrip(benchmark::State& state)
{
    Fixture fixture;
    const DebugLogScope log(state.range(0) != 0);
    timeRoundTrips(state, fixture, kPing);
}
BENCHMARK(PingRoundTrip)->ArgName("debugLog")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A method that runs on the GUI thread: through the queue and back.
void QueuedRoundTrip(benchmark::State& state)
{
    Fixture fixture;
    timeRoundTrips(state, fixture, "{\"jsonrpc\":\"2.0\",\"method\":\"t.queued\",\"id\":1}\n");
}
BENCHMARK(QueuedRoundTrip)->Unit(benchmark::kMicrosecond);

// Arg 1: connections; arg 2: the method runs on the GUI thread.
void PipelinedPings(benchmark::State& state)
{
    Fixture fixture;
    const int connections = static_cast<int>(state.range(0));
    const QByteArray request
        = state.range(1) != 0 ? "{\"jsonrpc\":\"2.0\",\"method\":\"t.queued\",\"id\":1}\n" : kPing;
    constexpr int kTotal = 10000;
    std::vector<std::unique_ptr<QLocalSocket>> owned;
    std::vector<QLocalSocket*> sockets;
    for (int i = 0; i < connections; ++i) {
        owned.push_back(fixture.connect());
        sockets.push_back(owned.back().get());
    }
    const QByteArray batch = request.repeated(kTotal / connections);
    for (auto _ : state) {
        for (QLocalSocket* socket : sockets)
            socket->write(batch);
        Fixture::awaitReplies(sockets, kTotal);
    }
    state.SetItemsProcessed(state.iterations() * kTotal);
}
BENCHMARK(PipelinedPings)
    ->ArgNames({ "connections", "queued" })
    ->Args({ 1, 0 })
    ->Args({ 8, 0 })
    ->Args({ 1, 1 })
    ->Args({ 8, 1 })
    ->Unit(benchmark::kMillisecond);

void OneMebibyteLine(benchmark::State& state)
{
    Fixture fixture;
    auto socket = fixture.connect();
    std::vector<QLocalSocket*> sockets { socket.get() };
    QByteArray line = "{\"jsonrpc\":\"2.0\",\"method\":\"app.ping\",\"id\":1,\"params\":{\"pad\":\"";
    line += QByteArray(1048576 - line.size() - 3, 'p');
    line += "\"}}\n";
    for (auto _ : state) {
        socket->write(line);
        Fixture::awaitReplies(sockets, 1);
    }
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(OneMebibyteLine)->Unit(benchmark::kMillisecond);

// session.list of an engine with 50 sessions over empty documents, as a client asks for it.
void SessionListOf50(benchmark::State& state)
{
    Fixture fixture(false);
    AppEngine engine { false, false };
    engine.createImplementation(std::make_unique<RemoteTest::EmptySessionFactory>(engine),
        std::make_unique<RemoteTest::SilentAudioFactory>());
    RemoteTest::AccessDouble access(engine);
    RemoteEngineCommands commands(&engine, QStringLiteral("bench"), QStringLiteral("1"), [] { return true; });
    commands.setSessionAccess(&access);
    commands.registerInto(fixture.dispatcher);
    for (int i = 0; i < 50; ++i) {
        FileSession* session = engine.createSession(false, nullptr, nullptr);
        access.stored[session->windowId()].displayName = QStringLiteral("take %1.wav").arg(i);
        engine.activateSession(session, false);
    }
    timeRoundTrips(state, fixture, "{\"jsonrpc\":\"2.0\",\"method\":\"session.list\",\"id\":1}\n");
    engine.shutdown();
}
BENCHMARK(SessionListOf50)->Unit(benchmark::kMicrosecond);

// A settings-like page: 60 rows of a label, a check box and a combo box, some too narrow.
struct WindowFixture {
    WindowFixture()
    {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        for (int row = 0; row < 60; ++row) {
            grid->addWidget(
                new QLabel(QStringLiteral("Setting number %1 with a long caption").arg(row)), row, 0);
            grid->addWidget(new QCheckBox(QStringLiteral("Enabled")), row, 1);
            auto* combo = new QComboBox;
            combo->addItems({ QStringLiteral("Short"), QStringLiteral("A much longer entry of the list") });
            combo->setMaximumWidth(80);
            grid->addWidget(combo, row, 2);
        }
        ui.window.setCentralWidget(page);
        ui.window.resize(500, 1400);
        ui.window.show();
        QCoreApplication::processEvents();
        commands.registerInto(dispatcher);
    }

    QJsonObject call(const QString& method, const QJsonObject& params)
    {
        return *dispatcher.dispatch(
            QJsonObject { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") }, { QStringLiteral("id"), 1 },
                { QStringLiteral("method"), method }, { QStringLiteral("params"), params } });
    }

    // Before the window: widgets need the application.
    QCoreApplication& app { application() };
    // A main window and nothing else the window methods need.
    RemoteTest::MainWindowInterface ui;
    RemoteGuiCommands commands { ui, nullptr };
    JsonRpcDispatcher dispatcher;
};

void ClippedTextReport(benchmark::State& state)
{
    WindowFixture fixture;
    const QJsonObject params { { QStringLiteral("target"), QStringLiteral("main") } };
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.call(QStringLiteral("window.clippedText"), params));
}
BENCHMARK(ClippedTextReport)->Unit(benchmark::kMillisecond);

void DialogCapture(benchmark::State& state)
{
    WindowFixture fixture;
    QTemporaryDir folder;
    auto* dialog = new QDialog(&fixture.ui.window);
    dialog->setModal(true);
    dialog->resize(640, 480);
    dialog->show();
    QCoreApplication::processEvents();
    const QJsonObject params { { QStringLiteral("target"), QStringLiteral("modal") },
        { QStringLiteral("path"), QDir(folder.path()).filePath(QStringLiteral("dialog.png")) } };
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.call(QStringLiteral("window.grab"), params));
    delete dialog;
}
BENCHMARK(DialogCapture)->Unit(benchmark::kMillisecond);

} // namespace
