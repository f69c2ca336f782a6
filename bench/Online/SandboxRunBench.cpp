// What the sandbox costs a short downloader run: a no-op script started
// through SandboxedProcessRunner (profile, bubblewrap, exec guard) against
// the same script through a plain QProcess and under a bare bubblewrap, and
// /bin/true under a bare bubblewrap.

#include "OnlineBenchApplication.h"

#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A temporary folder with an executable script that does nothing, so that the measured time is
// that of starting and ending a process.
struct Fixture {
    // Members are initialised in the order of declaration, so the application object exists before
    // the rest of the fixture and before the first process.
    QCoreApplication& app = onlineBenchApplication();
    QTemporaryDir dir;
    QString script;

    Fixture()
    {
        script = dir.filePath("Downloader/yt-dlp_linux");
        QDir().mkpath(dir.filePath("Downloader"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nexit 0\n");
        // Closing flushes the text and ends the write access; Linux refuses to execute a file that
        // is still open for writing.
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

Fixture& fixture()
{
    static Fixture value;
    return value;
}

// Construction, start, wait and destruction of the process all fall within the timed loop. A
// program that cannot start also fails the wait, so it is reported like a timeout.
void runPlain(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("the process failed");
            break;
        }
    }
}

void BM_PlainQProcessScript(benchmark::State& state)
{
    runPlain(state, fixture().script, {});
}
BENCHMARK(BM_PlainQProcessScript)->Unit(benchmark::kMillisecond);

void BM_BareBwrapTrue(benchmark::State& state)
{
    runPlain(state, "/usr/bin/bwrap", { "--ro-bind", "/", "/", "--unshare-pid", "--die-with-parent", "/bin/true" });
}
BENCHMARK(BM_BareBwrapTrue)->Unit(benchmark::kMillisecond);

void BM_BareBwrapScript(benchmark::State& state)
{
    // The whole file system is bound at its own place, so the script keeps its path inside.
    runPlain(state, "/usr/bin/bwrap",
        { "--ro-bind", "/", "/", "--unshare-pid", "--die-with-parent", "--", fixture().script });
}
BENCHMARK(BM_BareBwrapScript)->Unit(benchmark::kMillisecond);

void BM_SandboxedScript(benchmark::State& state)
{
    // Fetched first, because making the fixture also creates the application object before the
    // sandbox is queried.
    const QString script = fixture().script;
    QString why;
    if (!SandboxedProcessRunner::sandboxAvailable(&why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        // A new runner for each pass keeps the set-up of the sandbox in the figure. The exit code
        // is asked for only after the run has finished.
        SandboxedProcessRunner runner;
        if (!runner.start(script, {}) || !runner.waitForFinished(10000) || runner.exitCode() != 0) {
            state.SkipWithError("the sandboxed run failed");
            break;
        }
    }
}
BENCHMARK(BM_SandboxedScript)->Unit(benchmark::kMillisecond);

} // namespace
