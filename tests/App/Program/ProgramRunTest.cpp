// Runs of the real program in a home of their own.
#include "ProgramHome.h"

#include "Profiles/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Parses the settings with the program's own Profile class, so that tests compare the names and
// order of the parts and not their contents.
std::vector<std::string> rootChildren(const std::string& text)
{
    Profile profile;
    profile.loadFromText(text.c_str());
    return profile.getElementNames();
}

// Each option gets a fresh home, so a lock, row or settings file found afterwards can only come
// from that one run.
TEST(ProgramRun, OptionsThatEndTheRun)
{
    struct Case {
        QStringList args;
        // The system keeps the low 8 bits of an exit code, so 255 is also how a returned -1 would
        // appear.
        int exitCode;
        // An empty string is contained in any output, so the --crash row checks just the exit code
        // and what the run leaves behind.
        QString outContains;
        QString outLacks;
    } cases[] = {
        { { "--help" }, 0, "-r, --record", "crashLog" },
        { { "-h", "-v", "a.wav" }, 0, "Usage:", "" },
        { { "--version" }, 0, "Tonaspect Video 6.0.2.10487\n", "Usage:" },
        { { "--version", "--uninstall" }, 0, "Tonaspect Video 6.0.2.10487", "Trash" },
        { { "-su" }, 255, "Please pass --uninstall (or -u) as an argument of its own.", "" },
        { { "--enableWeblinks" }, 0, "Opening weblinks was enabled", "" },
        { { "--crash", "--crashPid", "77" }, 0, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        ProgramHome home;
        const ProgramHome::Result result = home.run(c.args);
        EXPECT_FALSE(result.crashed) << result.err.toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(c.outContains)) << result.out.toStdString();
        // Without this guard a row with an empty outLacks would fail, since every string contains
        // the empty one.
        if (!c.outLacks.isEmpty()) {
            EXPECT_FALSE(result.out.contains(c.outLacks)) << result.out.toStdString();
        }
        EXPECT_TRUE(home.instanceLocks().isEmpty()) << home.instanceLocks().join(' ').toStdString();
        EXPECT_TRUE(home.openInstanceRows().empty());
        EXPECT_FALSE(QFile::exists(home.file("UserSettings.tsy"))) << "nothing saved on an early exit";
    }
}

TEST(ProgramRun, TheWebLinkSwitchWritesTheMachinesSettings)
{
    ProgramHome home;
    const ProgramHome::Result result = home.run({ "--disableWeblinks" });
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Opening weblinks was disabled")))
        << result.out.toStdString();
    // The file is read directly and not through QSettings, which pins down its place and its
    // format as well as the value.
    QFile file(home.systemConfigFolder() + QStringLiteral("/Wendo Software/Tonaspect Video.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("EnableWebLinks=0"));
}

TEST(ProgramRun, UnknownOptionFailsWithTheParsersMessage)
{
    ProgramHome home;
    const ProgramHome::Result result = home.run({ "--bogus" });
    EXPECT_EQ(result.exitCode, 1);
    // The message is expected on standard error, unlike the text of the options above, which is
    // looked for on standard output.
    EXPECT_TRUE(result.err.contains(QStringLiteral("Unknown option 'bogus'"))) << result.err.toStdString();
    EXPECT_TRUE(home.instanceLocks().isEmpty());
}

TEST(ProgramRun, TwoInstancesTogetherHaveTheirOwnLogLockAndRow)
{
    ProgramHome home;
    // Both are started before either is waited for, so their start-ups can overlap. Which of them
    // gets log 1 is not fixed, and the checks below do not depend on it.
    auto first = home.startProgram();
    auto second = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(home.waitForLog(2, "completed initialization"));
    // rfind with position 0 can match only at the very start, so the result is 0 for a log that
    // begins with these three bytes and npos otherwise.
    EXPECT_EQ(home.readLog(1).rfind("\xEF\xBB\xBF", 0), 0u) << "the log starts with a BOM";
    EXPECT_NE(home.readLog(1).find("running Tonaspect Video 6.0.2.10487"), std::string::npos);

    const QStringList locks = home.instanceLocks();
    const std::vector<int64_t> rows = home.openInstanceRows();
    ASSERT_EQ(locks.size(), 2) << locks.join(' ').toStdString();
    ASSERT_EQ(rows.size(), 2u);
    // A lock file is named after its instance's row: the row with id 5 needs "5.lock". With two
    // locks and two rows, this pairs them completely.
    for (int64_t id : rows)
        EXPECT_TRUE(locks.contains(QStringLiteral("%1.lock").arg(id))) << id;

    ASSERT_TRUE(terminateAndWait(*first));
    ASSERT_TRUE(terminateAndWait(*second));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    EXPECT_TRUE(home.instanceLocks().isEmpty());
    EXPECT_TRUE(home.openInstanceRows().empty());
}

TEST(ProgramRun, KilledInstancesLocksAreTakenOver)
{
    ProgramHome home;
    auto killed = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    const std::vector<int64_t> killedRows = home.openInstanceRows();
    ASSERT_EQ(killedRows.size(), 1u);
    // SIGKILL leaves the program no chance to clean up, so its instance lock, its log's lock and
    // its row all stay for the next run to find.
    killed->kill();
    killed->waitForFinished();
    ASSERT_EQ(home.instanceLocks().size(), 1) << "a killed instance leaves its lock file";
    ASSERT_TRUE(QFile::exists(home.log(1) + QStringLiteral(".lock")));
    // With the old log gone, the wait below can be met only by a line of the next run.
    QFile::remove(home.log(1));

    auto next = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    // The program's own name is the one argument counted, as startProgram() passes none by
    // default.
    EXPECT_TRUE(home.readLog(1).find("argc: 1") != std::string::npos);
    EXPECT_FALSE(QFile::exists(home.log(2))) << "the killed instance's log lock is taken over";
    ASSERT_TRUE(terminateAndWait(*next));
    EXPECT_EQ(next->exitCode(), 0);
    // The next run's deferred start-up restored what the killed run left (nothing) and closed its
    // row; its own row went at its normal exit.
    EXPECT_TRUE(home.openInstanceRows().empty());
}

TEST(ProgramRun, SettingsAfterANormalExitHaveTheirPartsInOrder)
{
    ProgramHome home;
    auto program = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    // The settings are saved on the way out, so the file is read only after the program has ended.
    ASSERT_TRUE(terminateAndWait(*program));
    EXPECT_EQ(program->exitCode(), 0);

    QFile file(home.file("UserSettings.tsy"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_NE(text.find("<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\""), std::string::npos)
        << text.substr(0, 300);
    const std::vector<std::string> names = rootChildren(text);
    // A fresh file holds what the program's parts write, in the byte order of their names: not
    // the display preset tables, which no profile writes, nor the colour gradient, which is a
    // built-in one.
    const std::vector<std::string> parts { "AmbitusDataTable", "AnalyzerData", "AnalyzerDataTable", "AnalyzerDisplayType",
        "AudioExport", "ColorGradientTable", "DataExport", "DeviceOptions", "EggDisplaySettings", "EggOptions",
        "ExpansionState2", "FontAndColorTable", "Freq", "HotkeySchemaTable", "IPAChartTable", "ImageExport", "LinLog",
        "Options", "ProjectArchiveExport", "RulerData", "SearchTerms", "SettingsSchemaTable", "SliderData",
        "ToneGeneratorOptions",
        "ToneGeneratorOptionsTable", "ToolbarSchemaTable", "VibratoSettings", "VideoExport", "VideoOptions",
        "WindowLayout" };
    // Comparing the vectors checks the order as well as the names, so a new part must be listed at
    // its place in byte order. Capitals come before small letters there: "IPAChartTable" stands
    // before "ImageExport" because 'P' is less than 'm'.
    EXPECT_EQ(names, parts);
    EXPECT_NE(text.find("tag=\"{"), std::string::npos);
}

// The first run writes a complete settings file, the test changes the axis and adds a profile in
// the text, and the second run has to read both and save them again. Looking at the file after
// that covers reading and writing together.
TEST(ProgramRun, TheFrequencyScaleAndTheSettingsProfilesSurviveARestart)
{
    ProgramHome home;
    // A failed ASSERT inside the lambda leaves only the lambda, not the test around it.
    const auto runOnce = [&home] {
        // The next run's log line must not be the previous run's.
        QFile::remove(home.log(1));
        auto program = home.startProgram();
        ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
        ASSERT_TRUE(terminateAndWait(*program));
        EXPECT_EQ(program->exitCode(), 0);
    };
    runOnce();
    const std::string path = home.file("UserSettings.tsy").toStdString();
    std::string text = TestSupport::readFile(path);
    const std::string logarithmic = "scaleMode=\"1\"";
    ASSERT_NE(text.find(logarithmic), std::string::npos) << "the axis is logarithmic at first";
    text.replace(text.find(logarithmic), logarithmic.size(), "scaleMode=\"0\"");
    const std::string table = "<SettingsSchemaTable";
    const size_t at = text.find(table);
    ASSERT_NE(at, std::string::npos);
    // This is the end of the table's start tag, whatever attributes it carries, as long as none of
    // their values holds a '>'.
    const size_t end = text.find('>', at);
    // A profile of the user's, kept in the table, ends an empty element or opens a full one.
    const bool empty = text[end - 1] == '/';
    const std::string mine = "<SettingsSchema name=\"Mine\" included=\"4096\"><Profile><AnalyzerData "
                             "colorMapTop=\"-33.0\"/></Profile></SettingsSchema>";
    // In an empty element the slash at end - 1 and the bracket at end are two characters; they are
    // replaced by the bracket alone, the profile and a closing tag. In a full element the profile
    // goes right behind the start tag, before the entries already there.
    if (empty)
        text.replace(end - 1, 2, ">" + mine + "</SettingsSchemaTable>");
    else
        text.insert(end + 1, mine);
    TestSupport::writeFile(path, text);

    runOnce();
    text = TestSupport::readFile(path);
    EXPECT_NE(text.find("scaleMode=\"0\""), std::string::npos) << "the linear axis was read and written back";
    // The name and the value inside the profile are checked apart, so a table that kept the entry
    // but lost its contents would fail.
    EXPECT_NE(text.find("name=\"Mine\""), std::string::npos);
    EXPECT_NE(text.find("colorMapTop=\"-33.0\""), std::string::npos);
    EXPECT_EQ(text.find("<SettingsSchema name=\"Tonaspect Lin Layout\""), std::string::npos)
        << "built-in profiles stay out";
}

TEST(ProgramRun, SettingsSurviveAKillDuringTheSave)
{
    ProgramHome home;
    {
        auto program = home.startProgram();
        ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
        ASSERT_TRUE(terminateAndWait(*program));
    }
    QFile first(home.file("UserSettings.tsy"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // An undisturbed exit gives the list of parts that every later, interrupted save is measured
    // against.
    const std::vector<std::string> expected = rootChildren(first.readAll().toStdString());
    first.close();
    // Two empty lists would be equal, so without this check the loop below could pass with no
    // settings at all.
    ASSERT_FALSE(expected.empty());

    // SIGTERM starts the save; SIGKILL follows at different moments of it.
    for (int delayMs : { 0, 2, 5, 10, 20, 40 }) {
        SCOPED_TRACE(delayMs);
        auto program = home.startProgram();
        ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
        ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
        // The delays sweep over the save because its length depends on the machine: 0 kills right
        // after the signal, while 40 ms may come after the save is complete.
        QThread::msleep(delayMs);
        program->kill();
        program->waitForFinished();
        QFile file(home.file("UserSettings.tsy"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Whether the old file or the new one is found does not matter, since both have the same
        // parts. A file cut short would lack some of them.
        EXPECT_EQ(rootChildren(file.readAll().toStdString()), expected);
    }
}

TEST(ProgramRun, HostileSettingsAreRefusedWithoutLoss)
{
    // In order: a document cut off inside an element, a release version above the 7 that the
    // program writes, a foreign root element, and bytes that are not XML. The last needs its
    // length of 9 given (three control bytes and six letters), because a C string would end at the
    // leading zero.
    const std::string cases[] = {
        "<TonalrixSurveyor releaseVersion=\"7\"><Options analyzerDisplayMode=\"2\"",
        "<TonalrixSurveyor releaseVersion=\"9\"><Options analyzerDisplayMode=\"1\"/></TonalrixSurveyor>",
        "<Other><Options analyzerDisplayMode=\"1\"/></Other>",
        std::string("\0\1\2binary", 9),
    };
    for (const std::string& hostile : cases) {
        SCOPED_TRACE(hostile.substr(0, 40));
        ProgramHome home;
        TestSupport::writeFile(home.file("UserSettings.tsy").toStdString(), hostile);
        auto program = home.startProgram();
        ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
        EXPECT_NE(home.readLog(1).find("UserSettings.tsy"), std::string::npos) << "the user is told";
        ASSERT_TRUE(terminateAndWait(*program));
        EXPECT_EQ(program->exitCode(), 0);
        // The refused file has to survive byte for byte under the new name, so that the user can
        // still recover it.
        EXPECT_EQ(TestSupport::readFile(home.file("UserSettings.tsy.unreadable").toStdString()), hostile);
        QFile file(home.file("UserSettings.tsy"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::vector<std::string> names = rootChildren(file.readAll().toStdString());
        // The run must also leave a usable file in the old place, one that has the program's own
        // parts again.
        EXPECT_NE(std::find(names.begin(), names.end(), "Options"), names.end());
    }
}

TEST(ProgramRun, ExceptionLeavingStartUpIsLoggedAndShutsDownInOrder)
{
    ProgramHome home;
    // The probe is a separate executable, run in the same kind of home, so its log, lock and row
    // are found by the same methods.
    auto probe = home.start(QStringLiteral(TSV_PROBE_PATH), { QStringLiteral("throw-after-init") });
    ASSERT_TRUE(probe->waitForFinished(60000));
    // A normal exit shows that the exception was caught; one that escaped would end in abort() and
    // count as a crash.
    EXPECT_EQ(probe->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe->exitCode(), 70);
    const std::string log = home.readLog(1);
    EXPECT_NE(log.find("unhandled exception: main window failed"), std::string::npos) << log;
    const size_t exceptionAt = log.find("unhandled exception");
    const size_t engineShutdownAt = log.find("AppEngine: finished shutdown");
    // npos is greater than any position, so a missing shutdown line would pass the comparison
    // below if it were not ruled out here. A missing exception line fails that comparison by
    // itself.
    ASSERT_NE(engineShutdownAt, std::string::npos) << log;
    EXPECT_LT(exceptionAt, engineShutdownAt);
    EXPECT_TRUE(QFile::exists(home.file("UserSettings.tsy"))) << "the settings are saved";
    EXPECT_TRUE(home.instanceLocks().isEmpty()) << "the instance lock is released";
    EXPECT_EQ(home.openInstanceRows().size(), 1u)
        << "the row stays for the restoration of the run's documents";
}

} // namespace

namespace {

// lstat() describes a link itself and not its target, so a link standing in for a folder does not
// borrow that folder's mode. When the path does not exist, the zeroed info gives mode 0, which
// fails a comparison with 0700. The mask drops the file type and keeps the permission, set-id and
// sticky bits.
mode_t modeOf(const QString& path)
{
    struct stat info { };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

TEST(ProgramRun, RecordingTempFolderIsPrivateNeverAFixedSharedName)
{
    ProgramHome home;
    // The folder's name carries the effective user id: for user 1000 it ends in "tonaspect-1000".
    const QString own = home.tempFolder() + QStringLiteral("/tonaspect-%1").arg(::geteuid());
    auto program = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(terminateAndWait(*program));
    // The inner folder's name is the same for all users, so it may exist only below the user's own
    // folder and not directly in the shared one. Both levels are checked for access by the owner
    // alone.
    EXPECT_FALSE(QFileInfo::exists(home.tempFolder() + QStringLiteral("/wendo-tqx-Temp")));
    EXPECT_EQ(modeOf(own), 0700u);
    EXPECT_EQ(modeOf(own + QStringLiteral("/wendo-tqx-Temp")), 0700u);
}

TEST(ProgramRun, TheAccessibilityCheckLogsWhyItLeavesQtAlone)
{
    ProgramHome home;
    auto program = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(terminateAndWait(*program));
    // qVersion() gives the Qt that the test itself runs with, so the program has to run with the
    // same one for the line to match.
    const std::string line = "QTBUG-149612 workaround not applied: Qt " + std::string(qVersion())
        + " is not a version known to need it";
    const std::string log = home.readLog(1);
    EXPECT_NE(log.find(line), std::string::npos) << log;
}

TEST(ProgramRun, PlantedLinkInTheSharedTempFolderIsNotFollowed)
{
    ProgramHome home;
    const QString planted = home.tempFolder() + QStringLiteral("/planted");
    ASSERT_TRUE(QDir().mkpath(planted));
    // The link takes the very name that the program would give its own folder, so the program
    // meets it on its first use of the temporary folder.
    ASSERT_TRUE(QFile::link(planted, home.tempFolder() + QStringLiteral("/tonaspect-%1").arg(::geteuid())));
    auto program = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ASSERT_TRUE(terminateAndWait(*program));
    EXPECT_TRUE(QDir(planted).isEmpty()) << "nothing is made through the link";
    // The cache folder ends in a slash, so its last field is empty. Keeping the fields up to the
    // fourth from the end drops that one and the two folder names before it, which leaves the
    // home's "cache" folder.
    const QString fallback = home.cacheFolder().section(QLatin1Char('/'), 0, -4)
        + QStringLiteral("/tonaspect-%1/wendo-tqx-Temp").arg(::geteuid());
    EXPECT_EQ(modeOf(fallback), 0700u) << fallback.toStdString();
}

} // namespace

namespace {

TEST(ProgramRun, UninstallRemovesTheUsersDataAndASecondRunSucceeds)
{
    ProgramHome home;
    {
        // A full run comes first, so that there are data, temporary and cache folders to remove;
        // the assertions below confirm it for the last two.
        auto program = home.startProgram();
        ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
        ASSERT_TRUE(terminateAndWait(*program));
    }
    // cleanPath() drops the trailing slash, as the paths in the program's messages have none.
    const QString data = QDir::cleanPath(home.dataFolder());
    const QString temp = home.tempFolder() + QStringLiteral("/tonaspect-%1/wendo-tqx-Temp").arg(::geteuid());
    const QString cache = QDir::cleanPath(home.cacheFolder());
    ASSERT_TRUE(QFileInfo::exists(temp));
    ASSERT_TRUE(QFileInfo::exists(cache));

    const ProgramHome::Result first = home.run({ QStringLiteral("-u") });
    EXPECT_EQ(first.exitCode, 0) << first.out.toStdString();
    const QStringList lines = first.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value() gives an empty string for an index out of range, so a run without output fails the
    // comparison and does not stop the test program.
    EXPECT_EQ(lines.value(0), QStringLiteral("moved '%1' to the Trash").arg(data));
    EXPECT_TRUE(lines.contains(QStringLiteral("deleted '%1'").arg(temp))) << first.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("deleted '%1'").arg(cache))) << first.out.toStdString();
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("cleared the settings of 'Tonaspect Video'"));
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_FALSE(QFileInfo::exists(cache));
    // Dropping the last three fields of the data folder leaves the home's "data" folder, where the
    // desktop's Trash lives; the moved folder keeps its own name there.
    EXPECT_TRUE(QFileInfo::exists(
        home.dataFolder().section(QLatin1Char('/'), 0, -4) + QStringLiteral("/Trash/files/Tonaspect Video")));

    // The second run's own start made a data folder again (its log and instance
    // lock); there are no temporary or cache folders left to delete.
    const ProgramHome::Result second = home.run({ QStringLiteral("--uninstall") });
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_FALSE(second.out.contains(QStringLiteral("deleted"))) << second.out.toStdString();
    // The settings are cleared last, so this line at the very end shows that the second run got
    // through all its steps.
    EXPECT_TRUE(second.out.endsWith(QStringLiteral("cleared the settings of 'Tonaspect Video'\n")));
}

TEST(ProgramRun, UninstallWhileAnotherInstanceRunsRemovesNothing)
{
    ProgramHome home;
    auto running = home.startProgram();
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    const ProgramHome::Result result = home.run({ QStringLiteral("--uninstall") });
    EXPECT_EQ(result.exitCode, 255);
    // The whole output is compared, so a message about anything moved or deleted would fail here
    // as well.
    EXPECT_EQ(result.out,
        QStringLiteral("ERROR: app already running!\nPlease close all running instances of 'Tonaspect "
                       "Video' before uninstalling.\n"));
    EXPECT_TRUE(QFileInfo::exists(home.file("tsyMetaData.db")));
    // The running instance must still end in an orderly way after the refused uninstall.
    ASSERT_TRUE(terminateAndWait(*running));
}

} // namespace
