// Test host. "throw-after-init": the full start-up with a main window that
// fails to be made. "crash <pending> <log>": arms the crash reporter with this
// program as the one to restart and crashes. Started with "--crash": writes its
// arguments to $TSV_PROBE_OUT and exits.
#include "App/Startup/MainWindowFactory.h"
#include "App/Startup/ProgramEntry.h"
#include "Platform/CrashReporter/CrashReporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

class ThrowingFactory : public MainWindowFactory {
public:
    std::unique_ptr<QWidget> createMainWindow() override { throw std::runtime_error("main window failed"); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--crash") == 0) {
        QFile out(QString::fromLocal8Bit(qgetenv("TSV_PROBE_OUT")));
        if (!out.open(QIODevice::WriteOnly))
            return 3;
        for (int i = 1; i < argc; ++i)
            out.write(QByteArray(argv[i]) + '\n');
        return 0;
    }
    if (argc >= 4 && std::strcmp(argv[1], "crash") == 0) {
        CrashReporter::Setup setup;
        setup.executable = QString::fromLocal8Bit(argv[0]);
        setup.pendingReportPath = QString::fromLocal8Bit(argv[2]);
        setup.logPath = QString::fromLocal8Bit(argv[3]);
        if (!CrashReporter::enable(setup))
            return 4;
        if (argc >= 5 && std::strcmp(argv[4], "abort") == 0)
            std::abort();
        std::raise(SIGSEGV);
        return 5;
    }
    if (argc >= 2 && std::strcmp(argv[1], "throw-after-init") == 0) {
        int count = 1;
        ThrowingFactory factory;
        return ProgramEntry::run(count, argv, factory);
    }
    std::fprintf(stderr, "unknown probe mode\n");
    return 2;
}
