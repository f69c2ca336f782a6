// Test host. "throw-after-init": the full start-up with a main window that
// fails to be made. "file-open <file>...": the full start-up; once it has run,
// a file-open event for each file (and one with no file) reaches the application. "crash <pending> <log>": arms the crash reporter with this
// program as the one to restart and crashes. Started with "--crash": writes its
// arguments to $TSV_PROBE_OUT and exits.
// "settings-close": the full start-up; then the Settings window opens on Keyboard Shortcuts and
// its close button closes it, and the process ends at once, without the shutdown's save.
// "support-request": the full start-up; then Help > Send Support Request, and the process ends
// at once when the form shows.
// "installation-points": the full start-up; then every installation point of the program goes to
// standard output, one a line as "installation point <name>: installed" (or "empty"), and the
// process ends.
#include "App/Startup/MainWindowFactory.h"
#include "App/Startup/ProgramEntry.h"
#include "Core/Installation/InstallationPoint.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/Support/SendSupportRequestDialog.h"
#include "Platform/CrashReporter/CrashReporter.h"
#include "Profiles/ActionID.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

class ThrowingFactory : public MainWindowFactory {
public:
    std::unique_ptr<QWidget> createMainWindow() override { throw std::runtime_error("main window failed"); }
};

// The default window, and the file-open events the system would send a while later.
class FileOpenFactory : public MainWindowFactory {
public:
    explicit FileOpenFactory(QStringList files) : m_files(std::move(files)) { }

    std::unique_ptr<QWidget> createMainWindow() override
    {
        QTimer::singleShot(200, qApp, [files = m_files] {
            QCoreApplication::postEvent(qApp, new QFileOpenEvent(QString()));
            for (const QString& file : files)
                QCoreApplication::postEvent(qApp, new QFileOpenEvent(file));
        });
        return MainWindowFactory::defaultFactory().createMainWindow();
    }

private:
    QStringList m_files;
};

// The default window; once its start-up has run and its actions are connected, step runs on it.
class ScriptedFactory : public MainWindowFactory {
public:
    explicit ScriptedFactory(std::function<void(MainWindow&)> step) : m_step(std::move(step)) { }

    std::unique_ptr<QWidget> createMainWindow() override
    {
        std::unique_ptr<QWidget> window = MainWindowFactory::defaultFactory().createMainWindow();
        auto* main = qobject_cast<MainWindow*>(window.get());
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, [timer, target = QPointer<MainWindow>(main), step = m_step] {
            if (!target || !target->isStartupFinished() || !target->areActionsConnected())
                return;
            timer->stop();
            step(*target);
        });
        timer->start(50);
        return window;
    }

private:
    std::function<void(MainWindow&)> m_step;
};

// Keyboard Shortcuts: page id 8, position 9.
constexpr int shortcutsPage = 8;

void openAndCloseSettings(MainWindow& window)
{
    window.showOptionsSheet(shortcutsPage);
    if (QWidget* sheet = window.optionsSheet())
        sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::_Exit(window.optionsSheet() ? 6 : 0);
}

void sendSupportRequest(MainWindow& window)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [] {
        if (qobject_cast<SendSupportRequestDialog*>(QApplication::activeModalWidget()))
            std::_Exit(0);
    });
    poll->start(20);
    window.getAction(ActionID::ID_HELP_SENDSUPPORTREQUEST)->trigger();
    std::_Exit(7);
}

void listInstallationPoints(MainWindow&)
{
    for (const InstallationPoint* point : InstallationPoint::all())
        std::printf("installation point %s: %s\n", point->name(), point->isInstalled() ? "installed" : "empty");
    std::fflush(stdout);
    std::_Exit(0);
}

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
    if (argc >= 2 && std::strcmp(argv[1], "file-open") == 0) {
        QStringList files;
        for (int i = 2; i < argc; ++i)
            files << QString::fromLocal8Bit(argv[i]);
        int count = 1;
        FileOpenFactory factory(files);
        return ProgramEntry::run(count, argv, factory);
    }
    if (argc >= 2 && std::strcmp(argv[1], "settings-close") == 0) {
        int count = 1;
        ScriptedFactory factory(&openAndCloseSettings);
        return ProgramEntry::run(count, argv, factory);
    }
    if (argc >= 2 && std::strcmp(argv[1], "support-request") == 0) {
        int count = 1;
        ScriptedFactory factory(&sendSupportRequest);
        return ProgramEntry::run(count, argv, factory);
    }
    if (argc >= 2 && std::strcmp(argv[1], "installation-points") == 0) {
        int count = 1;
        ScriptedFactory factory(&listInstallationPoints);
        return ProgramEntry::run(count, argv, factory);
    }
    std::fprintf(stderr, "unknown probe mode\n");
    return 2;
}
