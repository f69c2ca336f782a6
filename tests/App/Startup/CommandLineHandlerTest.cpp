/*
 * Runs the command line handler with made-up arguments and checks its exit code, its output and
 * the services it calls. runHandler() resets the two process-wide option objects, replaces each
 * service by a recorder and returns all that was seen in an Outcome. An empty exit code means that
 * the program should go on starting; a value means that it should end with that code. Several
 * tests fix which option wins when two are given together.
 */
#include "App/Startup/CommandLineHandler.h"

#include "App/Startup/CommandLineOptions.h"
#include "App/Startup/UpdateOverrides.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    // Empty when the handler lets the start go on. Comparing it with a plain number also fails
    // when it is empty, so such a check proves that the run was ended.
    std::optional<int> exitCode;
    QString out;
    QStringList files;
    int crashOffers = 0;
    int removals = 0;
    // One entry for each call, with the value passed, so that both the number of calls and their
    // direction can be checked.
    std::vector<bool> weblinkCalls;
};

// rawUninstall stands for the result of the separate scan of the raw arguments, so a test can make
// it agree or disagree with what the parsed options say.
Outcome runHandler(QStringList args, bool otherInstance = false, bool rawUninstall = false)
{
    // The parsed options are kept in process-wide objects, so values from an earlier run would
    // otherwise show up in this one.
    CommandLineOptions::instance() = CommandLineOptions {};
    UpdateOverrides::instance() = UpdateOverrides {};
    Outcome outcome;
    CommandLineServices services;
    services.offerCrashReport = [&] { ++outcome.crashOffers; };
    services.otherInstanceRuns = [otherInstance] { return otherInstance; };
    services.removeUserData = [&](QStringList& report) {
        ++outcome.removals;
        report << QStringLiteral("deleted 'x'");
        return true;
    };
    services.setWeblinksEnabled = [&](bool on) {
        outcome.weblinkCalls.push_back(on);
        return true;
    };
    // The handler expects the program name as the first argument, as in argv; the tests leave it
    // out of their lists.
    args.prepend(QStringLiteral("tonaspect-video"));
    QTextStream out(&outcome.out);
    outcome.exitCode = CommandLineHandler::handle(args, rawUninstall, services, outcome.files, out);
    // Flushed before the outcome is returned, so that its text is complete.
    out.flush();
    return outcome;
}

// The raw scan compares whole arguments and knows nothing of options that take a value. So -su and
// --uninstall=1 do not count, but a -u standing as the value of --remoteName does.
TEST(CommandLineHandler, RawScanSeesOnlyWholeUninstallArguments)
{
    struct Case {
        std::vector<const char*> args;
        bool expected;
    } cases[] = {
        { { "p" }, false },
        { { "p", "-u" }, true },
        { { "p", "a.wav", "--uninstall" }, true },
        { { "p", "-su" }, false },
        { { "p", "--uninstall=1" }, false },
        { { "p", "--remoteName", "-u" }, true },
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* arg : c.args)
            argv.push_back(const_cast<char*>(arg));
        EXPECT_EQ(CommandLineHandler::rawUninstallRequested(static_cast<int>(argv.size()), argv.data()), c.expected)
            << c.args.back();
    }
}

TEST(CommandLineHandler, HelpServerDebugModeAndRemoteName)
{
    // The server name is matched without regard to case: production gives 0, staging 1 and
    // localhost 2. The unrecognised name test leaves the default, which is 0 normally and 1 in
    // debug mode. So --debugMode with test stays at 1, while --debugMode with production goes to
    // 0.
    struct Case {
        QStringList args;
        int helpServer;
        bool debugMode;
        QString remoteName;
    } cases[] = {
        { {}, 0, false, {} },
        { { "--helpServer", "STAGING" }, 1, false, {} },
        { { "--helpServer", "Localhost" }, 2, false, {} },
        { { "--helpServer", "test" }, 0, false, {} },
        { { "--debugMode" }, 1, true, {} },
        { { "--debugMode", "--helpServer", "test" }, 1, true, {} },
        { { "--debugMode", "--helpServer", "production" }, 0, true, {} },
        { { "--remote" }, 0, false, "tonaspect-remote" },
        { { "--remoteName", "lab" }, 0, false, "lab" },
        { { "--remoteName", "" }, 0, false, {} },
        { { "--crashPid", "123", "a.wav" }, 0, false, {} },
    };
    for (const Case& c : cases) {
        const Outcome outcome = runHandler(c.args);
        const CommandLineOptions& options = CommandLineOptions::instance();
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(outcome.exitCode.has_value());
        EXPECT_EQ(options.helpServer, c.helpServer);
        EXPECT_EQ(options.debugMode, c.debugMode);
        EXPECT_EQ(options.remoteName, c.remoteName);
    }
}

TEST(CommandLineHandler, JoinedShortOptionsAndFiles)
{
    // The joined -sr is split into -s and -r. The two file names are collected in order although
    // an option follows them.
    const Outcome outcome = runHandler({ "-sr", "a.wav", "b.wav", "--remoteApproval" });
    EXPECT_FALSE(outcome.exitCode.has_value());
    EXPECT_TRUE(CommandLineOptions::instance().safeMode);
    EXPECT_TRUE(CommandLineOptions::instance().record);
    EXPECT_TRUE(CommandLineOptions::instance().remoteApproval);
    EXPECT_EQ(outcome.files, (QStringList { "a.wav", "b.wav" }));
}

TEST(CommandLineHandler, UpdateOverrides)
{
    runHandler({ "--forceUpdateURL", "https://example.org/r", "--forceMinRequiredOS", "13", "--forceMinOSDisplay",
        "macOS 13" });
    const UpdateOverrides& overrides = UpdateOverrides::instance();
    EXPECT_TRUE(overrides.forceUpdate);
    EXPECT_EQ(overrides.forceUpdateURL, QStringLiteral("https://example.org/r"));
    EXPECT_EQ(overrides.forceMinRequiredOS, QStringLiteral("13"));
    EXPECT_EQ(overrides.forceMinOSDisplay, QStringLiteral("macOS 13"));
}

TEST(CommandLineHandler, HelpWinsOverVersionAndOpensNothing)
{
    // The version is also asked for and a file is named, but the output is the help text and the
    // run ends with 0.
    const Outcome outcome = runHandler({ "-h", "-v", "a.wav" });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("-s, --safemode")));
    EXPECT_TRUE(outcome.out.contains(QStringLiteral("The file or files to open")));
    EXPECT_FALSE(outcome.out.contains(QStringLiteral("crashLog"))) << "hidden options stay out of the help";
    EXPECT_FALSE(outcome.out.contains(QStringLiteral("forceUpdate")));
    EXPECT_TRUE(outcome.out.endsWith(QStringLiteral("\n")));
}

TEST(CommandLineHandler, VersionWinsOverUninstall)
{
    // Uninstall is requested both as an option and by the raw scan, and still nothing is removed,
    // because the version ends the run first.
    const Outcome outcome = runHandler({ "--version", "--uninstall" }, false, true);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, QStringLiteral("Tonaspect Video 6.0.2.10487\n"));
    EXPECT_EQ(outcome.removals, 0);
}

TEST(CommandLineHandler, WebLinksDisableWinsAndEndsTheRun)
{
    const Outcome outcome = runHandler({ "--enableWeblinks", "--disableWeblinks" });
    EXPECT_EQ(outcome.exitCode, 0);
    // A single false entry: the request to enable is dropped and not carried out before the
    // disabling.
    EXPECT_EQ(outcome.weblinkCalls, (std::vector<bool> { false }));
}

TEST(CommandLineHandler, CrashOffersTheReportAndEnds)
{
    const Outcome outcome = runHandler({ "--crash", "--crashLog", "/tmp/x.log" });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.crashOffers, 1);
}

TEST(CommandLineHandler, Uninstall)
{
    // Removal needs both the parsed option and the raw scan to agree. With -su the parser sees -u
    // but the scan does not, so the run ends with -1 and a hint. A second running instance also
    // gives -1 before any removal; just the last row reaches the service and prints its report.
    struct Case {
        QStringList args;
        bool raw;
        bool otherInstance;
        int exitCode;
        int removals;
        QString out;
    } cases[] = {
        { { "-su" }, false, false, -1, 0, "Please pass --uninstall (or -u) as an argument of its own.\n" },
        { { "-u" }, true, true, -1, 0,
            "ERROR: app already running!\nPlease close all running instances of 'Tonaspect Video' before "
            "uninstalling.\n" },
        { { "--uninstall" }, true, false, 0, 1, "deleted 'x'\n" },
    };
    for (const Case& c : cases) {
        const Outcome outcome = runHandler(c.args, c.otherInstance, c.raw);
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.removals, c.removals);
        EXPECT_EQ(outcome.out, c.out);
    }
}

TEST(CommandLineHandler, UnknownOptionEndsWithOne)
{
    // An option that cannot be parsed ends with 1, which keeps it apart from the -1 of a refused
    // uninstall.
    const Outcome outcome = runHandler({ "--bogus" });
    EXPECT_EQ(outcome.exitCode, 1);
}

} // namespace
