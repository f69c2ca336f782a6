// Tools > Replay Last Take selects the newest take that is not undone, puts the playback cursor at
// its start and plays it, whatever was selected and wherever the cursor stood; with no take left
// it selects and plays nothing.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <cmath>
#include <string>

namespace {

class ReplayLastTake : public RemoteProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = 660;
        return options;
    }

    double durationSec() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }
    bool running() { return remote.result("transport.status").value("playing").toBool(false); }

    void trigger(const char* command)
    {
        ASSERT_TRUE(remote.call("action.trigger", { { "name", command } }).contains("result"))
            << command << ": " << remote.lastReply();
    }

    // Records a take of at least a second onto the end of the document; the document's length
    // before and after it.
    void recordTake(double& before, double& after)
    {
        before = durationSec();
        ASSERT_GE(before, 0.0) << remote.lastReply();
        ASSERT_NO_FATAL_FAILURE(trigger("ID_TOOLS_STARTANALYZER"));
        ASSERT_TRUE(waitUntil([&] { return durationSec() > before + 1.0; }, Deadlines::reaction))
            << "the take does not grow: " << remote.lastReply() << "\nlog:\n"
            << runLog();
        ASSERT_NO_FATAL_FAILURE(trigger("ID_TOOLS_STOPANALYZER"));
        ASSERT_TRUE(waitUntil([&] { return !running(); }, Deadlines::reaction)) << remote.lastReply();
        ASSERT_TRUE(waitUntil(
            [&] {
                const double now = durationSec();
                const bool settled = now > before && std::fabs(now - after) < 1e-9;
                after = now;
                return settled;
            },
            Deadlines::reaction))
            << remote.lastReply();
    }

    // The selection as the window shows it, in seconds.
    std::pair<double, double> selection()
    {
        const QJsonObject view = remote.result("view.get");
        return { view.value("selectionStartSec").toDouble(-1.0),
            view.value("selectionEndSec").toDouble(-1.0) };
    }
};

TEST_F(ReplayLastTake, SelectsAndPlaysTheNewestTakeThatIsNotUndone)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    double first = 0.0;
    double afterFirst = 0.0;
    ASSERT_NO_FATAL_FAILURE(recordTake(first, afterFirst));
    double second = 0.0;
    double afterSecond = 0.0;
    ASSERT_NO_FATAL_FAILURE(recordTake(second, afterSecond));
    ASSERT_NEAR(second, afterFirst, 1e-3) << "the second take did not follow the first";

    // Somewhere else, with another selection.
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.1 }, { "endSec", 0.4 } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 0.2 } }).isEmpty()) << remote.lastReply();

    ASSERT_NO_FATAL_FAILURE(trigger("ID_REPLAYLASTTAKE"));
    const auto [start, end] = selection();
    EXPECT_NEAR(start, second, 0.01) << remote.lastReply();
    EXPECT_NEAR(end, afterSecond, 0.01) << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return running(); }, Deadlines::reaction)) << "the take does not play";
    double cursor = -1.0;
    EXPECT_TRUE(waitUntil(
        [&] {
            cursor = remote.result("transport.status").value("playbackSec").toDouble(-1.0);
            return cursor > second;
        },
        Deadlines::reaction))
        << "the cursor stands at " << cursor << " s, before the take's start at " << second << " s";
    ASSERT_NO_FATAL_FAILURE(trigger("ID_TOOLS_STOPANALYZER"));
    ASSERT_TRUE(waitUntil([&] { return !running(); }, Deadlines::reaction)) << remote.lastReply();

    // Undone, the second take is not the last one any more: the first is.
    ASSERT_NO_FATAL_FAILURE(trigger("ID_EDIT_UNDO"));
    ASSERT_TRUE(waitUntil([&] { return std::fabs(durationSec() - afterFirst) < 1e-3; }, Deadlines::reaction))
        << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(trigger("ID_REPLAYLASTTAKE"));
    const auto [firstStart, firstEnd] = selection();
    EXPECT_NEAR(firstStart, first, 0.01) << remote.lastReply();
    EXPECT_NEAR(firstEnd, afterFirst, 0.01) << remote.lastReply();
    EXPECT_TRUE(waitUntil([&] { return running(); }, Deadlines::reaction)) << "the first take does not play";
    ASSERT_NO_FATAL_FAILURE(trigger("ID_TOOLS_STOPANALYZER"));
    ASSERT_TRUE(waitUntil([&] { return !running(); }, Deadlines::reaction)) << remote.lastReply();

    // With both undone there is no take: the command, offered or not, plays nothing.
    ASSERT_NO_FATAL_FAILURE(trigger("ID_EDIT_UNDO"));
    ASSERT_TRUE(waitUntil([&] { return durationSec() < 1e-3; }, Deadlines::reaction)) << remote.lastReply();
    remote.call("action.trigger", { { "name", "ID_REPLAYLASTTAKE" } });
    EXPECT_FALSE(running()) << remote.lastReply();
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
