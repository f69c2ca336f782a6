#include "App/Startup/ProgramEntry.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Crash/CrashReporting.h"
#include "App/Instances/ProcessTable.h"
#include "App/Startup/CommandLineHandler.h"
#include "App/Startup/CommandLineOptions.h"
#include "App/Startup/MainWindowFactory.h"
#include "App/Startup/MessageBoxWarningPresenter.h"
#include "App/Startup/QtMessageForwarding.h"
#include "App/Startup/TerminationSignals.h"
#include "App/Style/ProxyStyle.h"
#include "App/Types/TypeRegistration.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Online/WebLink/WebLinkSwitch.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <exception>
#include <memory>

namespace ProgramEntry {

namespace {

// What exists of a run, so that shutdown after an exception undoes exactly that.
struct Run {
    // The engine refers to the application object's marker database: it goes first.
    std::unique_ptr<AppEngine> engine = std::make_unique<AppEngine>(false, true);
    std::unique_ptr<CKalventGraphApp> app;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TerminationSignals> terminationSignals;
    MessageBoxWarningPresenter warnings;
    bool initialized = false;
    bool shutDown = false;

    ~Run()
    {
        WarningPresenter::install(nullptr);
    }

    // After an exception the settings are saved but the instance row stays, so
    // that the documents of the run are offered for restoration at the next start.
    void shutdown(bool orderly)
    {
        if (initialized && !shutDown) {
            shutDown = true;
            if (orderly)
                app->shutdown();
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

void logUnhandled(const char* what)
{
    Logger::logf(Logger::Error, "unhandled exception: %s", what);
    std::fprintf(stderr, "unhandled exception: %s\n", what);
}

int start(Run& run, int& argc, char** argv, MainWindowFactory& windows)
{
    const bool rawUninstall = CommandLineHandler::rawUninstallRequested(argc, argv);
    // The scene is compiled into the resources with fixed time stamps (reproducible builds), so
    // Qt's QML disk cache could not tell an updated scene from the cached one.
    if (!qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE"))
        qputenv("QML_DISABLE_DISK_CACHE", "1");
    CKalventGraphApp::setApplicationNames();
    qInstallMessageHandler(qtMessageHandler);

    run.app = std::make_unique<CKalventGraphApp>(argc, argv);
    CKalventGraphApp& app = *run.app;
    auto* style = new ProxyStyle;
    style->setParent(&app);
    QApplication::setStyle(style);
    // A signal that comes during start-up quits as soon as the event loop runs.
    run.terminationSignals = std::make_unique<TerminationSignals>();
    logMessageQString(QStringLiteral("QTBUG-149612 workaround not applied: Qt %1 is not a version known to need it")
                          .arg(QString::fromLatin1(qVersion())));
    if (qEnvironmentVariableIsSet("TSY_MOBILE_WINDOW_FRAMES"))
        logMessageText("mobile window frames are not available in this build");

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
    if (run.engine->implementation())
        run.engine->getOptions().initialNumSliders = 0;

    run.mainWindow = windows.createMainWindow();
    app.mainWindow = run.mainWindow.get();
    if (!CommandLineOptions::instance().remoteName.isEmpty())
        logMessageText("remote control is not available in this build");
    run.mainWindow->show();
    QTimer::singleShot(0, &app, &CKalventGraphApp::onStartupDeferred);

    const int exitCode = app.exec();
    run.shutdown(true);
    return exitCode;
}

} // namespace

int run(int& argc, char** argv, MainWindowFactory& windows)
{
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
