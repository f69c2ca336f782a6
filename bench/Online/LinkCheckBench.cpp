// The link check of the web-link dialog (the downloader's "-j" run through
// the sandbox) on a loopback media link, against the same yt-dlp run bare
// (what the sandbox adds) and a `curl -I` of the link (what only asking the
// server costs). Debian's yt-dlp stands in for the installed downloader.

#include "LoopbackBenchServer.h"
#include "OnlineBenchApplication.h"
#include "ProcessCost.h"

#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/Tools/ToolInstaller.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include <benchmark/benchmark.h>

namespace {

// One second of silence, 16 kHz mono 16-bit.
QByteArray silentWav()
{
    constexpr int frames = 16000;
    QByteArray data(44 + 2 * frames, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, data.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, data.data() + at); };
    memcpy(data.data(), "RIFF", 4);
    put32(4, 36 + 2 * frames);
    memcpy(data.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 16000);
    put32(28, 32000);
    put16(32, 2);
    put16(34, 16);
    memcpy(data.data() + 36, "data", 4);
    put32(40, 2 * frames);
    return data;
}

// The tools folder with Debian's yt-dlp in place of the downloader. It lies
// in the temporary folder: the sandbox shows no /dev/shm.
struct Tools {
    QTemporaryDir folder;
    QString exe;
    QString failure;

    Tools()
    {
        if (!QFileInfo::exists("/usr/bin/yt-dlp")) {
            failure = "Debian's yt-dlp is not installed";
            return;
        }
        ToolInstaller::setToolsFolder(folder.path());
        exe = VideoDownloadCommandLine::getDownloaderExePath();
        if (!QFile::copy("/usr/bin/yt-dlp", exe))
            failure = "yt-dlp could not be copied into the tools folder";
    }
};

// The link, or empty with the state skipped.
QString prepare(benchmark::State& state, Tools** tools = nullptr)
{
    onlineBenchApplication();
    LoopbackBenchServer& server = LoopbackBenchServer::instance();
    if (!server.isRunning()) {
        state.SkipWithError(server.failure().toUtf8().constData());
        return {};
    }
    server.putFile("tone.wav", silentWav());
    static Tools shared;
    if (!shared.failure.isEmpty()) {
        state.SkipWithError(shared.failure.toUtf8().constData());
        return {};
    }
    if (tools)
        *tools = &shared;
    return server.url(false, "tone.wav");
}

void BM_LinkCheckOurs(benchmark::State& state)
{
    const QString link = prepare(state);
    if (link.isEmpty())
        return;
    QString why;
    if (!SandboxedProcessRunner::sandboxAvailable(&why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        QString title;
        QJsonArray formats;
        QString formatId;
        int kind = 0;
        if (!VideoDownloadCommandLine::getVideoInfo(link, &title, nullptr, nullptr, nullptr, &formats, &formatId, &kind)
            || formats.isEmpty()) {
            state.SkipWithError(QStringLiteral("the link check failed, error kind %1").arg(kind).toUtf8().constData());
            break;
        }
    }
}
BENCHMARK(BM_LinkCheckOurs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LinkCheckBareYtDlp(benchmark::State& state)
{
    Tools* tools = nullptr;
    const QString link = prepare(state, &tools);
    if (link.isEmpty())
        return;
    for (auto _ : state) {
        QString failure;
        if (!runPeer(tools->exe, { "-j", "--no-playlist", "--playlist-items", "1", "--", link }, &failure)) {
            state.SkipWithError(failure.toUtf8().constData());
            break;
        }
    }
}
BENCHMARK(BM_LinkCheckBareYtDlp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LinkCheckCurlHead(benchmark::State& state)
{
    const QString link = prepare(state);
    if (link.isEmpty())
        return;
    for (auto _ : state) {
        QString failure;
        if (!runPeer("curl", { "-sS", "--fail", "-I", "--", link }, &failure)) {
            state.SkipWithError(failure.toUtf8().constData());
            break;
        }
    }
}
BENCHMARK(BM_LinkCheckCurlHead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace
