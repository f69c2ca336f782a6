// Starting where the desktop's message bus hangs: a session bus that takes the connection and
// never answers (named by its address, or found in the runtime folder), no session bus set at all,
// and a system bus that never answers. The window and the remote-control socket come as on any
// desktop, a script is answered, and closing the window ends the program cleanly.
//
// The window is looked for on the X display: without a session bus the toolkit finds no
// accessibility bus.
#include "ProgramTest.h"
#include "RemoteClient.h"

#include "TestSupport/SilentSocketServer.h"

#include <QJsonObject>

#include <memory>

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
};

TEST_P(MessageBusAtStart, TheWindowAndTheRemoteSocketComeAndTheProgramQuits)
{
    std::unique_ptr<SilentSocketServer> silent;
    const auto silentAt = [&](const std::filesystem::path& path) {
        silent = std::make_unique<SilentSocketServer>(path.string(), SilentSocketServer::Behaviour::TakesAndNeverAnswers);
        return silent->address();
    };
    std::vector<std::string> environment;
    switch (GetParam().bus) {
    case Case::Bus::SilentSessionAddress:
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + silentAt(world().folder() / "silent-bus"));
        break;
    case Case::Bus::SilentSessionInTheRuntimeFolder:
        silentAt(world().runtimeFolder() / "bus");
        environment.push_back("DBUS_SESSION_BUS_ADDRESS");
        break;
    case Case::Bus::NoSessionBus:
        environment.push_back("DBUS_SESSION_BUS_ADDRESS");
        break;
    case Case::Bus::SilentSystemBus:
        environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + silentAt(world().folder() / "silent-system-bus"));
        break;
    }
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

INSTANTIATE_TEST_SUITE_P(, MessageBusAtStart, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
