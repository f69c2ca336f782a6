// A file open in two windows (Window > Duplicate to Second Window): quitting, Close All, Close All
// but Active and closing the inactive window through remote control end or go on as they should,
// with no crash and no sanitizer report.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QJsonArray>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

enum class Ending { TheFileMenu, AppQuit, CloseAllKeys, CloseAllButActiveKeys, SessionCloseOfTheInactive };

struct Way {
    const char* name;
    Ending ending;
    // How many windows stay open; the program then goes on and is quit afterwards.
    int remaining;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}

class SecondWindow : public RemoteProgramTest, public testing::WithParamInterface<Way> {
protected:
    QJsonArray sessions() { return remote.call("session.list").value("result").toArray(); }

    // The lines of the program's output (every run of this test) that a sanitizer wrote.
    std::string sanitizerReports()
    {
        std::string found;
        for (const auto& entry : std::filesystem::directory_iterator(world().folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("program-", 0) != 0 || entry.path().extension() != ".out")
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (line.find("Sanitizer") != std::string::npos
                    || line.find("runtime error:") != std::string::npos)
                    found += name + ": " + line + "\n";
            }
        }
        return found;
    }

    void expectACleanEnd()
    {
        ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
        EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
        EXPECT_EQ(sanitizerReports(), "");
    }
};

TEST_P(SecondWindow, ClosingEndsOrGoesOnWithoutACrash)
{
    const Way& way = GetParam();
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil(
        [&] {
            return documentTabs() == std::vector<std::string> { "voice.wav:1", "voice.wav:2" };
        },
        Deadlines::reaction))
        << "the tabs are not those of two windows of the file; the windows:\n"
        << describeWindows();
    ASSERT_EQ(sessions().size(), 2) << remote.lastReply();

    switch (way.ending) {
    case Ending::TheFileMenu:
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
        break;
    case Ending::AppQuit:
        ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
        break;
    case Ending::CloseAllKeys:
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Shift+W"));
        break;
    case Ending::CloseAllButActiveKeys:
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow("Ctrl+Alt+W"));
        break;
    case Ending::SessionCloseOfTheInactive:
        for (const QJsonValue& session : sessions()) {
            if (!session.toObject().value("isActive").toBool()) {
                ASSERT_FALSE(
                    remote.result("session.close", { { "session", session.toObject().value("session") } })
                        .isEmpty())
                    << remote.lastReply();
                break;
            }
        }
        break;
    }
    if (way.remaining < 0) {
        ASSERT_NO_FATAL_FAILURE(expectACleanEnd());
        return;
    }

    // The program goes on with what is left, the window that stays under the file's plain name.
    ASSERT_TRUE(waitUntil([&] { return int(sessions().size()) == way.remaining; }, Deadlines::reaction))
        << "the open sessions: " << remote.lastReply() << "\n"
        << describeWindows();
    if (way.remaining == 1) {
        EXPECT_TRUE(waitForTitle("voice.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        EXPECT_TRUE(waitUntil(
            [&] { return documentTabs() == std::vector<std::string> { "voice.wav" }; }, Deadlines::reaction))
            << describeWindows();
    } else {
        EXPECT_TRUE(waitForTitle("Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    }
    EXPECT_FALSE(remote.result("app.info").isEmpty())
        << "the program does not answer: " << remote.lastReply();
    ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(expectACleanEnd());
}

INSTANTIATE_TEST_SUITE_P(, SecondWindow,
    testing::Values(Way { "ThroughTheFileMenu", Ending::TheFileMenu, -1 },
        Way { "ByAppQuit", Ending::AppQuit, -1 }, Way { "CloseAll", Ending::CloseAllKeys, 0 },
        Way { "CloseAllButActive", Ending::CloseAllButActiveKeys, 1 },
        Way { "SessionCloseOfTheInactiveWindow", Ending::SessionCloseOfTheInactive, 1 }),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

} // namespace
