/*
 * Checks the remote methods for selection, transport, view and frequency range, with empty
 * sessions in place of files. Requests pass through the dispatcher to the registered commands.
 * Selection and cursor changes land in the session in frames, while view changes go to the access
 * double, which logs each application with flags for the parts it touched. The tests care much
 * about order: which checks come before the session is activated, and that nothing is applied when
 * one field is bad. Times travel as seconds and are compared with frame numbers multiplied by the
 * frame duration.
 */
#include "Remote/Engine/RemoteEngineCommands.h"

#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteEngineDoubles.h"
#include "RemoteTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using RemoteTest::AccessDouble;
using RemoteTest::EmptySession;

class RemoteViewTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.createImplementation(std::make_unique<RemoteTest::EmptySessionFactory>(engine),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        commands.setSessionAccess(&access);
        commands.registerInto(dispatcher);
    }
    void TearDown() override { engine.shutdown(); }

    // Ten seconds of audio; the session is made active.
    EmptySession& open()
    {
        // The cast holds because SetUp installed the factory for empty sessions.
        auto* session = static_cast<EmptySession*>(engine.createSession(false, nullptr, nullptr));
        engine.activateSession(session, false);
        spf = session->frameDuration();
        // The length is given in frames: ten seconds divided by the duration of one frame, with
        // the fraction cut off.
        session->setLength(static_cast<int32_t>(10.0 / spf));
        RemoteSessionAccess::Facts facts;
        facts.durationSec = 10.0;
        // The spectrogram shows 0 to 5 s and the timeline 0 to 10 s. The view tests count on these
        // values when a request leaves out one end of a range.
        facts.view.spectrogramEndSec = 5.0;
        facts.view.timelineEndSec = 10.0;
        access.stored[session->windowId()] = facts;
        return *session;
    }
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }
    QJsonObject result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = call(method, params);
        // On an error reply the test continues with an empty object, after printing what came
        // back.
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result").toObject();
    }

    // Frame duration in seconds of the session opened last. It is 0 until open() has run, so it
    // can't be used to build a time before that.
    double spf = 0.0;
    AppEngine engine { false, false };
    AccessDouble access { engine };
    RemoteEngineCommands commands { &engine, "Tonaspect Video", "6.0.2.10487", {} };
    JsonRpcDispatcher dispatcher;
};

QJsonObject errorOf(const QJsonObject& reply)
{
    return reply.value("error").toObject();
}

TEST_F(RemoteViewTransportTest, SelectionChecksItsNumbersThenActivatesAndReportsTheEnginesSelection)
{
    EmptySession& first = open();
    // Opened last and therefore active, while the requests below name the first one.
    EmptySession& second = open();
    ASSERT_GT(spf, 0.0);
    ASSERT_GT(first.endFrame(), 0);
    struct Case {
        QJsonObject params;
        const char* message;
    };
    const Case cases[] = {
        { { { "startSec", 2 }, { "endSec", 1.9 } }, "startSec must be >= 0 and endSec >= startSec" },
        { { { "startSec", -1 }, { "endSec", 1 } }, "startSec must be >= 0 and endSec >= startSec" },
        { { { "startSec", "2" }, { "endSec", 3 } }, "missing or non-numeric parameter \"startSec\"" },
        { { { "startSec", 2 } }, "missing or non-numeric parameter \"endSec\"" },
    };
    // Taken by value, as the session id is added to the parameters and the table is const.
    for (Case c : cases) {
        c.params.insert("session", first.windowId());
        const QJsonObject error = errorOf(call("selection.set", c.params));
        EXPECT_EQ(error.value("code").toInt(), -32602) << c.message;
        EXPECT_EQ(error.value("message").toString(), c.message);
        // The numbers are checked before the session is activated, so a refused call leaves the
        // active session alone. view.set does it the other way round.
        EXPECT_EQ(engine.getActiveSession(), &second) << c.message;
    }

    // Start and end may be equal: 2 to 2 passes the check, and the engine then widens the
    // selection. The reply must report the engine's result, not the requested times.
    const QJsonObject made
        = result("selection.set", { { "session", first.windowId() }, { "startSec", 2 }, { "endSec", 2 } });
    EXPECT_TRUE(made.value("activated").toBool());
    EXPECT_EQ(engine.getActiveSession(), &first);
    // The engine's minimum width.
    const QJsonObject selection = made.value("selection").toObject();
    EXPECT_DOUBLE_EQ(selection.value("startSec").toDouble(), first.selection().start * spf);
    EXPECT_DOUBLE_EQ(selection.value("endSec").toDouble(), first.selection().end * spf);
    EXPECT_GT(first.selection().end, first.selection().start);
    EXPECT_FALSE(selection.value("isEmpty").toBool());

    // The first session is already active from the call above, so nothing has to be activated.
    // Clearing the second one then switches over and says so.
    EXPECT_FALSE(result("selection.set", { { "startSec", 1 }, { "endSec", 3 } }).value("activated").toBool());
    const QJsonObject cleared = result("selection.clear", { { "session", second.windowId() } });
    EXPECT_TRUE(cleared.value("activated").toBool());
    EXPECT_TRUE(cleared.value("selection").toObject().value("isEmpty").toBool());
}

TEST_F(RemoteViewTransportTest, SeekRoundsToTheNearestFrameAndKeepsTheSelection)
{
    EmptySession& session = open();
    session.selected = FrameRange(100, 400);
    // A time of 1000.75 frames goes up to 1001 and 1000.25 goes down to 1000, so the position is
    // rounded, not cut off. The reply gives the time of the frame that was reached.
    const QJsonObject moved = result("transport.seek", { { "sec", 1000.75 * spf } });
    EXPECT_EQ(session.playbackCursor(), 1001);
    EXPECT_DOUBLE_EQ(moved.value("playbackSec").toDouble(), 1001 * spf);
    EXPECT_FALSE(moved.value("activated").toBool());
    EXPECT_EQ(session.selection(), FrameRange(100, 400));
    result("transport.seek", { { "sec", 1000.25 * spf } });
    EXPECT_EQ(session.playbackCursor(), 1000);

    const QJsonObject negative = errorOf(call("transport.seek", { { "sec", -0.1 } }));
    EXPECT_EQ(negative.value("message").toString(), "sec must be >= 0");
    // The cursor still stands where the last valid seek left it.
    EXPECT_EQ(session.playbackCursor(), 1000);
}

TEST_F(RemoteViewTransportTest, StatusPlayAndStop)
{
    // Asking for the status or stopping works without a session, and the reply then has only the
    // playing flag. Starting playback needs one, and an unknown id is refused even for the status.
    EXPECT_EQ(result("transport.status"), QJsonObject({ { "playing", false } }));
    EXPECT_EQ(result("transport.stop"), QJsonObject({ { "playing", false } }));
    EXPECT_EQ(errorOf(call("transport.status", { { "session", 999 } })).value("code").toInt(), -32001);
    EXPECT_EQ(errorOf(call("transport.play")).value("code").toInt(), -32002);

    EmptySession& session = open();
    session.cursor = 480;
    const QJsonObject status = result("transport.status");
    EXPECT_EQ(status.value("session").toInt(), session.windowId());
    EXPECT_DOUBLE_EQ(status.value("playbackSec").toDouble(), 480 * spf);
    const QJsonObject played = result("transport.play", { { "session", session.windowId() } });
    // Only the type is checked, so the test doesn't depend on whether playback really starts with
    // the silent audio double.
    EXPECT_TRUE(played.value("playing").isBool());
    EXPECT_EQ(played.value("session").toInt(), session.windowId());
    EXPECT_FALSE(result("transport.stop").value("playing").toBool());
}

TEST_F(RemoteViewTransportTest, ViewSetChecksEveryFieldBeforeApplyingAny)
{
    EmptySession& first = open();
    EmptySession& second = open();
    struct Case {
        QJsonObject params;
        const char* message;
        QJsonValue data;
    };
    // Ranges must have a positive width here, so 2 to 2 is refused, unlike in a selection. The
    // last two rows pass the range check and fail because they start at or after the end of the 10
    // s file. An empty data entry is a null value.
    const Case cases[] = {
        { { { "timelineStartSec", "a" } }, "missing or non-numeric parameter \"timelineStartSec\"",
            QJsonObject { { "param", "timelineStartSec" } } },
        { { { "videoMirror", QJsonValue::Null } }, "non-boolean parameter \"videoMirror\"",
            QJsonObject { { "param", "videoMirror" } } },
        // The end that was left out keeps its value (5 s).
        { { { "spectrogramStartSec", 6 } },
            "spectrogramStartSec must be >= 0 and spectrogramEndSec > spectrogramStartSec", {} },
        { { { "timelineStartSec", 2 }, { "timelineEndSec", 2 } },
            "timelineStartSec must be >= 0 and timelineEndSec > timelineStartSec", {} },
        { { { "playbackSec", -1 } }, "playbackSec must be >= 0", {} },
        { { { "selectionStartSec", 3 }, { "selectionEndSec", 2 } },
            "selectionStartSec must be >= 0 and selectionEndSec >= selectionStartSec", {} },
        // Checked with the current zoom and centre y.
        { { { "videoCenterX", 1.5 } }, "videoZoom must be > 0 and videoCenterX/videoCenterY within 0..1",
            {} },
        { { { "videoZoom", 0 } }, "videoZoom must be > 0 and videoCenterX/videoCenterY within 0..1", {} },
        { { { "videoRotation", -361 } }, "videoRotation must be within -360..360", {} },
        { { { "spectrogramStartSec", 10 }, { "spectrogramEndSec", 12 } },
            "spectrogramStartSec must be before the end of the file (10 s)",
            QJsonObject { { "lengthSec", 10 } } },
        { { { "timelineStartSec", 10.5 }, { "timelineEndSec", 12 } },
            "timelineStartSec must be before the end of the file (10 s)",
            QJsonObject { { "lengthSec", 10 } } },
    };
    for (Case c : cases) {
        // Puts the second session back in front each round, so that the activation of the first
        // can be seen.
        engine.activateSession(&second, false);
        c.params.insert("session", first.windowId());
        const QJsonObject error = errorOf(call("view.set", c.params));
        EXPECT_EQ(error.value("code").toInt(), -32602) << c.message;
        EXPECT_EQ(error.value("message").toString(), c.message);
        // Null in the table stands for an error that has no data member.
        if (c.data.isNull())
            EXPECT_TRUE(error.value("data").isUndefined()) << c.message;
        else
            EXPECT_EQ(error.value("data"), c.data) << c.message;
        // Activated first, applied never.
        EXPECT_EQ(engine.getActiveSession(), &first) << c.message;
        EXPECT_TRUE(access.applied.empty()) << c.message;
    }
}

TEST_F(RemoteViewTransportTest, ViewSetClampsRangeEndsToTheFileAndAppliesOnlyWhatWasGiven)
{
    EmptySession& session = open();
    // A call without any field is valid. It is still passed on once, with flags of 0, meaning that
    // neither times nor video are touched.
    const QJsonObject nothing = result("view.set");
    EXPECT_FALSE(nothing.value("activated").toBool());
    ASSERT_EQ(access.applied.size(), 1u);
    EXPECT_EQ(access.applied.back().second, 0);

    // The end at 20 s is cut to the file's 10 s, while the start that was left out stays at 0.
    // Only the flag for times may be set, since no video field was given.
    const QJsonObject times = result("view.set", { { "spectrogramEndSec", 20 }, { "playbackSec", 1.5 } });
    EXPECT_EQ(access.applied.back().second, RemoteSessionAccess::ApplyTimes);
    EXPECT_EQ(times.value("spectrogramEndSec").toDouble(), 10.0);
    EXPECT_EQ(times.value("spectrogramStartSec").toDouble(), 0.0);
    EXPECT_EQ(times.value("playbackSec").toDouble(), 1.5);

    // A rotation of 360 is the upper limit and comes back as 360, not reduced to 0. The
    // spectrogram end of 10 s is still there from the call before.
    const QJsonObject video = result(
        "view.set", { { "session", session.windowId() }, { "videoRotation", 360 }, { "videoMirror", true } });
    EXPECT_EQ(access.applied.back().second, RemoteSessionAccess::ApplyVideo);
    EXPECT_EQ(video.value("video").toObject(),
        QJsonObject({ { "zoom", 1.0 }, { "centerX", 0.5 }, { "centerY", 0.5 }, { "rotation", 360 },
            { "mirrored", true } }));
    EXPECT_EQ(video.value("spectrogramEndSec").toDouble(), 10.0);
    // Reading the view must give the same object as the last change, apart from "activated", which
    // only makes sense for a call that can activate.
    EXPECT_EQ(result("view.get"), [&] {
        QJsonObject expected = video;
        expected.remove("activated");
        return expected;
    }());
}

// No session is opened in this test, so the frequency range has to work on the engine alone.
TEST_F(RemoteViewTransportTest, FrequencyRangeIsCheckedAndTheEnginesRangeIsReported)
{
    for (const QJsonObject& params : { QJsonObject { { "minHz", 0 }, { "maxHz", 1000 } },
             QJsonObject { { "minHz", 500 }, { "maxHz", 400 } } }) {
        const QJsonObject error = errorOf(call("view.setFrequencyRange", params));
        EXPECT_EQ(error.value("message").toString(), "minHz must be > 0 and maxHz > minHz");
    }
    const QJsonObject set = result("view.setFrequencyRange", { { "minHz", 100 }, { "maxHz", 2000 } });
    // The reported range may differ slightly from the request, so up to 1 Hz is allowed. Reading
    // it back, however, must match the report exactly.
    EXPECT_NEAR(set.value("minHz").toDouble(), 100.0, 1.0);
    EXPECT_NEAR(set.value("maxHz").toDouble(), 2000.0, 1.0);
    EXPECT_EQ(result("view.getFrequencyRange"), set);
    // The request is only 0.5 Hz wide and passes the check, but the engine keeps at least 1 Hz
    // between the ends. The tiny allowance absorbs floating-point rounding.
    const QJsonObject narrow = result("view.setFrequencyRange", { { "minHz", 100 }, { "maxHz", 100.5 } });
    EXPECT_GE(narrow.value("maxHz").toDouble() - narrow.value("minHz").toDouble(), 1.0 - 1e-9);
}

} // namespace
