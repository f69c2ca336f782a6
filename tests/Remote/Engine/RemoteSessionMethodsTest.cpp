/*
 * Drives the session, file.new and egg delay methods of the remote interface from JSON request to
 * JSON reply, without real documents, audio or windows. Each test sends a request through the
 * dispatcher, which reaches the handlers that the fixture's RemoteEngineCommands registered, and
 * these work on a real AppEngine filled with empty sessions. What the engine can't tell about a
 * session comes from the access double, where a test stores facts under the session's window id
 * before it calls. The tests then check the reply, the error code and text, and the state left
 * behind in the engine and the double. The engine implementation has to exist before a session is
 * opened.
 */
#include "Remote/Engine/RemoteEngineCommands.h"

#include "Engine/Facade/MainApp.h"
#include "Remote/Engine/RemoteSessionAccess.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteEngineDoubles.h"
#include "RemoteTestSupport.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using RemoteTest::AccessDouble;
using RemoteTest::EmptySession;

// Stands in for the application so that file.new has something to ask for a window. The flag
// selects between an application that delivers a session and one that quietly does nothing, which
// are the two outcomes the command must tell apart.
class NewFileApp : public MainApp {
public:
    explicit NewFileApp(AppEngine& engine, bool makes)
        : m_engine(engine)
        , m_makes(makes)
    {
    }
    void setContinuousUpdates(bool) override { }
    void invalidateViewLayout(const char*, const char*, int) override { }
    void newDocumentWindow() override
    {
        // The command finds the new session by looking at the active one, so creating a session
        // without activating it would still count as a failure.
        if (m_makes)
            m_engine.activateSession(m_engine.createSession(true, nullptr, nullptr), false);
    }
    double refreshRate() const override { return 60.0; }
    void startLevelMeterTimer() override { }
    void stopLevelMeterTimer() override { }
    void clearStatusReadouts(bool) override { }

private:
    // Held by reference: the engine must outlive this object, and the engine must drop its pointer
    // to this object before it is used again after the object is gone.
    AppEngine& m_engine;
    bool m_makes;
};

// Gives each test a fresh engine, access double and dispatcher, so window ids, options and stored
// facts don't carry over from one test to the next.
class RemoteSessionMethodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.createImplementation(std::make_unique<RemoteTest::EmptySessionFactory>(engine),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        commands.setSessionAccess(&access);
        commands.registerInto(dispatcher);
    }
    void TearDown() override
    {
        // A test may have registered an application that lives on its own stack. That object is
        // already destroyed when TearDown runs, so the pointer is cleared before shutdown can
        // reach it.
        engine.setMainApp(nullptr);
        engine.shutdown();
    }

    EmptySession& open()
    {
        // The cast relies on SetUp having installed EmptySessionFactory. With another factory the
        // fields the tests write directly, such as cursor and selected, would not be there.
        auto* session = static_cast<EmptySession*>(engine.createSession(false, nullptr, nullptr));
        // Activation makes this session the target of calls that name none. When two are opened in
        // a row, the later one is active.
        engine.activateSession(session, false);
        return *session;
    }
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        // The reply is dereferenced without a check, so this helper suits only requests that the
        // dispatcher answers.
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }
    QJsonObject result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = call(method, params);
        // A failed expectation doesn't stop the test. The whole reply is printed, and the caller
        // goes on with an empty object, so later checks in the same test may fail as a
        // consequence.
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result").toObject();
    }
    QList<int> listedIds()
    {
        QList<int> ids;
        // The list is read back through the interface itself, so it shows which sessions a client
        // can see. An error reply has no result and gives an empty list here.
        for (const QJsonValue& item : call("session.list").value("result").toArray())
            ids.append(item.toObject().value("session").toInt());
        return ids;
    }

    // Declared before the members that keep a reference or pointer to it. Members are destroyed in
    // reverse order, so the engine goes last.
    AppEngine engine { false, false };
    AccessDouble access { engine };
    RemoteEngineCommands commands { &engine, "Tonaspect Video", "6.0.2.10487", {} };
    JsonRpcDispatcher dispatcher;
};

QJsonObject errorOf(const QJsonObject& reply)
{
    return reply.value("error").toObject();
}

// Compares the complete object, so a member that is added, dropped or renamed fails the test even
// if all the others are right.
TEST_F(RemoteSessionMethodsTest, TheSessionObjectMemberByMember)
{
    // With nothing open, listing succeeds with an empty array, while asking for the one current
    // session is an error.
    EXPECT_EQ(call("session.list").value("result").toArray(), QJsonArray());
    EXPECT_EQ(errorOf(call("session.get")).value("code").toInt(), -32002);

    EmptySession& session = open();
    const double secondsPerFrame = session.frameDuration();
    // Cursor and selection are set on the session in frames, and the top-level members must
    // convert them to seconds. The facts below hold separate values for the view, which are passed
    // through as seconds.
    session.cursor = 4800;
    session.selected = FrameRange(2400, 7200);
    RemoteSessionAccess::Facts facts;
    facts.displayName = "take.wav";
    facts.path = "/data/take.wav";
    facts.isModified = true;
    facts.durationSec = 2.5;
    facts.numChannels = 2;
    facts.view.spectrogramStartSec = 0.5;
    facts.view.spectrogramEndSec = 1.5;
    facts.view.timelineEndSec = 2.5;
    facts.view.playbackSec = 0.1;
    facts.view.selectionStartSec = 0.05;
    facts.view.selectionEndSec = 0.15;
    facts.view.framesPerPixel = 64;
    facts.view.timePixels = 800;
    access.stored[session.windowId()] = facts;

    // No session is named, so the active one is described.
    const QJsonObject object = result("session.get");
    // The selection counts as empty when both ends are equal in seconds. If the frame duration
    // were 0, 2400 and 7200 frames would both become 0 s, which is why isEmpty is derived from it.
    // Rotation, mirroring and placement were not set in the facts and so must be missing here.
    const QJsonObject expected {
        { "session", session.windowId() },
        { "displayName", "take.wav" },
        { "path", "/data/take.wav" },
        { "isActive", true },
        { "isModified", true },
        { "isProjectBacked", false },
        { "markerFileId", static_cast<qint64>(session.documentId()) },
        { "durationSec", 2.5 },
        { "sampleRate", session.sampleRate() },
        { "numChannels", 2 },
        { "playbackSec", 4800 * secondsPerFrame },
        { "selection",
            QJsonObject { { "startSec", 2400 * secondsPerFrame }, { "endSec", 7200 * secondsPerFrame },
                { "isEmpty", !(secondsPerFrame > 0) } } },
        { "eggAudioDelayMs", engine.getOptions().eggDisplaySettings.eggAudioDelay },
        { "hasOwnEggAudioDelay", false },
        { "view",
            QJsonObject { { "spectrogramStartSec", 0.5 }, { "spectrogramEndSec", 1.5 },
                { "timelineStartSec", 0.0 }, { "timelineEndSec", 2.5 }, { "playbackSec", 0.1 },
                { "selectionStartSec", 0.05 }, { "selectionEndSec", 0.15 },
                { "video", QJsonObject { { "zoom", 1.0 }, { "centerX", 0.5 }, { "centerY", 0.5 } } },
                { "framesPerPixel", 64 }, { "timePixels", 800 } } },
    };
    EXPECT_EQ(object, expected);
}

// An unknown value is left out of the object instead of being sent as a default, so that a client
// can tell "not known" from 0 or false.
TEST_F(RemoteSessionMethodsTest, PlacementAndOrientationAppearOnlyWhenKnown)
{
    EmptySession& first = open();
    EmptySession& second = open();
    RemoteSessionAccess::Facts facts;
    facts.placement = RemoteSessionAccess::Placement { 1, true };
    facts.view.video.rotation = 90.0;
    // Set to false on purpose: the member must appear because the value is known, not because it
    // is true.
    facts.view.video.mirrored = false;
    // Only the second session gets facts. The first is described from whatever the double gives
    // for an id without an entry.
    access.stored[second.windowId()] = facts;

    const QJsonArray list = call("session.list").value("result").toArray();
    ASSERT_EQ(list.size(), 2);
    for (const QJsonValue& item : list) {
        const QJsonObject object = item.toObject();
        const QJsonObject video = object.value("view").toObject().value("video").toObject();
        // Sessions are told apart by id, so the test doesn't depend on the order of the list.
        if (object.value("session").toInt() == first.windowId()) {
            EXPECT_FALSE(object.contains("pane"));
            EXPECT_FALSE(object.contains("isVisible"));
            EXPECT_FALSE(video.contains("rotation"));
            EXPECT_FALSE(video.contains("mirrored"));
            EXPECT_FALSE(object.value("isActive").toBool());
            // No selection: both ends equal.
            EXPECT_TRUE(object.value("selection").toObject().value("isEmpty").toBool());
        } else {
            EXPECT_EQ(object.value("pane").toInt(), 1);
            EXPECT_TRUE(object.value("isVisible").toBool());
            EXPECT_EQ(video.value("rotation").toDouble(), 90.0);
            EXPECT_TRUE(video.contains("mirrored"));
            EXPECT_TRUE(object.value("isActive").toBool());
        }
    }
}

TEST_F(RemoteSessionMethodsTest, ActivateMakesTheSessionActive)
{
    EmptySession& first = open();
    // The second session takes over as active, so activating the first one below is a real change.
    open();
    EXPECT_EQ(result("session.activate", { { "session", first.windowId() } }),
        QJsonObject({ { "session", first.windowId() } }));
    EXPECT_EQ(engine.getActiveSession(), &first);
    // An id that no session has gives -32001, while leaving the required parameter out is an
    // invalid parameter, -32602. There is no fallback to the active session here.
    EXPECT_EQ(errorOf(call("session.activate", { { "session", 999999 } })).value("code").toInt(), -32001);
    const QJsonObject missing = errorOf(call("session.activate"));
    EXPECT_EQ(missing.value("code").toInt(), -32602);
    EXPECT_EQ(missing.value("message").toString(), "missing or non-integer parameter \"session\"");
}

TEST_F(RemoteSessionMethodsTest, CloseRefusesUnsavedChangesUnlessDiscarded)
{
    EmptySession& session = open();
    // Copied now because the session is closed further down and its id is still needed after that.
    const int id = session.windowId();
    RemoteSessionAccess::Facts modified;
    modified.isModified = true;
    access.stored[id] = modified;

    // Neither a session nor a flag is given: the active session is meant, and discardChanges
    // counts as false. The error data names the session that was chosen.
    const QJsonObject refused = errorOf(call("session.close"));
    EXPECT_EQ(refused.value("code").toInt(), -32006);
    EXPECT_EQ(refused.value("message").toString(),
        "the session has unsaved changes; pass \"discardChanges\": true to close it anyway");
    EXPECT_EQ(refused.value("data").toObject(), QJsonObject({ { "session", id } }));
    // The number 1 is not taken as true. Both refusals must leave the session open, which the list
    // confirms.
    const QJsonObject badFlag = errorOf(call("session.close", { { "discardChanges", 1 } }));
    EXPECT_EQ(badFlag.value("message").toString(), "non-boolean parameter \"discardChanges\"");
    EXPECT_EQ(listedIds(), QList<int>({ id }));

    EXPECT_EQ(result("session.close", { { "session", id }, { "discardChanges", true } }),
        QJsonObject({ { "session", id }, { "closed", true } }));
    EXPECT_TRUE(listedIds().isEmpty());
    // A named id that no longer exists gives -32001 even though no session is open at all; -32002
    // is for calls that name none.
    EXPECT_EQ(errorOf(call("session.get", { { "session", id } })).value("code").toInt(), -32001);
    // A later session never gets the id again.
    EXPECT_NE(open().windowId(), id);
}

// The option to close without confirmation must be on while the window closes, and back at the
// user's value afterwards, whether or not the window agreed. The row with the setting already true
// catches code that would simply switch it off at the end.
TEST_F(RemoteSessionMethodsTest, AWindowClosesWithoutAQuestionAndTheSettingIsKept)
{
    struct Case {
        RemoteSessionAccess::CloseOutcome window;
        bool userSetting;
        bool closes;
    };
    const Case cases[] = {
        { RemoteSessionAccess::CloseOutcome::Closed, false, true },
        { RemoteSessionAccess::CloseOutcome::Refused, false, false },
        { RemoteSessionAccess::CloseOutcome::Closed, true, true },
    };
    for (const Case& c : cases) {
        EmptySession& session = open();
        access.window = c.window;
        // Reset in each round; otherwise a true left from the round before would satisfy the
        // check.
        access.optionDuringClose = false;
        engine.getOptions().closeFilesWithoutConfirmation = c.userSetting;
        const QJsonObject reply = call("session.close");
        EXPECT_TRUE(access.optionDuringClose);
        EXPECT_EQ(engine.getOptions().closeFilesWithoutConfirmation, c.userSetting);
        if (c.closes) {
            EXPECT_TRUE(reply.contains("result"));
        } else {
            EXPECT_EQ(errorOf(reply).value("code").toInt(), -32000);
            EXPECT_EQ(errorOf(reply).value("message").toString(), "the view refused to close");
            EXPECT_TRUE(listedIds().contains(session.windowId()));
            // The refused session is still open. Closing it directly in the engine lets the next
            // round start without it.
            engine.closeSession(&session);
        }
    }
}

TEST_F(RemoteSessionMethodsTest, EggDelayWithinItsLimitsBecomesTheFilesOwnAndTheDefault)
{
    EmptySession& session = open();
    // Both limits are included and belong to the valid range. The order matters: 3.25 comes last,
    // and the refused calls below are checked against it.
    for (double value : { -0.5, 9.0, 3.25 }) {
        const QJsonObject object = result("session.setEggAudioDelay", { { "delayMs", value } });
        EXPECT_EQ(object.value("eggAudioDelayMs").toDouble(), value);
        EXPECT_TRUE(object.value("hasOwnEggAudioDelay").toBool());
        // One call writes two places, the file's own delay and the default in the options.
        EXPECT_EQ(engine.getOptions().eggDisplaySettings.eggAudioDelay, value);
    }
    struct Case {
        QJsonValue value;
        const char* message;
        QJsonValue data;
    };
    // The first two rows lie just outside the limits, and their data repeats the value with the
    // limits. The last row shows that a numeric string is not converted.
    const Case cases[] = {
        { 9.01, "delayMs must be within -0.5..9 ms",
            QJsonObject { { "delayMs", 9.01 }, { "minMs", -0.5 }, { "maxMs", 9 } } },
        { -0.51, "delayMs must be within -0.5..9 ms",
            QJsonObject { { "delayMs", -0.51 }, { "minMs", -0.5 }, { "maxMs", 9 } } },
        { "4", "missing or non-numeric parameter \"delayMs\"", QJsonObject { { "param", "delayMs" } } },
    };
    for (const Case& c : cases) {
        const QJsonObject error = errorOf(call("session.setEggAudioDelay", { { "delayMs", c.value } }));
        EXPECT_EQ(error.value("code").toInt(), -32602) << c.message;
        EXPECT_EQ(error.value("message").toString(), c.message);
        EXPECT_EQ(error.value("data"), c.data) << c.message;
        // Nothing changed.
        EXPECT_EQ(access.ownDelay.at(session.windowId()), 3.25);
        EXPECT_EQ(engine.getOptions().eggDisplaySettings.eggAudioDelay, 3.25);
    }
    // null clears the file's own delay: the default set by the last call stays in effect.
    const QJsonObject cleared = result("session.setEggAudioDelay", { { "delayMs", QJsonValue::Null } });
    EXPECT_FALSE(cleared.value("hasOwnEggAudioDelay").toBool());
    EXPECT_EQ(cleared.value("eggAudioDelayMs").toDouble(), 3.25);
}

// Runs through three stages in order: no application at all, an application that produces no
// session, and one that does.
TEST_F(RemoteSessionMethodsTest, FileNewNeedsTheApplicationAndReturnsTheNewSession)
{
    const QJsonObject noApp = errorOf(call("file.new"));
    EXPECT_EQ(noApp.value("code").toInt(), -32004);
    EXPECT_EQ(
        noApp.value("message").toString(), "file.new needs the application window; this process has none");

    NewFileApp idle(engine, false);
    // The application object is a local variable. It is replaced by the next one below, and
    // TearDown clears the last.
    engine.setMainApp(&idle);
    EXPECT_EQ(errorOf(call("file.new")).value("message").toString(), "no session became active");

    NewFileApp app(engine, true);
    engine.setMainApp(&app);
    const QJsonObject made = result("file.new");
    // Has to stop the test on failure, because the next line dereferences the active session.
    ASSERT_NE(engine.getActiveSession(), nullptr);
    EXPECT_EQ(made.value("session").toInt(), engine.getActiveSession()->windowId());
    EXPECT_TRUE(made.value("isActive").toBool());
}

// The limits in the published texts must be the filled-in numbers, the same -0.5 and 9 that the
// command enforces.
TEST_F(RemoteSessionMethodsTest, DescriptionsShowTheFilledLimits)
{
    for (const QJsonValue& item : dispatcher.describe()) {
        const QJsonObject method = item.toObject();
        if (method.value("name") == "session.setEggAudioDelay") {
            EXPECT_TRUE(method.value("description").toString().endsWith("-32602 outside -0.5..9 ms."));
            EXPECT_EQ(method.value("params")
                          .toObject()
                          .value("properties")
                          .toObject()
                          .value("delayMs")
                          .toObject()
                          .value("description")
                          .toString(),
                "The delay in milliseconds (-0.5..9); omitted = clear the file's own delay.");
        }
        if (method.value("name") == "session.activate")
            EXPECT_EQ(
                method.value("params").toObject().value("required").toArray(), QJsonArray({ "session" }));
        // Both parameters of session.close are optional, and then the schema has no "required"
        // member at all, not an empty array.
        if (method.value("name") == "session.close")
            EXPECT_FALSE(method.value("params").toObject().contains("required"));
    }
}

} // namespace
