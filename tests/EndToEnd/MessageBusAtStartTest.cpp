// Starting where the desktop's message bus hangs: a session bus that takes the connection and
// never answers (named by its address, or found in the runtime folder), no session bus set at all,
// and a system bus that never answers. The window and the remote-control socket come as on any
// desktop, a script is answered, and closing the window ends the program cleanly.
//
// The programs it starts (the browser of Help > Support Website, ffmpeg for a video's sound) get
// the buses as the program was given them, not the address that turns a bus off for the program.
//
// The window is looked for on the X display: without a session bus the toolkit finds no
// accessibility bus.
#include "ProgramTest.h"
#include "RemoteClient.h"

#include "RichDocuments.h"

#include "TestSupport/SilentSocketServer.h"
#include "TestSupport/TempDir.h"

#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace {

using TestSupport::SilentSocketServer;

const std::string titleSuffix = " - Tonaspect Video";
const std::string socketName = "bus-test";

struct Case {
    const char* name;
    enum class Bus { SilentSessionAddress, SilentSessionInTheRuntimeFolder, NoSessionBus, SilentSystemBus } bus;
};

const Case cases[] = {
    { "SilentSessionBus", Case::Bus::SilentSessionAddress },
    { "SilentSessionBusInTheRuntimeFolder", Case::Bus::SilentSessionInTheRuntimeFolder },
    { "NoSessionBusSet", Case::Bus::NoSessionBus },
    { "SilentSystemBus", Case::Bus::SilentSystemBus },
};

class MessageBusAtStart : public ProgramTest, public testing::WithParamInterface<Case> {
protected:
    // The case's bus, set up; the variables the program is given for it ("NAME=value", or "NAME"
    // for none).
    std::vector<std::string> busEnvironment()
    {
        const auto silentAt = [&](const std::filesystem::path& path) {
            silent = std::make_unique<SilentSocketServer>(
                path.string(), SilentSocketServer::Behaviour::TakesAndNeverAnswers);
            return silent->address();
        };
        switch (GetParam().bus) {
        case Case::Bus::SilentSessionAddress:
            return { "DBUS_SESSION_BUS_ADDRESS=" + silentAt(world().folder() / "silent-bus") };
        case Case::Bus::SilentSessionInTheRuntimeFolder:
            silentAt(world().runtimeFolder() / "bus");
            return { "DBUS_SESSION_BUS_ADDRESS" };
        case Case::Bus::NoSessionBus:
            return { "DBUS_SESSION_BUS_ADDRESS" };
        case Case::Bus::SilentSystemBus:
            return { "DBUS_SYSTEM_BUS_ADDRESS=" + silentAt(world().folder() / "silent-system-bus") };
        }
        return {};
    }

    std::unique_ptr<SilentSocketServer> silent;
};

// The variables of an environment written by env, one a line.
std::map<std::string, std::string> readEnvironment(const std::filesystem::path& file)
{
    std::map<std::string, std::string> variables;
    std::istringstream lines(TestSupport::readFile(file));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return variables;
}

std::string described(const std::optional<std::string>& value)
{
    return value ? "\"" + *value + "\"" : "(not set)";
}

TEST_P(MessageBusAtStart, TheWindowAndTheRemoteSocketComeAndTheProgramQuits)
{
    const std::vector<std::string> environment = busEnvironment();
    world().setProgramEnvironment(environment);

    const std::unique_ptr<ChildProcess> program = world().startProgram({ "--remoteName", socketName }, "program");
    // The main window, named after its new document.
    std::string title;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const std::string& shown : screen().windowTitles(program->pid())) {
                if (shown.size() > titleSuffix.size()
                    && shown.compare(shown.size() - titleSuffix.size(), titleSuffix.size(), titleSuffix) == 0)
                    title = shown;
            }
            return !title.empty() || !program->running();
        },
        Deadlines::start))
        << "no main window";
    ASSERT_TRUE(program->running()) << program->describeEnd();
    RemoteClient remote;
    ASSERT_TRUE(remote.connect(world().runtimeFolder() / socketName, Deadlines::start))
        << "the program does not listen on its remote-control socket";
    if (silent)
        EXPECT_GE(silent->taken(), 1) << "the program did not try the silent bus";
    // A fresh home looks dark, whatever the desktop.
    const QJsonObject appearance = remote.result("appearance.get");
    EXPECT_EQ(appearance.value("theme").toString().toStdString(), "dark") << remote.lastReply();

    ASSERT_TRUE(screen().closeWindow(program->pid(), title)) << title;
    ASSERT_TRUE(program->waitForExit(Deadlines::exit)) << "the program did not end";
    EXPECT_TRUE(program->exitedNormally() && program->exitCode() == 0) << program->describeEnd();
}

TEST_P(MessageBusAtStart, ProgramsItStartsGetTheBusesAsGiven)
{
    // What the program is given: the world's buses with the case's change.
    std::map<std::string, std::optional<std::string>> given;
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS" })
        if (const char* value = std::getenv(name))
            given[name] = value;
    std::vector<std::string> environment = busEnvironment();
    for (const std::string& variable : environment) {
        const size_t equals = variable.find('=');
        given[variable.substr(0, equals)] = equals == std::string::npos
            ? std::nullopt
            : std::optional<std::string>(variable.substr(equals + 1));
    }
    // The desktop's opener and ffmpeg, found first on the PATH, write their environment.
    const std::filesystem::path bin = world().folder() / "bin";
    std::filesystem::create_directories(bin);
    const auto writeTool = [&](const std::string& name, const std::string& then) {
        const std::filesystem::path report = world().folder() / (name + ".env");
        TestSupport::writeFile(bin / name,
            "#!/bin/sh\nenv > '" + report.string() + ".part' && mv '" + report.string() + ".part' '"
                + report.string() + "'\n" + then + "\n");
        std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
        return report;
    };
    const std::filesystem::path browser = writeTool("xdg-open", "exit 0");
    const std::filesystem::path ffmpeg = writeTool("ffmpeg", "exec /usr/bin/ffmpeg \"$@\"");
    const char* path = std::getenv("PATH");
    environment.push_back("PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin"));
    world().setProgramEnvironment(environment);
    const std::string clip = RichDocuments::writeVideo(world().folder(), "clip.mp4");
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    std::filesystem::remove(ffmpeg);

    const std::unique_ptr<ChildProcess> program
        = world().startProgram({ "--remoteName", socketName }, "program");
    RemoteClient remote;
    ASSERT_TRUE(remote.connect(world().runtimeFolder() / socketName, Deadlines::start))
        << "the program does not listen on its remote-control socket: " << program->describeEnd();
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(clip) } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_HELP_SUPPORT_WEBSITE" } }).isEmpty())
        << remote.lastReply();
    for (const std::filesystem::path& report : { ffmpeg, browser }) {
        SCOPED_TRACE(report.filename().string());
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(report); }, Deadlines::reaction))
            << "not started; log:\n"
            << world().readLog();
        const std::map<std::string, std::string> got = readEnvironment(report);
        for (const auto& [name, value] : given) {
            const auto it = got.find(name);
            const std::optional<std::string> inherited
                = it == got.end() ? std::nullopt : std::optional<std::string>(it->second);
            EXPECT_EQ(inherited, value)
                << name << " is " << described(inherited) << ", given " << described(value);
        }
    }
    remote.call("app.quit");
    ASSERT_TRUE(program->waitForExit(Deadlines::exit)) << "the program did not end";
}

INSTANTIATE_TEST_SUITE_P(, MessageBusAtStart, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
