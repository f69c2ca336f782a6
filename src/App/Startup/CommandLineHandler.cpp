/*
 * Turns the argument list into settings for the rest of the run, or into an exit code. The raw
 * argv is scanned separately for a standalone uninstall switch, and that result is passed in
 * beside the parsed arguments. Parsing comes first, then the switches are examined in a fixed
 * order, and the first one that ends the run decides the result, so the order of the blocks is the
 * precedence between switches. What can go on is recorded in the CommandLineOptions and
 * UpdateOverrides singletons. Work that needs the rest of the program goes through the callbacks
 * in CommandLineServices, which may be empty.
 */
#include "App/Startup/CommandLineHandler.h"

#include "App/Application/AppVersion.h"
#include "App/Startup/CommandLineOptions.h"
#include "App/Startup/UpdateOverrides.h"
#include "Core/Log/Logger.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace {

// Takes the option by value, so the caller's temporary can be changed and handed back. The flag
// only affects the help text; the parser still accepts the option.
QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// An option with a value name, such as "pid", requires a value, and parsing fails without one; the
// others are plain switches. A switch missing from this table makes the whole command line fail as
// unknown. Help and version are ordinary entries here, so nothing is printed until handle() asks
// for them.
QList<QCommandLineOption> optionTable()
{
    // The last argument is the default value: the parser returns it when the option is not given,
    // which is how --remote alone obtains a socket name.
    QCommandLineOption remoteName(QStringList { QStringLiteral("remoteName") },
        QStringLiteral("Name of the remote-control socket; implies --remote."), QStringLiteral("name"),
        QString::fromLatin1(CommandLineHandler::kDefaultRemoteName));
    return {
        QCommandLineOption({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Displays this help.")),
        QCommandLineOption({ QStringLiteral("v"), QStringLiteral("version") },
            QStringLiteral("Displays version information.")),
        hidden(QCommandLineOption(QStringList { QStringLiteral("crash") }, QStringLiteral("Display crash report dialog."))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("crashLog") },
            QStringLiteral("Log file of the instance that crashed."), QStringLiteral("file"))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("crashPid") },
            QStringLiteral("Process ID of the instance that crashed."), QStringLiteral("pid"))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("debugMode") },
            QStringLiteral("Enable debug mode: crash/freeze links in About, the remote-control app.crash command, "
                           "and help on the staging server unless --helpServer says otherwise."))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("helpServer") },
            QStringLiteral("Where Help opens the online manual: production (the default), staging (the default "
                           "with --debugMode), or localhost (the website's dev server). Works with or without "
                           "--debugMode."),
            QStringLiteral("server"))),
        QCommandLineOption({ QStringLiteral("s"), QStringLiteral("safemode") },
            QStringLiteral("Start in safe mode, to repair an app that does not start: resets the window layout, "
                           "clears the caches, forgets the files that would be reopened (last session, crash "
                           "recovery), and switches off ASIO, the level meter and automatic recording.")),
        QCommandLineOption({ QStringLiteral("r"), QStringLiteral("record") },
            QStringLiteral("Start recording immediately.")),
        QCommandLineOption({ QStringLiteral("u"), QStringLiteral("uninstall") },
            QStringLiteral("Remove this user's settings, data and temporary files of the program, then quit.")),
        hidden(QCommandLineOption(QStringList { QStringLiteral("forceUpdate") },
            QStringLiteral("Show latest release as ready to install."))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("forceUpdateURL") },
            QStringLiteral("Show release with the url <forceUpdateURL> as ready to install."),
            QStringLiteral("forceUpdateURL"))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("forceMinRequiredOS") },
            QStringLiteral("Set the min required OS Version for the new update."), QStringLiteral("forceMinRequiredOS"))),
        hidden(QCommandLineOption(QStringList { QStringLiteral("forceMinOSDisplay") },
            QStringLiteral("Set the min required OS Display."), QStringLiteral("forceMinOSDisplay"))),
        QCommandLineOption(QStringList { QStringLiteral("enableWeblinks") },
            QStringLiteral("Enable downloading media from external links (requires admin rights).")),
        QCommandLineOption(QStringList { QStringLiteral("disableWeblinks") },
            QStringLiteral("Disable downloading media from external links (requires admin rights).")),
        QCommandLineOption(QStringList { QStringLiteral("remote") },
            QStringLiteral("Accept remote-control commands on a local socket.")),
        remoteName,
        hidden(QCommandLineOption(QStringList { QStringLiteral("remoteApproval") },
            QStringLiteral("Ask before serving a remote-control client, also in a development build."))),
    };
}

// Gives -1 when it refuses before touching any data, 1 when removal is unavailable or a step
// failed, and 0 when the data was removed.
int uninstall(bool rawUninstall, const CommandLineServices& services, QTextStream& out)
{
    // The parser also accepts bundled short options: "-ru" sets both record and uninstall, but the
    // raw scan finds no "-u" there, so nothing is deleted on such a combination.
    if (!rawUninstall) {
        out << "Please pass --uninstall (or -u) as an argument of its own." << Qt::endl;
        return -1;
    }
    // Without a callback the check is skipped and removal goes ahead.
    if (services.otherInstanceRuns && services.otherInstanceRuns()) {
        out << "ERROR: app already running!" << Qt::endl;
        out << "Please close all running instances of '" << AppVersion::applicationName << "' before uninstalling."
            << Qt::endl;
        return -1;
    }
    if (!services.removeUserData) {
        out << "ERROR: removing the user's data is not available in this build." << Qt::endl;
        return 1;
    }
    // The report is printed before the result is looked at, so a failed removal still shows which
    // steps were taken.
    QStringList report;
    const bool removed = services.removeUserData(report);
    for (const QString& line : report)
        out << line << Qt::endl;
    return removed ? 0 : 1;
}

} // namespace

// Compares whole arguments byte for byte, before any parsing. The scan does not stop at "--": for
// "prog -- -u" it gives true, yet the parser takes "-u" as a file there, so no uninstall starts.
// Both this result and the parsed switch are needed.
bool CommandLineHandler::rawUninstallRequested(int argc, char** argv)
{
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && (std::strcmp(argv[i], "--uninstall") == 0 || std::strcmp(argv[i], "-u") == 0))
            return true;
    }
    return false;
}

// Precedence when several ending switches are given: help, version, web links, crash, uninstall.
// So "--help --uninstall" only prints the help and removes nothing. A switch handled after the one
// that ends the run leaves no trace in the options.
std::optional<int> CommandLineHandler::handle(const QStringList& arguments, bool rawUninstall,
    const CommandLineServices& services, QStringList& files, QTextStream& out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(AppVersion::description));
    parser.addPositionalArgument(QStringLiteral("file(s)"), QStringLiteral("The file or files to open"), QString());
    parser.addOptions(optionTable());
    // On failure nothing has been written yet: files, options and overrides keep their values, and
    // no part of a faulty command line is carried out.
    if (!parser.parse(arguments)) {
        // As QCommandLineParser::process reports it, but returning, so that the
        // application object releases its instance lock and row.
        QTextStream err(stderr);
        err << QCoreApplication::applicationName() << ": " << parser.errorText() << Qt::endl;
        return 1;
    }

    // Replaces whatever the caller's list held; this happens even when a later switch ends the
    // run.
    files = parser.positionalArguments();
    CommandLineOptions& options = CommandLineOptions::instance();
    if (parser.isSet(QStringLiteral("safemode")))
        options.safeMode = true;
    if (parser.isSet(QStringLiteral("record")))
        options.record = true;

    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText() << Qt::endl;
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << parser.applicationDescription() << Qt::endl;
        return 0;
    }

    // These values only prepare the update check; none of them ends the run.
    UpdateOverrides& overrides = UpdateOverrides::instance();
    if (parser.isSet(QStringLiteral("forceUpdate")))
        overrides.forceUpdate = true;
    // A URL implies the forced update, so --forceUpdate need not be given as well.
    if (parser.isSet(QStringLiteral("forceUpdateURL"))) {
        overrides.forceUpdate = true;
        overrides.forceUpdateURL = parser.value(QStringLiteral("forceUpdateURL"));
    }
    if (parser.isSet(QStringLiteral("forceMinRequiredOS")))
        overrides.forceMinRequiredOS = parser.value(QStringLiteral("forceMinRequiredOS"));
    if (parser.isSet(QStringLiteral("forceMinOSDisplay")))
        overrides.forceMinOSDisplay = parser.value(QStringLiteral("forceMinOSDisplay"));

    const bool enableWeblinks = parser.isSet(QStringLiteral("enableWeblinks"));
    const bool disableWeblinks = parser.isSet(QStringLiteral("disableWeblinks"));
    // Either switch ends the run here, before the debug, remote, crash and uninstall switches are
    // looked at.
    if (enableWeblinks || disableWeblinks) {
        if (!services.setWeblinksEnabled) {
            out << "ERROR: switching web links is not available in this build." << Qt::endl;
            return 1;
        }
        // Disabling wins when both are given: disableWeblinks is true, so the callback gets false.
        // With --enableWeblinks alone it gets true.
        return services.setWeblinksEnabled(!disableWeblinks) ? 0 : 1;
    }

    // Must come before --helpServer, so that an explicit server replaces the staging default:
    // "--debugMode --helpServer production" first sets Staging, then Production.
    if (parser.isSet(QStringLiteral("debugMode"))) {
        options.debugMode = true;
        options.helpServer = CommandLineOptions::Staging;
    }
    if (parser.isSet(QStringLiteral("helpServer"))) {
        const QString server = parser.value(QStringLiteral("helpServer"));
        // Case does not matter, so "LOCALHOST" is accepted. An unknown name is logged and leaves
        // the server as it stands: Staging after --debugMode, otherwise the record's initial
        // Production.
        if (server.compare(QLatin1String("production"), Qt::CaseInsensitive) == 0)
            options.helpServer = CommandLineOptions::Production;
        else if (server.compare(QLatin1String("staging"), Qt::CaseInsensitive) == 0)
            options.helpServer = CommandLineOptions::Staging;
        else if (server.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            options.helpServer = CommandLineOptions::Localhost;
        else
            logErrorQString(
                QStringLiteral("--helpServer %1 ignored: expected production, staging or localhost").arg(server));
    }
    // With --remote alone, value() gives kDefaultRemoteName; with --remoteName it gives the name
    // passed. With neither, remoteName stays empty, which means off, so the default must not be
    // read unconditionally.
    if (parser.isSet(QStringLiteral("remote")) || parser.isSet(QStringLiteral("remoteName")))
        options.remoteName = parser.value(QStringLiteral("remoteName"));
    if (parser.isSet(QStringLiteral("remoteApproval")))
        options.remoteApproval = true;

    // Ends the run with 0 whether or not a callback is there to offer the report.
    if (parser.isSet(QStringLiteral("crash"))) {
        if (services.offerCrashReport)
            services.offerCrashReport();
        return 0;
    }
    // Reached last, so any other ending switch on the same command line prevents the removal.
    if (parser.isSet(QStringLiteral("uninstall")))
        return uninstall(rawUninstall, services, out);
    // No exit code: the caller continues with start-up.
    return std::nullopt;
}
