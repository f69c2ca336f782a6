// A 200 MB transfer over loopback HTTP and HTTPS: FileDownloader's curl way
// (HTTPS only: it refuses any other protocol) and its network way, against
// curl, wget and aria2c alone. Throughput is bytes per wall second; cpu_pct
// is the CPU of this process and its children (the client, not the server)
// per wall second.

#include "LoopbackBenchServer.h"
#include "OnlineBenchApplication.h"
#include "ProcessCost.h"

#include "Online/Download/FileDownloader.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

// Decimal megabytes: 200,000,000 bytes, not 200 MiB. Both the served file and the check of the
// arrived one use it.
constexpr qint64 kSize = 200LL * 1000 * 1000;

// What a client needs for one transfer. Only the peer programs read caFile; ours() relies on the
// trust settings that the server's constructor made for the process.
struct Job {
    QString url;
    QString destination;
    QString caFile;
};

using Client = std::function<bool(const Job&, QString* failure)>;

// Makes the asynchronous downloader look like a blocking call: a local event loop runs until
// success, an error or the time limit quits it. Only the finished signal sets ok, so the other two
// ways out return false.
bool ours(const Job& job, bool useCurl, QString* failure)
{
    FileDownloader downloader(nullptr, useCurl);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&downloader, &FileDownloader::finished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    QObject::connect(&downloader, &FileDownloader::networkError, &loop,
        [&](QNetworkReply::NetworkError, const QString& text) {
            *failure = text;
            loop.quit();
        });
    if (!downloader.start(QUrl(job.url), job.destination)) {
        *failure = QStringLiteral("the download did not start");
        return false;
    }
    // The loop is the timer's context object, so a shot still pending when the download ends dies
    // with the loop and cannot touch the locals that are gone by then.
    QTimer::singleShot(120000, &loop, [&] {
        *failure = QStringLiteral("the download did not end within 120 s");
        loop.quit();
    });
    loop.exec();
    return ok;
}

bool curl(const Job& job, QString* failure)
{
    // With --fail an HTTP error becomes a nonzero exit instead of a saved error page; -sS hides
    // the progress but keeps the error text that runPeer() reports.
    return runPeer("curl", { "-sS", "--fail", "--cacert", job.caFile, "-o", job.destination, "--", job.url }, failure);
}

bool wget(const Job& job, QString* failure)
{
    return runPeer("wget", { "-q", "--ca-certificate=" + job.caFile, "-O", job.destination, "--", job.url }, failure);
}

bool aria2c(const Job& job, QString* failure)
{
    const QFileInfo out(job.destination);
    // The target is given as folder and name. Overwriting is allowed and renaming is off, so the
    // file lands exactly where transfer() checks its size.
    return runPeer("aria2c",
        { "-q", "--allow-overwrite=true", "--auto-file-renaming=false", "--ca-certificate=" + job.caFile, "-d",
            out.absolutePath(), "-o", out.fileName(), "--", job.url },
        failure);
}

void transfer(benchmark::State& state, const Client& client, bool https)
{
    onlineBenchApplication();
    LoopbackBenchServer& server = LoopbackBenchServer::instance();
    if (!server.isRunning()) {
        state.SkipWithError(server.failure().toUtf8().constData());
        return;
    }
    // The first benchmark to get here writes the file; later ones find it with the right size and
    // reuse it.
    if (server.provideFile("transfer.bin", kSize).isEmpty()) {
        state.SkipWithError("the 200 MB file could not be written");
        return;
    }
    const Job job { server.url(https, "transfer.bin"), server.scratchFolder() + "/transfer.bin", server.caFile() };
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        // The old copy is removed outside the timing. Without that, a leftover of full size could
        // pass the check below for a client that wrote nothing.
        state.PauseTiming();
        QFile::remove(job.destination);
        state.ResumeTiming();
        // The span counts children that have ended and been waited for. That covers a peer run by
        // runPeer(), but not the Python server, which is still running.
        const CpuSpan span;
        const auto begin = std::chrono::steady_clock::now();
        QString failure;
        const bool ok = client(job, &failure);
        cpu += span.seconds();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!ok || QFileInfo(job.destination).size() != kSize) {
            state.SkipWithError((failure.isEmpty() ? QStringLiteral("the file arrived short") : failure).toUtf8().constData());
            break;
        }
    }
    QFile::remove(job.destination);
    state.SetBytesProcessed(state.iterations() * kSize);
    // The counter is divided by the number of iterations: 1.5 s over 5 runs shows as 0.3 s.
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    // CPU seconds per wall second, as top shows it.
    if (wall > 0)
        state.counters["cpu_pct"] = cpu * 100 / wall;
}

struct Row {
    const char* name;
    Client client;
    bool http;
};

// Registers the benchmarks while the program's globals are initialised. Five clients over two
// protocols, less ours_curl over HTTP, give nine, with names such as
// "BM_Transfer200MB/ours_qt/https".
const bool registered = [] {
    const Row rows[] = {
        { "ours_curl", [](const Job& j, QString* f) { return ours(j, true, f); }, false },
        { "ours_qt", [](const Job& j, QString* f) { return ours(j, false, f); }, true },
        { "curl", curl, true },
        { "wget", wget, true },
        { "aria2c", aria2c, true },
    };
    for (const Row& row : rows) {
        for (const bool https : { false, true }) {
            if (!https && !row.http)
                continue;
            const std::string name = std::string("BM_Transfer200MB/") + row.name + (https ? "/https" : "/http");
            // The client is copied into the closure because the table of rows is gone by the time
            // the benchmarks run.
            benchmark::RegisterBenchmark(name.c_str(), [client = row.client, https](benchmark::State& s) {
                transfer(s, client, https);
            })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
        }
    }
    return true;
}();

} // namespace
