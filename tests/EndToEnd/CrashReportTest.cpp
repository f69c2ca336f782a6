// A program that crashes starts itself again, and that instance offers the crash report in the
// support request form, titled "Send crash report", with "Restart app" checked and "Start in safe
// mode (reset settings)" not; when the form closes, the program starts again as chosen: plainly,
// or in safe mode with "-s".
#include "ProgramTest.h"

#include "Polling.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

struct Case {
    const char* name;
    bool safeMode;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = { { "Plain", false }, { "SafeMode", true } };

// The program's processes of this world's home, other than those given, with their arguments
// after the program's path.
std::vector<std::pair<pid_t, QStringList>> programProcesses(const std::string& home, const std::set<pid_t>& known)
{
    std::vector<std::pair<pid_t, QStringList>> found;
    const QByteArray homeEntry = QByteArray("HOME=") + QByteArray::fromStdString(home);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toLongLong(&isPid));
        if (!isPid || known.count(pid))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !environ.open(QIODevice::ReadOnly))
            continue;
        QStringList args = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0), Qt::SkipEmptyParts);
        if (args.isEmpty() || !args.front().endsWith(QStringLiteral("/tonaspect-video"))
            || !environ.readAll().split('\0').contains(homeEntry))
            continue;
        args.removeFirst();
        found.emplace_back(pid, args);
    }
    return found;
}

// Whether the process has ended: gone, or a zombie that nobody has reaped yet.
bool ended(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype after = line.lastIndexOf(')');
    return after < 0 || after + 2 >= line.size() || line.at(after + 2) == 'Z' || line.at(after + 2) == 'X';
}

class CrashReport : public ProgramTest, public testing::WithParamInterface<Case> {
protected:
    TestWorld::Options worldOptions() const override
    {
        // A sanitizer's own handler would take the signal before the program's crash reporter.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        asan += std::string(asan.empty() ? "" : ":") + "handle_segv=0:detect_leaks=0:fast_unwind_on_malloc=1";
        TestWorld::Options options;
        options.programEnvironment = { "ASAN_OPTIONS=" + asan };
        return options;
    }

    void TearDown() override
    {
        for (const auto& [pid, args] : programProcesses(world().home().string(), {}))
            ::kill(pid, SIGKILL);
        ProgramTest::TearDown();
    }
};

TEST_P(CrashReport, TheRelaunchedInstanceOffersTheReportAndRestartsAsChosen)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    const pid_t crashed = program().pid();
    program().signal(SIGSEGV);
    ASSERT_TRUE(waitForExit()) << program().describeEnd();

    // The instance the crash starts, with the crashed instance's log.
    pid_t relaunched = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& [pid, args] : programProcesses(world().home().string(), { crashed }))
                if (args.contains(QStringLiteral("--crash")))
                    relaunched = pid;
            return relaunched != 0;
        },
        Deadlines::start))
        << "no instance with --crash started";

    std::optional<Accessible> form;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const Accessible& window : windowsOf(relaunched))
                if (window.name() == "Send crash report")
                    form = window;
            return form.has_value();
        },
        Deadlines::start))
        << "no \"Send crash report\" window; the windows: " << [&] {
               std::string names;
               for (const Accessible& window : windowsOf(relaunched))
                   names += "\"" + window.name() + "\" ";
               return names;
           }();
    const auto box = [&](const std::string& name) {
        return form->find([&](const Accessible& n) { return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == name; });
    };
    const std::optional<Accessible> restart = box("Restart app");
    const std::optional<Accessible> safeMode = box("Start in safe mode (reset settings)");
    ASSERT_TRUE(restart && safeMode) << form->describe(8);
    EXPECT_TRUE(restart->has(ATSPI_STATE_CHECKED));
    EXPECT_FALSE(safeMode->has(ATSPI_STATE_CHECKED));
    EXPECT_NE(runLog().find("crash report saved as '"), std::string::npos) << runLog();

    if (GetParam().safeMode) {
        ASSERT_TRUE(safeMode->doAction());
        ASSERT_TRUE(waitUntil([&] { return safeMode->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction));
    }
    ASSERT_TRUE(screen().closeWindow(relaunched, "Send crash report"));

    // The program starts again, as chosen, and the offering instance ends.
    std::optional<QStringList> restartedArgs;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const auto& [pid, args] : programProcesses(world().home().string(), { crashed, relaunched }))
                restartedArgs = args;
            return restartedArgs.has_value();
        },
        Deadlines::start))
        << "the program did not start again";
    if (restartedArgs)
        EXPECT_EQ(*restartedArgs, GetParam().safeMode ? QStringList { QStringLiteral("-s") } : QStringList {})
            << restartedArgs->join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(waitUntil([&] { return ended(relaunched); }, Deadlines::exit))
        << "the instance that offered the report still runs";
}

INSTANTIATE_TEST_SUITE_P(Choices, CrashReport, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
