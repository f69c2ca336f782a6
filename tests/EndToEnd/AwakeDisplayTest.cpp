// The display stays awake while the program records, as the desktop's screen saver hears it: an
// inhibition when the take starts and its release when the take ends, and none at all with
// "Disable sleep for recording and playback" off. The screen saver going active and inactive is
// no sleep or wake of the computer: the program takes no power event from it.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Setting {
    const char* name;
    bool keepAwake;
};

class AwakeDisplay : public RemoteProgramTest, public testing::WithParamInterface<Setting> {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.screenSaver = true;
        return options;
    }

    std::vector<std::string> screenSaverCalls()
    {
        std::ifstream in(world().screenSaverLog());
        std::vector<std::string> calls;
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                calls.push_back(line);
        return calls;
    }

    bool recording() { return remote.result("transport.status").value("playing").toBool(false); }
};

TEST_P(AwakeDisplay, ARecordingKeepsTheDisplayAwakeUntilItEndsAsTheSettingSays)
{
    fs::create_directories(world().dataFolder());
    TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
                    "  <Options disableSleepWhileRecording=\"")
            + (GetParam().keepAwake ? "true" : "false") + "\" />\n</TonalrixSurveyor>\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();

    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_TOOLS_STARTANALYZER" } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return recording(); }, Deadlines::reaction)) << remote.lastReply() << runLog();
    const std::vector<std::string> whileRecording { "Inhibit 1" };
    if (GetParam().keepAwake)
        EXPECT_TRUE(waitUntil([&] { return screenSaverCalls() == whileRecording; }, Deadlines::reaction))
            << "the screen saver heard " << screenSaverCalls().size() << " calls while recording";

    ASSERT_FALSE(remote.result("transport.stop").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return !recording(); }, Deadlines::reaction)) << remote.lastReply();
    const std::vector<std::string> expected = GetParam().keepAwake
        ? std::vector<std::string> { "Inhibit 1", "UnInhibit 1" }
        : std::vector<std::string> {};
    // The calls go out from a worker of the program: the release may come a moment after the stop.
    // Without the setting, the end of the take is waited for through the stop's own answer.
    if (GetParam().keepAwake)
        EXPECT_TRUE(waitUntil([&] { return screenSaverCalls().size() >= 2; }, Deadlines::reaction));
    EXPECT_EQ(screenSaverCalls(), expected);
}

class ScreenSaverActivity : public AwakeDisplay { };

TEST_F(ScreenSaverActivity, IsNoPowerEvent)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    // The power and device events are watched from the first frame on.
    ASSERT_TRUE(waitForLog("Power events:")) << runLog();

    ASSERT_TRUE(world().setScreenSaverActive(true));
    ASSERT_TRUE(world().setScreenSaverActive(false));
    // A take afterwards: what the program heard from the bus before it has been handled by the
    // time the take's own calls have reached the screen saver.
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_TOOLS_STARTANALYZER" } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return recording(); }, Deadlines::reaction))
        << remote.lastReply() << runLog();
    ASSERT_FALSE(remote.result("transport.stop").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return screenSaverCalls().size() >= 2; }, Deadlines::reaction))
        << "the screen saver heard " << screenSaverCalls().size() << " calls";

    const std::string log = world().readLog();
    EXPECT_EQ(log.find("Received power event"), std::string::npos) << log;
    EXPECT_EQ(log.find("display-off"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Settings, AwakeDisplay,
    testing::Values(Setting { "SleepDisabledWhileRecording", true }, Setting { "SleepAllowed", false }),
    [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

} // namespace
