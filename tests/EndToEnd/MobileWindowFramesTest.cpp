// With "TSY_MOBILE_WINDOW_FRAMES" in the environment the program's windows show inside a frame
// whose header carries their title and a "Done" button; the main window keeps its own.
#include "ProgramTest.h"

#include "Polling.h"

namespace {

class MobileWindowFrames : public ProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.programEnvironment = { "TSY_MOBILE_WINDOW_FRAMES=" };
        return options;
    }
};

TEST_F(MobileWindowFrames, TheSettingsWindowShowsInAFrameWithDone)
{
    startProgram();
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    EXPECT_TRUE(mainWindow().has_value()) << describeWindows();
    ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const Accessible& shown : windows()) {
                const auto title = shown.find(
                    [](const Accessible& n) {
                        return n.role() == ATSPI_ROLE_LABEL && n.name() == "Settings";
                    },
                    3);
                const auto done = shown.find(
                    [](const Accessible& n) {
                        return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Done";
                    },
                    3);
                if (title && done && done->showing())
                    return true;
            }
            return false;
        },
        Deadlines::reaction))
        << describeWindows();
}

} // namespace
