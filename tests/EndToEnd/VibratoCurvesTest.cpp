// The vibrato view's rate and extent curves start switched off in every run, also after a run
// that switched them on: the menu of the vibrato view shows "Show Rate" and "Show Extent"
// unchecked after each start.
#include "RemoteProgramTest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <string>

namespace {

class VibratoCurves : public RemoteProgramTest {
protected:
    bool checked(const std::string& action)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            if (entry.toObject().value("name").toString().toStdString() == action)
                return entry.toObject().value("checked").toBool();
        }
        ADD_FAILURE() << action << " is not listed: " << remote.lastReply();
        return false;
    }
};

TEST_F(VibratoCurves, RateAndExtentAreOffAfterEveryStart)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    EXPECT_FALSE(checked("ID_VIBRATO_RATE"));
    EXPECT_FALSE(checked("ID_VIBRATO_EXTENT"));

    ASSERT_TRUE(triggerAction("ID_VIBRATO_RATE"));
    ASSERT_TRUE(waitUntil([&] { return checked("ID_VIBRATO_RATE"); }, Deadlines::reaction))
        << "Show Rate does not switch on";

    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    EXPECT_FALSE(checked("ID_VIBRATO_RATE")) << "the rate curve is on after a restart";
    EXPECT_FALSE(checked("ID_VIBRATO_EXTENT")) << "the extent curve is on after a restart";
}

} // namespace
