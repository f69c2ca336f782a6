// Round trips through the real remote-control server on its Unix socket, with a client on the
// same event loop: a single ping, pipelined pings from one and from eight connections, and a
// request line of one MiB.
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteCommandQueue.h"
#include "Remote/Server/RemoteControlServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Remote";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

struct Fixture {
    Fixture()
    {
        application();
        dispatcher.addMethod("app.ping", "", [](const QJsonObject&) { return QJsonValue(QJsonObject()); });
        server.setLauncher(0, 0);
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

void PingRoundTrip(benchmark::State& state)
{
    Fixture fixture;
    auto socket = fixture.connect();
    std::vector<QLocalSocket*> sockets { socket.get() };
    std::vector<double> micros;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        socket->write(kPing);
        socket->flush();
        Fixture::awaitReplies(sockets, 1);
        micros.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(PingRoundTrip)->Unit(benchmark::kMicrosecond);

void PipelinedPings(benchmark::State& state)
{
    Fixture fixture;
    const int connections = static_cast<int>(state.range(0));
    constexpr int kTotal = 10000;
    std::vector<std::unique_ptr<QLocalSocket>> owned;
    std::vector<QLocalSocket*> sockets;
    for (int i = 0; i < connections; ++i) {
        owned.push_back(fixture.connect());
        sockets.push_back(owned.back().get());
    }
    const QByteArray batch = kPing.repeated(kTotal / connections);
    for (auto _ : state) {
        for (QLocalSocket* socket : sockets)
            socket->write(batch);
        Fixture::awaitReplies(sockets, kTotal);
    }
    state.SetItemsProcessed(state.iterations() * kTotal);
}
BENCHMARK(PipelinedPings)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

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

} // namespace
