// Tiling the document windows and moving tabs between the panes, with a video and two recordings
// open, twice round: the program keeps running, every step is drawn, the views' textures are
// written only inside themselves, and the sanitizers report nothing.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "RichDocuments.h"

#include <utility>

namespace {

class Tiling : public RemoteProgramTest {
protected:
    // Waits until two grabs of the views a moment apart show the same, so that the step's layout
    // has been drawn.
    bool settles(const std::string& name)
    {
        QImage last;
        QImage now;
        return waitUntil([&] {
            last = std::exchange(now, grabViews(name));
            return !now.isNull() && Pictures::differingFraction(last, now, 48) < 0.001;
        }, Deadlines::reaction, std::chrono::milliseconds(500));
    }
};

TEST_F(Tiling, TilingAndMovingTabsWithAVideoOpenKeepsTheProgramRunning)
{
    const std::string video = RichDocuments::writeVideo(world().folder());
    ASSERT_FALSE(video.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ RichDocuments::writeStereo(world().folder()), video,
        RichDocuments::writeMono(world().folder()) }));
    ASSERT_TRUE(waitUntil([&] { return documentTabs().size() == 3; }, Deadlines::start))
        << "tabs: " << documentTabs().size();
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    // Each way into and out of the panes: moving a tab between them, and out of the single pane
    // (which tiles side by side), side by side right after stacked, and back to one pane.
    const char* const steps[] = { "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEVERTICALLY", "ID_WINDOW_MOVETABTOOTHERPANE", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_TILING_OFF", "ID_WINDOW_MOVETABTOOTHERPANE",
        "ID_WINDOW_TILEHORIZONTALLY", "ID_WINDOW_TILEVERTICALLY", "ID_WINDOW_TILING_OFF" };
    for (int round = 1; round <= 2; ++round) {
        int step = 0;
        for (const char* action : steps) {
            const std::string name = "round" + std::to_string(round) + "-" + std::to_string(++step);
            SCOPED_TRACE(name + " " + action);
            EXPECT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
            ASSERT_FALSE(remote.result("app.waitIdle").isEmpty())
                << "no answer after " << action << ": " << program().describeEnd();
            EXPECT_TRUE(settles(name)) << "the views do not settle";
            ASSERT_TRUE(program().running()) << program().describeEnd();
        }
    }
    EXPECT_EQ(runLog().find("updateRect out of bounds"), std::string::npos) << "a texture update out of bounds";
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally()) << program().describeEnd();
    EXPECT_EQ(RichDocuments::sanitizerReport(world().folder() / "program-1.out"), "");
}

} // namespace
