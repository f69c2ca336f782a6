#pragma once

// Parses the command line once the application object exists and either ends
// the run (help, version, web links, crash report, uninstall, a bad option) or
// fills CommandLineOptions, UpdateOverrides and the files to open.
//
// Threads: main thread, before the main window exists.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

struct CommandLineServices {
    // Answers the crash mode start: offers the pending report.
    std::function<void()> offerCrashReport;
    // true: another instance of the program runs.
    std::function<bool()> otherInstanceRuns;
    // Removes this user's data, appending one report line per step; false when a step failed.
    std::function<bool(QStringList&)> removeUserData;
    // Switches downloads from web links on or off, printing its outcome; false on failure.
    std::function<bool(bool)> setWeblinksEnabled;
};

class CommandLineHandler {
public:
    // "tonaspect-remote": the remote-control server's default socket name.
    static constexpr const char* kDefaultRemoteName = "tonaspect-remote";

    // Whether "--uninstall" or "-u" stands as an argument of its own after the program name.
    static bool rawUninstallRequested(int argc, char** argv);

    // arguments include the program name. The exit code when the run ends here,
    // nothing to go on. A bad command line gives 1 and the parser's message on
    // standard error.
    // files receives the positional arguments.
    static std::optional<int> handle(const QStringList& arguments, bool rawUninstall,
        const CommandLineServices& services, QStringList& files, QTextStream& out);
};
