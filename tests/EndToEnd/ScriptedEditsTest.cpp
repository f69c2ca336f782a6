// Edits a script makes through remote control: Edit > Cut is recorded as a cut, and a command that
// needs a selection is enabled as soon as the call that selected has returned.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <cmath>

namespace {

using ScriptedEdits = RemoteProgramTest;

TEST_F(ScriptedEdits, CutIsRecordedAsACutStep)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_EDIT_CUT" } }).isEmpty())
        << remote.lastReply();
    EXPECT_TRUE(waitForLog("Executing command: AudioFileCutCommand Cut ")) << runLog();
    EXPECT_EQ(runLog().find("AudioFileDeleteCommand"), std::string::npos) << runLog();
    EXPECT_TRUE(waitUntil(
        [&] { return std::fabs(remote.result("session.get").value("durationSec").toDouble() - 2.5) < 1e-3; },
        Deadlines::reaction))
        << remote.lastReply();
}

TEST_F(ScriptedEdits, CropRightAfterSelectingFindsItsCommandEnabled)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    const auto duration = [&] { return remote.result("session.get").value("durationSec").toDouble(); };
    ASSERT_NEAR(duration(), 4.0, 1e-3) << remote.lastReply();
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const QJsonObject range { { "startSec", 1.0 }, { "endSec", 3.0 } };
        // Half the rounds wait for the selection's reply; the others send both requests at once,
        // so that the program reads them in one go.
        if (round % 2 == 0)
            ASSERT_FALSE(remote.result("selection.set", range).isEmpty()) << remote.lastReply();
        else
            ASSERT_TRUE(remote.send("selection.set", range));
        const QJsonObject cropped = remote.call("action.trigger", { { "name", "ID_EDIT_CROPTOSELECTION" } });
        ASSERT_TRUE(cropped.contains("result")) << remote.lastReply();
        ASSERT_NEAR(duration(), 2.0, 1e-3) << remote.lastReply();
        ASSERT_TRUE(remote.call("action.trigger", { { "name", "ID_EDIT_UNDO" } }).contains("result"))
            << remote.lastReply();
        ASSERT_NEAR(duration(), 4.0, 1e-3) << remote.lastReply();
    }
}

} // namespace
