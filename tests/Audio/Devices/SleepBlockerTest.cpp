/*
 * Checks when SleepBlocker counts as keeping the system awake, and what happens when the system
 * cannot be asked. Recordings are counted and take effect at once, while playback changes wait for
 * a timer, which the tests fire by hand through tick(). The outcome of the request is read from
 * static members after waiting for the global thread pool, where the work may still be running.
 */
#include "Audio/Devices/SleepBlocker.h"

#include "Platform/IOKit/PowerAssertions.h"

#include <QDBusConnection>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Step {
    const char* name;
    // Takes the blocker as an argument, so the same step can be used by many cases, each with its
    // own blocker.
    std::function<void(SleepBlocker&)> run;
};

const Step play { "play", [](SleepBlocker& b) { b.setPlaying(); } };
const Step stop { "stop", [](SleepBlocker& b) { b.clearPlaying(); } };
const Step record { "record", [](SleepBlocker& b) { b.beginRecording(); } };
const Step endRecord { "end", [](SleepBlocker& b) { b.endRecording(); } };
// The playback timer firing.
const Step fire { "fire", [](SleepBlocker& b) { EXPECT_FALSE(b.tick()); } };

} // namespace

TEST(SleepBlockerTest, HeldFollowsRecordingsAndDelayedPlayback)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool held;
        bool timerActive;
        int recordings;
    };
    // In the first case the timer finds playback already stopped, so nothing is held. In the last,
    // the count goes from 0 to 1 and back to 0, but the blocker stays held because playback is
    // still set, and its timer keeps running.
    const Case cases[] = {
        { "short playback takes nothing", { play, stop, fire }, false, false, 0 },
        { "playback is held once the timer fires", { play, fire }, true, false, 0 },
        { "playback change waits for the timer", { play }, false, true, 0 },
        { "held playback ends after the delay", { play, fire, stop }, true, true, 0 },
        { "... and is let go when it fires", { play, fire, stop, fire }, false, false, 0 },
        { "stop while not playing starts no timer", { stop }, false, false, 0 },
        { "recording is held at once", { record }, true, false, 1 },
        { "two recordings, one ended", { record, record, endRecord }, true, false, 1 },
        { "both ended", { record, record, endRecord, endRecord }, false, false, 0 },
        { "ending with none running keeps zero", { endRecord, endRecord }, false, false, 0 },
        { "recording ends while held playback runs", { play, fire, record, endRecord }, true, false, 0 },
        { "recording ends while playback waits", { play, record, endRecord }, true, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SleepBlocker blocker;
        for (const Step& step : c.steps)
            step.run(blocker);
        EXPECT_EQ(blocker.isHeld(), c.held);
        EXPECT_EQ(blocker.isTimerActive(), c.timerActive);
        EXPECT_EQ(blocker.recordings(), c.recordings);
    }
    // Work queued by these blockers can outlast them, so it is finished here before another test
    // reads the static results.
    QThreadPool::globalInstance()->waitForDone();
}

TEST(SleepBlockerTest, WithoutSessionBusNothingIsHeldAndNothingFails)
{
    // An address that fails at once, set before this process first asks for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus");
    // Qt keeps one session bus connection per process, so a connection made earlier would ignore
    // the new address.
    if (QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "this process reached a session bus before";
    {
        SleepBlocker blocker;
        blocker.beginRecording();
        // Held records what was asked for, not whether it worked: the id below is still 0.
        EXPECT_TRUE(blocker.isHeld());
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(SleepBlocker::assertionId(), 0u);
        EXPECT_EQ(SleepBlocker::lastResult(), IOKit::kIOReturnNotReady);
        blocker.endRecording();
        EXPECT_FALSE(blocker.isHeld());
    }
    // The blocker is destroyed by now, so work queued while it went away is waited for as well.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(SleepBlocker::assertionId(), 0u);
}

TEST(SleepBlockerTest, AssertionArgumentsAreChecked)
{
    // A marker value: a refused call must leave the caller's id untouched.
    IOKit::IOPMAssertionID id = 7;
    EXPECT_EQ(IOKit::IOPMAssertionCreateWithName(
                  "NoDisplaySleepAssertion", IOKit::kIOPMAssertionLevelOff, "keep awake", &id),
        IOKit::kIOReturnBadArgument);
    EXPECT_EQ(IOKit::IOPMAssertionCreateWithName(
                  "PreventSystemSleep", IOKit::kIOPMAssertionLevelOn, "keep awake", &id),
        IOKit::kIOReturnUnsupported);
    EXPECT_EQ(id, 7u);
}
