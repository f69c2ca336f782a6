// Edit > Delete Selection eight times, with the setting "Clear recording after this many seconds"
// off and on. A recording that clears itself deletes again and again, so with the setting on the
// document keeps the last five steps: Edit > Undo can be chosen five times, not eight.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

struct Setting {
    const char* name;
    int clearSeconds;
    int undoSteps;
};

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.name;
}

class ClearingRecordingUndo : public RemoteProgramTest, public testing::WithParamInterface<Setting> {
protected:
    bool enabled(const char* name)
    {
        const QJsonArray actions = remote.call("action.list").value("result").toArray();
        return std::any_of(actions.begin(), actions.end(), [&](const QJsonValue& a) {
            return a.toObject().value("name").toString() == QLatin1String(name)
                && a.toObject().value("enabled").toBool();
        });
    }

    double duration() { return remote.result("session.get").value("durationSec").toDouble(); }
};

TEST_P(ClearingRecordingUndo, TheHistoryKeepsFiveStepsWhileRecordingsClearThemselves)
{
    writeUserSettings(
        "  <Options clearRecordingTimeS=\"" + std::to_string(GetParam().clearSeconds) + "\" />\n");
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    for (int step = 1; step <= 8; ++step) {
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.0 }, { "endSec", 0.1 } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(waitUntil([&] { return enabled("ID_EDIT_CLEAR"); }, Deadlines::reaction));
        ASSERT_TRUE(triggerAction("ID_EDIT_CLEAR"));
        ASSERT_TRUE(
            waitUntil([&] { return std::abs(duration() - (4.0 - 0.1 * step)) < 1e-6; }, Deadlines::reaction))
            << "step " << step << ": " << remote.lastReply();
    }
    // The program settles its command states after every request: what action.list reports
    // follows the undo that the duration showed.
    int undone = 0;
    while (undone < 10 && enabled("ID_EDIT_UNDO")) {
        ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
        ++undone;
        ASSERT_TRUE(waitUntil(
            [&] { return std::abs(duration() - (3.2 + 0.1 * undone)) < 1e-6; }, Deadlines::reaction))
            << "undo " << undone << ": " << remote.lastReply();
    }
    EXPECT_EQ(undone, GetParam().undoSteps);
}

INSTANTIATE_TEST_SUITE_P(, ClearingRecordingUndo,
    testing::Values(Setting { "SettingOff", 0, 8 }, Setting { "SettingOn", 2, 5 }),
    [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

} // namespace
