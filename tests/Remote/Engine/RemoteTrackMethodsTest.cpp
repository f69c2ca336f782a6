/*
 * Exercises the track, lane, piano and layout methods of the remote interface against real file
 * sessions. A test writes a short WAV file into a temporary folder, opens it through the normal
 * opening path and activates it, then sends requests through the dispatcher. The replies are
 * compared with the engine's options, the session's window id and a keyboard double that records
 * the pressed tones. Most refusals are written as tables of parameters with the exact message, so
 * a changed wording fails as well. The cache and work folders must be set up before the session
 * factory is created.
 */
#include "Remote/Engine/RemoteEngineCommands.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Core/Ui/CDPI.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteEngineDoubles.h"
#include "RemoteTestSupport.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The tone lists of a keyboard: channel 0 holds the pressed tones, sorted by key.
class ToneHostDouble : public ToneSelectionHost {
public:
    void addToneSource(MidiInputSource*) override { }
    void removeToneSource(MidiInputSource*) override { }
    std::vector<ToneSelection> selection(int channel) const override
    {
        // Tones on any other channel are invisible here, so a command that reads back the wrong
        // channel would report no notes.
        return channel == 0 ? held : std::vector<ToneSelection>();
    }
    std::vector<ToneSelection> selectedTones() const override { return {}; }
    void setTone(MidiInputSource*, int channel, const ToneSelection& tone, bool notify) override
    {
        // A failed check here counts against the running test: the command must press keys on
        // channel 0 and ask for notification.
        EXPECT_EQ(channel, 0);
        EXPECT_TRUE(notify);
        // A tone that is already held is added a second time, as nothing here looks for
        // duplicates.
        held.push_back(tone);
        // Keeps the list in ascending order of id after each press, whatever the order of the
        // calls. The expected note lists rely on it.
        std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    }
    void removeTone(MidiInputSource*, int channel, const ToneSelection& tone, bool) override
    {
        EXPECT_EQ(channel, 0);
        // Removes each entry with this id and does nothing when there is none, so releasing a key
        // that isn't held is harmless.
        std::erase_if(held, [&](const ToneSelection& t) { return t.id == tone.id; });
    }
    void setToneSelected(MidiInputSource*, int, const ToneSelection&, bool, bool) override { }
    int focusNote() const override { return 0; }

    std::vector<ToneSelection> held;
};

// Real documents of the session layer, opened from WAV files.
class RemoteTrackMethodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders lie inside the test's temporary folder, so runs don't share cached data or
        // touch the user's own.
        cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
        std::filesystem::create_directories(temp.file("work"));
        SessionEnvironment environment;
        environment.tempFolder = temp.file("work").string();
        // The environment gets only the address of the fixture's cache folder, which therefore has
        // to live longer than the engine's use of it.
        environment.cacheFolder = &cacheFolder;
        engine.createImplementation(std::make_unique<SessionFactory>(engine, environment),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        commands.setToneHost(&tones);
        commands.registerInto(dispatcher);
    }
    void TearDown() override
    {
        // The scale factor is static and shared by the whole process. Without the reset, a test
        // that changes it would alter the sizes seen by the tests after it.
        CDPI::uiScaleFactor = 1.0;
        engine.shutdown();
    }

    SessionHandle* open(const char* name, int channels)
    {
        const auto path = temp.file(name);
        // The buffer holds 4800 samples per channel, so stereo takes 9600 values. At 48000 Hz that
        // is 0.1 s of a constant level.
        TestSupport::writeWav(path, std::vector<float>(channels * 4800, 0.25f), channels, 48000,
            TestSupport::SampleFormat::Pcm16);
        SessionHandle* session = openFileInNewWindow(engine, path.string(), nullptr);
        EXPECT_NE(session, nullptr);
        // Most calls in these tests name no session and rely on this one being active.
        engine.activateSession(session, false);
        return session;
    }
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }
    QJsonObject result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = call(method, params);
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result").toObject();
    }
    static QJsonObject error(const QJsonObject& reply) { return reply.value("error").toObject(); }

    // The order of these members matters. They are destroyed from the bottom up, so the engine
    // goes before the cache folder, and the temporary folder goes last.
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    AppEngine engine { false, false };
    ToneHostDouble tones;
    RemoteEngineCommands commands { &engine, "Tonaspect Video", "6.0.2.10487", {} };
    JsonRpcDispatcher dispatcher;
};

TEST_F(RemoteTrackMethodsTest, OneStereoTrackIsListedWithItsLanes)
{
    // With the channels shown separately, a stereo track takes up two lanes, which is where the
    // expected 0 and 1 come from.
    engine.getOptions().windowLayout.showStereoChannelsSeparately = true;
    SessionHandle* session = open("take.wav", 2);
    const QJsonObject list = result("track.list");
    EXPECT_EQ(list.value("session").toInt(), session->windowId());
    const QJsonArray tracks = list.value("tracks").toArray();
    ASSERT_EQ(tracks.size(), 1);
    const QJsonObject track = tracks[0].toObject();
    EXPECT_EQ(track.value("track").toInt(), 0);
    EXPECT_TRUE(track.value("isPrimary").toBool());
    EXPECT_EQ(track.value("displayName").toString(), "take.wav");
    EXPECT_EQ(track.value("numChannels").toInt(), 2);
    EXPECT_EQ(track.value("roles").toArray(), QJsonArray());
    EXPECT_TRUE(track.value("isVisible").toBool());
    EXPECT_TRUE(track.value("isActive").toBool());
    EXPECT_EQ(track.value("lanes").toArray(), QJsonArray({ 0, 1 }));
    // One bit per track: track 0 is the only visible one, so just bit 0 is set and the value is 1.
    EXPECT_EQ(list.value("visibleTrackBits").toInt(), 1);
    EXPECT_FALSE(list.value("isModified").toBool());
    const QStringList keys = track.keys();
    // Only the presence of these two is required; their values are left open.
    EXPECT_TRUE(keys.contains("channelType") && keys.contains("channelBits"));
}

TEST_F(RemoteTrackMethodsTest, RolesAreSetClearedAndCheckedAgainstTheChannels)
{
    open("take.wav", 2);
    // The reply to a change is the updated track list. The order of the roles is kept as given,
    // one for each channel.
    QJsonObject list
        = result("track.setRoles", { { "track", 0 }, { "roles", QJsonArray { "egg", "audio" } } });
    EXPECT_EQ(list.value("tracks").toArray()[0].toObject().value("roles").toArray(),
        QJsonArray({ "egg", "audio" }));
    // An empty array is a valid request that removes the roles, unlike a missing or non-array
    // value.
    list = result("track.setRoles", { { "track", 0 }, { "roles", QJsonArray() } });
    EXPECT_EQ(list.value("tracks").toArray()[0].toObject().value("roles").toArray(), QJsonArray());

    struct Case {
        QJsonObject params;
        QString message;
        QJsonValue data;
    };
    // Role names are case-sensitive, so "Audio" is refused. Three roles can't fit two channels.
    // Tracks count from 0, so track 1 doesn't exist in a session with one. Undefined means that
    // the error must have no data member, since reading a missing key gives just that.
    const Case cases[] = {
        { { { "track", 0 }, { "roles", QJsonArray { "Audio" } } },
            "roles must be a list of role names (audio, egg, unassigned)", QJsonValue::Undefined },
        { { { "track", 0 }, { "roles", QJsonArray { 1 } } },
            "roles must be a list of role names (audio, egg, unassigned)", QJsonValue::Undefined },
        { { { "track", 0 }, { "roles", "egg" } }, "missing or non-array parameter: roles",
            QJsonValue::Undefined },
        { { { "track", 0 }, { "roles", QJsonArray { "audio", "egg", "audio" } } },
            "the roles do not fit the track's channel count",
            QJsonObject { { "track", 0 }, { "numChannels", 2 } } },
        { { { "track", 1 }, { "roles", QJsonArray() } }, "no track 1: the session has 1",
            QJsonObject { { "track", 1 }, { "trackCount", 1 } } },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call("track.setRoles", c.params));
        EXPECT_EQ(e.value("code").toInt(), -32602) << c.message.toStdString();
        EXPECT_EQ(e.value("message").toString(), c.message);
        EXPECT_EQ(e.value("data"), c.data) << c.message.toStdString();
    }
}

// Hiding the only track would leave nothing to show, so it is refused, while showing a track that
// is already visible succeeds.
TEST_F(RemoteTrackMethodsTest, TheOnlyVisibleTrackStaysAndBadInputIsRefused)
{
    open("take.wav", 1);
    struct Case {
        QJsonObject params;
        QString message;
    };
    // The value 0.5 is not rounded to a track number but refused as a non-integer.
    const Case cases[] = {
        { { { "track", 0 }, { "visible", false } }, "the last visible track cannot be hidden" },
        { { { "track", 0 }, { "visible", "no" } }, "missing or non-boolean parameter: visible" },
        { { { "track", 2 }, { "visible", true } }, "no track 2: the session has 1" },
        { { { "track", 0.5 }, { "visible", true } }, "missing or non-integer parameter \"track\"" },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call("track.setVisible", c.params));
        EXPECT_EQ(e.value("code").toInt(), -32602);
        EXPECT_EQ(e.value("message").toString(), c.message);
    }
    const QJsonObject list = result("track.setVisible", { { "track", 0 }, { "visible", true } });
    EXPECT_TRUE(list.value("tracks").toArray()[0].toObject().value("isVisible").toBool());
    // Neither the refused calls nor the one that changed nothing may mark the session as modified.
    EXPECT_FALSE(list.value("isModified").toBool());
}

TEST_F(RemoteTrackMethodsTest, ALaneOutsideTheSessionIsRefused)
{
    open("take.wav", 1);
    const int lanes = static_cast<int>(
        result("track.list").value("tracks").toArray()[0].toObject().value("lanes").toArray().size());
    // The messages below name a count of 1, so the test stops here if the session shows another
    // number of lanes.
    ASSERT_EQ(lanes, 1);
    // These are the nearest invalid numbers on each side: -1 below the first lane, and 1, which
    // equals the count.
    for (int lane : { -1, lanes }) {
        const QJsonObject e = error(call("lane.toggle", { { "lane", lane } }));
        EXPECT_EQ(e.value("message").toString(), QString("no lane %1: the session shows 1").arg(lane));
        EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "lane", lane }, { "laneCount", 1 } }));
    }
    EXPECT_EQ(error(call("lane.toggle", { { "lane", 0 }, { "solo", 1 } })).value("message").toString(),
        "non-boolean parameter \"solo\"");
    EXPECT_TRUE(call("lane.toggle", { { "lane", 0 } }).contains("result"));
}

TEST_F(RemoteTrackMethodsTest, PianoKeysArePressedAndReleasedOnTheKeyboardChannel)
{
    // Runs before any file is opened. With no session at all the answer is -32002, even though the
    // request names one.
    const QJsonObject none = error(call("piano.noteOn", { { "note", 60 }, { "session", 1 } }));
    EXPECT_EQ(none.value("code").toInt(), -32002);
    EXPECT_EQ(none.value("message").toString(), "no session is open");
    open("take.wav", 1);
    // Just outside the range on each side, since 12 and 127 are its ends.
    for (int note : { 11, 128 }) {
        const QJsonObject e = error(call("piano.noteOn", { { "note", note } }));
        EXPECT_EQ(e.value("message").toString(), "note must be a MIDI note number within 12..127");
        EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "note", note } }));
    }
    // The refused notes must not have reached the keyboard.
    EXPECT_TRUE(tones.held.empty());
    // Presses add up: 64 and then 60 gives 60, 64, because the reply follows the keyboard's sorted
    // list. The lowest allowed note, 12, then comes first.
    EXPECT_EQ(result("piano.noteOn", { { "note", 64 } }), QJsonObject({ { "notes", QJsonArray { 64 } } }));
    EXPECT_EQ(
        result("piano.noteOn", { { "note", 60 } }), QJsonObject({ { "notes", QJsonArray { 60, 64 } } }));
    EXPECT_EQ(result("piano.noteOn", { { "note", 12 } }).value("notes").toArray().first().toInt(), 12);
    EXPECT_EQ(
        result("piano.noteOff", { { "note", 64 } }), QJsonObject({ { "notes", QJsonArray { 12, 60 } } }));
    // Note 70 isn't held. Releasing it is no error and leaves the list as it was.
    EXPECT_EQ(
        result("piano.noteOff", { { "note", 70 } }), QJsonObject({ { "notes", QJsonArray { 12, 60 } } }));
    // Without a note, all held notes are released.
    EXPECT_EQ(result("piano.noteOff"), QJsonObject({ { "notes", QJsonArray() } }));
}

// Requests and replies are in scaled pixels, while the options store unscaled units that are kept
// within limits.
TEST_F(RemoteTrackMethodsTest, LayoutValuesAreClampedAndScaled)
{
    CDPI::uiScaleFactor = 2.0;
    struct Case {
        QJsonObject params;
        int staffUnits;
        int staveUnits;
    };
    // At scale 2 a width of 1 would be 0.5 units and is raised to 5; 401 becomes 200; 5000 would
    // be 2500 and is cut to 800. A distance of 100 would be 50 and is cut to 12, and 0 is raised
    // to 1. The rows build on each other: a value that isn't given keeps what an earlier row
    // stored, so the last row still expects 800.
    const Case cases[] = {
        { { { "staffWidth", 1 } }, 5, 3 },
        { { { "staffWidth", 401 } }, 200, 3 },
        { { { "staffWidth", 5000 }, { "staveDistance", 100 } }, 800, 12 },
        { { { "staveDistance", 0 } }, 800, 1 },
    };
    // Gives the first two rows, which don't set the distance, a known value to keep.
    engine.getOptions().windowLayout.staveDistance = 3;
    for (const Case& c : cases) {
        const QJsonObject got = result("layout.set", c.params);
        const auto& layout = engine.getOptions().windowLayout;
        EXPECT_EQ(layout.maxStaffWidth, c.staffUnits);
        EXPECT_EQ(layout.staveDistance, c.staveUnits);
        // The reply gives the stored units scaled up again, so it shows the clamped result: the
        // first row asks for 1 and gets 10 back.
        EXPECT_EQ(
            got, QJsonObject({ { "staffWidth", 2 * c.staffUnits }, { "staveDistance", 2 * c.staveUnits } }));
    }
    // The width alone would be valid and stored as 5. The bad distance must stop the whole call,
    // so the width stays at 800.
    const QJsonObject e = error(call("layout.set", { { "staffWidth", 10 }, { "staveDistance", 2.5 } }));
    EXPECT_EQ(e.value("message").toString(), "missing or non-integer parameter \"staveDistance\"");
    EXPECT_EQ(engine.getOptions().windowLayout.maxStaffWidth, 800);
}

} // namespace
