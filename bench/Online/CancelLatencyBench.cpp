// How long a running download takes to stop after the user cancels it: the
// cancel is posted to the main thread from a watcher thread, as a click
// would arrive, at a random phase of the curl loop's 25 ms nap; it has
// taken effect when curl is dead and no part file is left (curl way), or
// when the destination is gone (network way). The peer is a bare curl
// stopped with SIGTERM. p50_ms and max_ms are over the iterations.

#include "LoopbackBenchServer.h"
#include "OnlineBenchApplication.h"

#include "Online/Download/FileDownloader.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qint64 kSize = 200LL * 1000 * 1000;

// A child of this process named curl, or 0.
pid_t findCurlChild()
{
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0 || !text.mid(text.indexOf('(') + 1, close - text.indexOf('(') - 1).startsWith("curl"))
            continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid())
            return pid;
    }
    return 0;
}

// Alive and not yet a zombie.
bool isRunning(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.size() > close + 2 && text[close + 2] != 'Z';
}

qint64 partBytes(const QString& folder)
{
    qint64 bytes = -1;
    for (const QFileInfo& file : QDir(folder).entryInfoList({ "*.part" }, QDir::Files))
        bytes = std::max(bytes, file.size());
    return bytes;
}

void pause(int microseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

// Waits up to 10 s for the condition, polling every 200 µs.
template <typename Condition>
bool waitFor(Condition condition)
{
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        pause(200);
    }
    return true;
}

void report(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

enum class Serving { Trickle, Stall };

void cancelOurs(benchmark::State& state, bool useCurl, Serving serving)
{
    onlineBenchApplication();
    LoopbackBenchServer& server = LoopbackBenchServer::instance();
    if (!server.isRunning() || server.provideFile("transfer.bin", kSize).isEmpty()) {
        state.SkipWithError("the loopback server is not serving");
        return;
    }
    const QString folder = server.scratchFolder() + (useCurl ? "/cancel-curl" : "/cancel-qt");
    QDir().mkpath(folder);
    const QString destination = folder + "/transfer.bin";
    const QString url = server.url(true, (serving == Serving::Trickle ? "trickle/" : "stall/") + QString("transfer.bin"));
    std::mt19937 random(7);
    std::vector<double> latencies;

    for (auto _ : state) {
        FileDownloader downloader(nullptr, useCurl);
        QEventLoop loop;
        std::atomic<bool> failed { false };
        double latency = 0;
        if (!downloader.start(QUrl(url), destination)) {
            state.SkipWithError("the download did not start");
            break;
        }
        const int phaseUs = std::uniform_int_distribution<int>(0, 50000)(random);
        std::thread watcher([&] {
            pid_t curl = 0;
            const bool running = useCurl ? waitFor([&] { return (curl = findCurlChild()) != 0; })
                    && (serving == Serving::Stall ? (pause(300000), true) : waitFor([&] { return partBytes(folder) > 0; }))
                                         : waitFor([&] { return QFileInfo(destination).size() > 0; });
            if (running) {
                pause(phaseUs);
                const auto requested = Clock::now();
                QMetaObject::invokeMethod(&downloader, &FileDownloader::cancel, Qt::QueuedConnection);
                const bool stopped = useCurl ? waitFor([&] { return !isRunning(curl) && partBytes(folder) < 0; })
                                             : waitFor([&] { return !QFileInfo::exists(destination); });
                latency = std::chrono::duration<double>(Clock::now() - requested).count();
                failed = !stopped;
            } else {
                failed = true;
                QMetaObject::invokeMethod(&downloader, &FileDownloader::cancel, Qt::QueuedConnection);
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        watcher.join();
        if (failed) {
            state.SkipWithError("the download did not run or did not stop");
            break;
        }
        state.SetIterationTime(latency);
        latencies.push_back(latency * 1000);
    }
    report(state, latencies);
}

void BM_CancelCurlWayTransferring(benchmark::State& state)
{
    cancelOurs(state, true, Serving::Trickle);
}
BENCHMARK(BM_CancelCurlWayTransferring)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_CancelCurlWayStalled(benchmark::State& state)
{
    cancelOurs(state, true, Serving::Stall);
}
BENCHMARK(BM_CancelCurlWayStalled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_CancelNetworkWayTransferring(benchmark::State& state)
{
    cancelOurs(state, false, Serving::Trickle);
}
BENCHMARK(BM_CancelNetworkWayTransferring)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// Bare curl: SIGTERM until the process has exited.
void BM_CancelPeerCurlSigterm(benchmark::State& state)
{
    onlineBenchApplication();
    LoopbackBenchServer& server = LoopbackBenchServer::instance();
    if (!server.isRunning() || server.provideFile("transfer.bin", kSize).isEmpty()) {
        state.SkipWithError("the loopback server is not serving");
        return;
    }
    const QString destination = server.scratchFolder() + "/cancel-peer.bin";
    std::vector<double> latencies;
    for (auto _ : state) {
        QProcess curl;
        curl.start("curl", { "-sS", "-o", destination, "--", server.url(true, "trickle/transfer.bin") });
        const bool running = curl.waitForStarted(10000)
            && waitFor([&] { return QFileInfo(destination).size() > 0; });
        if (!running) {
            state.SkipWithError("curl did not run");
            break;
        }
        const auto requested = Clock::now();
        curl.terminate();
        if (!curl.waitForFinished(10000)) {
            state.SkipWithError("curl did not stop");
            break;
        }
        const double latency = std::chrono::duration<double>(Clock::now() - requested).count();
        QFile::remove(destination);
        state.SetIterationTime(latency);
        latencies.push_back(latency * 1000);
    }
    report(state, latencies);
}
BENCHMARK(BM_CancelPeerCurlSigterm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace
