#include "App/Startup/ProgramEntry.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Crash/CrashReporting.h"
#include "App/Instances/ProcessTable.h"
#include "App/Startup/CommandLineHandler.h"
#include "App/Startup/HeldWarnings.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Startup/MessageBoxWarningPresenter.h"
#include "App/Startup/PluginFolder.h"
#include "App/Startup/QtMessageForwarding.h"
#include "App/Startup/TerminationSignals.h"
#include "App/Style/ProxyStyle.h"
#include "App/Types/TypeRegistration.h"
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/PulseClientConfig.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/UrlOpener.h"
#include "Core/Log/Logger.h"
#include "Core/Threads/CryptoAtExit.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Platform/MessageBus/MessageBusCheck.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Windows/FirstFrame.h"
#include "Widgets/Windows/MobileWindowFrame.h"

#include <QApplication>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ProgramEntry {

namespace {

// Ends the event loop once the main window has accepted its close, whatever other windows
// still stand (a warning's box, a tool window), which would otherwise keep the program running.
class CloseEndsRun : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            // The close event reaches the window after this filter; the next pass tells the outcome.
            QTimer::singleShot(0, this, [window = QPointer<QWidget>(qobject_cast<QWidget*>(watched))] {
                if (window && !window->isVisible())
                    QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

// What exists of a run, so that shutdown after an exception undoes exactly that.
struct Run {
    // The engine refers to the application object's marker database: it goes first.
    std::unique_ptr<AppEngine> engine = std::make_unique<AppEngine>(false, true);
    std::unique_ptr<CKalventGraphApp> app;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TerminationSignals> terminationSignals;
    HeldWarnings startupWarnings;
    MessageBoxWarningPresenter warnings;
    CloseEndsRun closeEndsRun;
    bool initialized = false;
    bool shutDown = false;
    // The settings could not be written at the end.
    bool settingsLost = false;
    // The event loop runs; a termination signal that came before waits for it.
    bool looping = false;
    bool terminationPending = false;

    ~Run()
    {
        WarningPresenter::install(nullptr);
    }

    // A termination signal ends the run without a question, which nobody would answer. Unsaved
    // work is not closed: the settings are saved and the process ends as a crashed run would,
    // leaving the documents' rows, recordings and the instance row for the next start to restore.
    void terminate()
    {
        if (!looping) {
            terminationPending = true;
            return;
        }
        auto* window = dynamic_cast<MainWindow*>(mainWindow.get());
        const bool unsaved = window && window->hasUnsavedWork();
        if (!unsaved && (!mainWindow || mainWindow->close())) {
            QCoreApplication::exit(0);
            return;
        }
        logMessageText(unsaved ? "ending now: the unsaved documents are kept for the next start"
                               : "ending now: the main window cannot close while it opens or saves a file");
        // Settings that cannot be written are said in the log and on the standard error.
        const bool settingsSaved = !initialized || app->saveSettings();
        flushLog();
        std::_Exit(settingsSaved ? 0 : kExitSettingsNotSaved);
    }

    // After an exception the settings are saved but the instance row stays, so
    // that the documents of the run are offered for restoration at the next start.
    void shutdown(bool orderly)
    {
        if (initialized && !shutDown) {
            shutDown = true;
            if (orderly)
                settingsLost = !app->shutdown();
            else
                app->saveSettings();
        }
        if (app)
            app->mainWindow = nullptr;
        mainWindow.reset();
        if (engine->implementation())
            engine->shutdown();
        engine.reset();
        terminationSignals.reset();
        app.reset();
    }
};

// Options may end the run before any window; without them the run opens the window (and files).
bool hasOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            return true;
    }
    return false;
}

void logUnhandled(const char* what)
{
    Logger::logf(Logger::Error, "unhandled exception: %s", what);
    std::fprintf(stderr, "unhandled exception: %s\n", what);
}

int start(Run& run, int& argc, char** argv, MainWindowFactory& windows)
{
    // A write past a file-size limit (ulimit -f, a service's limit) then fails with EFBIG, which
    // every writer answers as it answers a full disk, instead of ending the process unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool rawUninstall = CommandLineHandler::rawUninstallRequested(argc, argv);
    // The programs this one starts get the environment as it is now, before the program changes
    // its own below.
    GivenEnvironment::keep();
    // Before any thread and any sound server connection (see PulseClientConfig).
    const std::filesystem::path pulseSettings = PulseClientConfig::installForThisUser();
    // Before any thread too, and before anything connects to a message bus: a bus that never
    // answers is turned off instead of holding up the start (see MessageBusCheck).
    const std::vector<std::string> busReport = MessageBusCheck::checkBuses(MessageBusCheck::kAnswerBound);
    // The audio device scan takes tens of milliseconds: it runs while the application starts.
    if (!hasOptions(argc, argv))
        DeviceEnumerator::startPortAudioAhead();
    // The scene is compiled into the resources with fixed time stamps (reproducible builds), so
    // Qt's QML disk cache could not tell an updated scene from the cached one.
    if (!qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE"))
        qputenv("QML_DISABLE_DISK_CACHE", "1");
    CKalventGraphApp::setApplicationNames();
    qInstallMessageHandler(qtMessageHandler);
    QCoreApplication::addLibraryPath(PluginFolder::forProgram(argc >= 1 ? argv[0] : nullptr));

    // What the application object warns of while it is made shows with the main window.
    WarningPresenter::install(&run.startupWarnings);
    run.app = std::make_unique<CKalventGraphApp>(argc, argv);
    CKalventGraphApp& app = *run.app;
    auto* style = new ProxyStyle;
    style->setParent(&app);
    QApplication::setStyle(style);
    // Links that Qt opens (a label's link) start the desktop's opener as the program's own do.
    (new UrlOpener(&app))->install();
    // A signal that comes during start-up ends the run as soon as the event loop runs.
    run.terminationSignals = std::make_unique<TerminationSignals>();
    QObject::connect(
        run.terminationSignals.get(), &TerminationSignals::received, &app, [&run] { run.terminate(); });
    logMessageQString(QStringLiteral("QTBUG-149612 workaround not applied: Qt %1 is not a version known to need it")
                          .arg(QString::fromLatin1(qVersion())));
    for (const std::string& line : busReport)
        logMessage(line);
    if (pulseSettings.empty())
        logMessageText("PulseAudio clients keep the user's settings: there is no runtime folder for ours");
    else
        logMessageQString(QStringLiteral("PulseAudio clients use no shared memory (settings in %1)")
                              .arg(QString::fromStdString(pulseSettings.string())));
    if (qEnvironmentVariableIsSet("TSY_MOBILE_WINDOW_FRAMES"))
        installMobileWindowFrames();

    if (argc >= 2) {
        CommandLineServices services;
        services.offerCrashReport = [] { CrashReporting::enableCrashReporter(true); };
        services.otherInstanceRuns = [&app] { return !app.isOnlyInstance(); };
        services.removeUserData = [&app](QStringList& report) { return app.removeUserData(report); };
        services.setWeblinksEnabled = [](bool enable) { return WebLinkSwitch::enableWeblinksInSettings(enable); };
        QTextStream out(stdout);
        if (auto exitCode = CommandLineHandler::handle(app.arguments(), rawUninstall, services, app.commandLineFiles, out)) {
            app.closeInstanceRow();
            run.terminationSignals.reset();
            run.app.reset();
            return *exitCode;
        }
    }
    CrashReporting::enableCrashReporter(false);
    TypeRegistration::registerTypes();
    WarningPresenter::install(&run.warnings);

    if (!app.initialize()) {
        app.closeInstanceRow();
        run.shutdown(true);
        return 0;
    }
    run.initialized = true;
    // The settings just read decide the palette and the icons, before any window is built.
    applyColorSchemeSetting();
    applyAppearanceChange();
    if (run.engine->implementation())
        run.engine->getOptions().initialNumSliders = 0;

    run.mainWindow = windows.createMainWindow();
    app.mainWindow = run.mainWindow.get();
    // The input volume control needs the main window; the toolbar's slider reads it once the
    // event loop runs.
    if (run.engine->implementation())
        run.engine->openInputVolumeControl();
    run.mainWindow->installEventFilter(&run.closeEndsRun);
    run.mainWindow->show();
    run.startupWarnings.release(run.warnings);
    QTimer::singleShot(0, &app, &CKalventGraphApp::onStartupDeferred);
    FirstFrame::after(*run.mainWindow, &app, [&app] { app.onFirstFrame(); });
    QTimer::singleShot(0, &app, [&run] {
        run.looping = true;
        if (run.terminationPending)
            run.terminate();
    });

    const int exitCode = app.exec();
    run.shutdown(true);
    return exitCode == 0 && run.settingsLost ? kExitSettingsNotSaved : exitCode;
}

} // namespace

int run(int& argc, char** argv, MainWindowFactory& windows)
{
    CryptoAtExit::leaveStateToProcessEnd();
    Run run;
    try {
        return start(run, argc, argv, windows);
    } catch (const std::exception& exception) {
        logUnhandled(exception.what());
    } catch (...) {
        logUnhandled("of an unknown type");
    }
    try {
        run.shutdown(false);
    } catch (const std::exception& exception) {
        logUnhandled(exception.what());
    } catch (...) {
        logUnhandled("of an unknown type, during shutdown");
    }
    return kExitUnhandledException;
}

} // namespace ProgramEntry
