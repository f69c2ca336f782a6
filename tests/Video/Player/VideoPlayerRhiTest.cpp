/*
 * Runs a real VideoPlayerRhi against a document double made of plain fields and a mocked view, so
 * a test sets the cursor, scrubbing and session flags and then checks which calls reach the view.
 * The player reads its state back through the document, so the fields must be set before the
 * notification that makes the player look at them. Expectations on the view are split into phases
 * by verifying and clearing the mock. Only the opening test uses a real clip; there the decoder
 * manager, which is real as well, has to hold or release it.
 */
#include "Video/Player/VideoPlayerRhi.h"

#include "../Decode/NumberedClips.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/IMasterClock.h"
#include "Video/Player/VideoPlayerDocument.h"
#include "Video/View/VideoViewBase.h"

#include <QElapsedTimer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::_;
using ::testing::DoubleNear;
using ::testing::InSequence;
using ::testing::NiceMock;

namespace {

// Nothing is drawn here, so tests judge the player by its requests alone. A call without its own
// action returns gmock's default, so showStaticFrame() and hasStandaloneFrame() answer false
// unless a test says otherwise.
class ViewMock : public VideoViewBase {
public:
    MOCK_METHOD(void, markActive, (), (override));
    MOCK_METHOD(void, bindDecoder, (VideoDecoderManager*, IMasterClock*), (override));
    MOCK_METHOD(void, unbindDecoder, (), (override));
    MOCK_METHOD(bool, showStaticFrame, (VideoDecoderManager*, double), (override));
    MOCK_METHOD(void, primeFromFile, (const QString&, bool), (override));
    MOCK_METHOD(bool, hasStandaloneFrame, (), (override));
    MOCK_METHOD(void, seekExact, (double), (override));
    MOCK_METHOD(void, showFrame, (int), (override));
    MOCK_METHOD(void, seekScrub, (double), (override));
    MOCK_METHOD(void, stepFrameForward, (), (override));
    MOCK_METHOD(void, stepFrameBackward, (), (override));
    MOCK_METHOD(void, onPlaybackStarted, (), (override));
    MOCK_METHOD(void, onPlaybackStopped, (), (override));
    MOCK_METHOD(void, rotateLeft, (), (override));
    MOCK_METHOD(void, rotateRight, (), (override));
    MOCK_METHOD(void, setRotation, (double), (override));
    MOCK_METHOD(double, rotation, (), (override));
    MOCK_METHOD(void, setMirrored, (bool), (override));
    MOCK_METHOD(bool, isMirrored, (), (override));
    MOCK_METHOD(void, resetZoom, (), (override));
    MOCK_METHOD(void, setViewState, (const VideoViewState&), (override));
    MOCK_METHOD(VideoViewState, viewState, (), (override));
    MOCK_METHOD(void, fitFrameToVideo, (), (override));
    MOCK_METHOD(QImage, grabFrame, (bool), (override));
    MOCK_METHOD(void, onClockJump, (double), (override));
    MOCK_METHOD(bool, collectSeekFrame, (int), (override));
    MOCK_METHOD(void, setExportMode, (bool), (override));
    MOCK_METHOD(void, setPlaying, (bool), (override));
    MOCK_METHOD(void, startCameraPreview, (QVideoSink*), (override));
    MOCK_METHOD(void, stopCameraPreview, (), (override));
    MOCK_METHOD(bool, showsExternalContent, (), (override));
};

class PlayerDocumentDouble : public VideoPlayerDocument {
public:
    // The expected log lines contain this number as "id=3", so both must change together.
    int windowId() const override { return 3; }
    // Cursor values in these tests count data frames at 48 kHz: 48000 is 1.0 s and 24000 is 0.5 s.
    double secondsPerFrame() const override { return 1.0 / 48000; }
    int32_t playbackCursor() const override { return cursor; }
    bool isCursorScrubbing() const override { return scrubbing; }
    bool isActiveSession() const override { return active; }
    // True also while some other document is active. With active false and otherActive true, the
    // player's document is inactive although a session exists elsewhere.
    bool hasActiveSession() const override { return active || otherActive; }
    VideoViewBase* videoView() override { return withView ? &view : nullptr; }
    VideoDecoderManager* decoderManager() override { return &manager; }
    DeviceOptionsManagerBase* deviceOptions() override { return nullptr; }
    double videoRotation() const override { return rotation; }
    void setVideoRotationIfUnset(double degrees) override
    {
        // 0.0 stands for "unset": after a first value of 90, a later 180 changes nothing.
        if (rotation == 0.0)
            rotation = degrees;
    }
    bool isVideoMirrored() const override { return false; }
    VideoViewState videoViewState() const override { return {}; }
    // There is one slot, so a second listener replaces the first.
    void addPlaybackCursorListener(PlaybackCursorListener* l) override { listener = l; }
    void removePlaybackCursorListener(PlaybackCursorListener* l) override
    {
        // Only the registered listener can clear the slot; a late removal by an older player
        // leaves the newer one in place.
        if (listener == l)
            listener = nullptr;
    }

    int32_t cursor = 0;
    bool scrubbing = false;
    bool active = true;
    bool otherActive = false;
    bool withView = true;
    double rotation = 0.0;
    PlaybackCursorListener* listener = nullptr;
    // NiceMock keeps calls without an expectation silent, so a call that must not happen needs an
    // explicit Times(0).
    NiceMock<ViewMock> view;
    VideoDecoderManager manager;
};

constexpr double kTick = 1.0 / 48000;
}

TEST(VideoPlayerRhi, StoppedClockReadsThePlaybackCursor)
{
    // The player keeps using the document, so the document is declared first and is destroyed
    // last.
    PlayerDocumentDouble doc;
    VideoPlayerRhi player(doc);
    // Construction alone registers the player for cursor messages.
    EXPECT_EQ(doc.listener, &player);
    doc.cursor = 96000;
    EXPECT_DOUBLE_EQ(player.currentTime(), 2.0);
    // A cursor before the start is not clamped to zero: -1 gives -1/48000 s.
    doc.cursor = -1;
    EXPECT_DOUBLE_EQ(player.currentTime(), -kTick);
    EXPECT_FALSE(player.isActive());
}

TEST(VideoPlayerRhi, PlayingClockRunsFromItsAnchorAtItsRate)
{
    // Each rate gets a new document and player, so no anchor carries over from the run before.
    for (double rate : { 1.0, 0.5 }) {
        PlayerDocumentDouble doc;
        VideoPlayerRhi player(doc);
        player.start(true);
        EXPECT_TRUE(player.isActive());
        QElapsedTimer timer;
        // Started before setClock(), so the timer has run at least as long as the clock and can
        // serve as its upper bound.
        timer.start();
        player.setClock(10.0, rate);
        QTest::qWait(50);
        const double before = timer.nsecsElapsed() * 1e-9;
        const double now = player.currentTime();
        const double after = timer.nsecsElapsed() * 1e-9;
        // The wait is 50 ms but only 40 are demanded, which leaves room for timer tolerance. At
        // rate 0.5 the clock must have reached 10.02.
        EXPECT_GE(now, 10.0 + 0.04 * rate) << rate;
        // The second reading was taken after currentTime(), so it covers the whole time the clock
        // ran; 1 ms is added as tolerance.
        EXPECT_LE(now, 10.0 + after * rate + 1e-3) << rate;
        (void)before;
    }
}

TEST(VideoPlayerRhi, OnlyAClockStepBackOfMoreThanATenthIsAJump)
{
    struct Case {
        double next;
        // Seen from 10.0, 9.95 is 0.05 s back and is tolerated, 9.8 is 0.2 s back and counts as a
        // jump, and 11.0 moves forward, which is no jump however far it goes.
        bool jump;
    } cases[] = { { 9.95, false }, { 9.8, true }, { 11.0, false } };
    for (const Case& c : cases) {
        PlayerDocumentDouble doc;
        VideoPlayerRhi player(doc);
        player.start(true);
        player.setClock(10.0, 1.0);
        // Set after the first setClock(), so only the step from 10.0 to the case's time is
        // counted.
        EXPECT_CALL(doc.view, onClockJump(_)).Times(c.jump ? 1 : 0);
        player.setClock(c.next, 1.0);
    }
}

TEST(VideoPlayerRhi, DraggingTheCursorScrubsAndSettlesWithAnExactSeek)
{
    PlayerDocumentDouble doc;
    VideoPlayerRhi player(doc);
    doc.scrubbing = true;
    {
        // The order matters: both scrub seeks must come before the exact one. The position 1.0
        // gets no exact seek of its own, because the cursor has moved on to 72000 / 48000 = 1.5
        // before the settle timer fires.
        InSequence order;
        EXPECT_CALL(doc.view, seekScrub(DoubleNear(1.0, 1e-9)));
        EXPECT_CALL(doc.view, seekScrub(DoubleNear(1.5, 1e-9)));
        EXPECT_CALL(doc.view, seekExact(DoubleNear(1.5, 1e-9))).Times(1);
    }
    doc.cursor = 48000;
    player.playbackCursorChanged();
    doc.cursor = 72000;
    player.playbackCursorChanged();
    EXPECT_TRUE(player.isSettleTimerActive());
    // qWait() runs the event loop, without which the timer could not fire. The extra 150 ms absorb
    // a late timer.
    QTest::qWait(VideoPlayerRhi::kSettleMs + 150);
    EXPECT_FALSE(player.isSettleTimerActive());

    // While playing, cursor messages send nothing.
    player.start(true);
    ::testing::Mock::VerifyAndClearExpectations(&doc.view);
    // Set only after start(), so view calls made by the start itself do not count.
    EXPECT_CALL(doc.view, seekScrub(_)).Times(0);
    EXPECT_CALL(doc.view, seekExact(_)).Times(0);
    player.playbackCursorChanged();
}

TEST(VideoPlayerRhi, AnalysisCursorLeadsTheStoppedViewOfTheActiveDocument)
{
    PlayerDocumentDouble doc;
    VideoPlayerRhi player(doc);
    doc.cursor = 48000;
    // The cursor message of an inactive document must leave its view alone.
    doc.active = false;
    EXPECT_CALL(doc.view, seekScrub(_)).Times(0);
    player.analysisCursorChanged(24000);
    ::testing::Mock::VerifyAndClearExpectations(&doc.view);

    doc.active = true;
    EXPECT_CALL(doc.view, seekScrub(DoubleNear(0.5, 1e-9)));
    player.analysisCursorChanged(24000);
    // The analysis cursor at 24000 now decides the displayed time, although the playback cursor
    // still stands at 48000, or 1.0 s.
    EXPECT_DOUBLE_EQ(player.displayTime(), 0.5);
    EXPECT_CALL(doc.view, seekExact(DoubleNear(1.0, 1e-9)));
    // A negative position ends the analysis cursor's lead, and the view returns to the playback
    // cursor with an exact seek.
    player.analysisCursorChanged(-1);
    ::testing::Mock::VerifyAndClearExpectations(&doc.view);

    // Starting forgets a set analysis frame and seeks to the playback cursor first.
    player.analysisCursorChanged(24000);
    {
        // The view must stand at 1.0 s before it hears that playback started; otherwise it would
        // start from the analysis frame at 0.5 s.
        InSequence order;
        EXPECT_CALL(doc.view, seekExact(DoubleNear(1.0, 1e-9)));
        EXPECT_CALL(doc.view, onPlaybackStarted());
    }
    player.start(true);
    ::testing::Mock::VerifyAndClearExpectations(&doc.view);
    player.stop(true);
    // After the stop the time is that of the playback cursor again, so the analysis frame set
    // before the start has not come back.
    EXPECT_DOUBLE_EQ(player.displayTime(), 1.0);
}

TEST(VideoPlayerRhi, WithoutAPathNothingReachesTheDecoderManager)
{
    PlayerDocumentDouble doc;
    NumberedClips::LogCapture log;
    {
        VideoPlayerRhi player(doc);
        EXPECT_CALL(doc.view, bindDecoder(_, _)).Times(0);
        player.onSessionActivated();
        player.onVideoViewCreated();
    }
    // Checked after the player is destroyed, so its destructor is covered too.
    EXPECT_TRUE(doc.manager.pendingFileName().isEmpty());
    const std::string lines = log.added();
    // The log shows that both notifications arrived and ended in the branch without a file, which
    // the missing bindDecoder() call alone could not prove.
    EXPECT_NE(lines.find("VPR onSessionActivated id=3: NO FILE"), std::string::npos) << lines;
    EXPECT_NE(lines.find("VPR onVideoViewCreated id=3: NO FILE"), std::string::npos);
}

TEST(VideoPlayerRhi, OpeningBindsTheActiveWindowAndPrimesAnInactiveOne)
{
    TestSupport::TempDir dir;
    NumberedClips::ClipOptions options;
    options.withAudio = false;
    ASSERT_TRUE(NumberedClips::makeClip(dir.file("clip.mp4"), options));
    const QString clip = NumberedClips::q(dir.file("clip.mp4"));

    NumberedClips::LogCapture log;
    PlayerDocumentDouble doc;
    {
        VideoPlayerRhi player(doc);
        // The player hands itself to the view as master clock; the cast gives the matcher the
        // pointer type that bindDecoder() takes.
        EXPECT_CALL(doc.view, bindDecoder(&doc.manager, static_cast<IMasterClock*>(&player)));
        // The cursor is at 0, so opening shows the frame at 0.0 s.
        EXPECT_CALL(doc.view, seekExact(0.0));
        player.openFile(clip.toStdString(), 0);
        EXPECT_TRUE(doc.manager.hasDecoderFor(clip));
        std::string lines = log.added();
        EXPECT_NE(lines.find("*** Video media info (ffprobe): " + clip.toStdString()), std::string::npos) << lines;
        EXPECT_NE(lines.find("VPR onSessionActivated id=3: bindActive (view=1)"), std::string::npos);

        // Deactivated without a frame of its own: the view primes from the file.
        EXPECT_CALL(doc.view, unbindDecoder());
        // With no frame of its own the view primes straight from the file, and the flag passed is
        // false.
        EXPECT_CALL(doc.view, hasStandaloneFrame()).WillOnce(::testing::Return(false));
        EXPECT_CALL(doc.view, primeFromFile(clip, false));
        player.onSessionDeactivated();
        ::testing::Mock::VerifyAndClearExpectations(&doc.view);

        // Deactivated with the picture of its binding: the cursor's frame is primed anew, from
        // the shared decoder's cache first.
        {
            // The player unbinds first, then asks for a standalone frame, then tries the shared
            // decoder. As showStaticFrame() fails here, it falls back to the file, this time with
            // true.
            InSequence order;
            EXPECT_CALL(doc.view, unbindDecoder());
            EXPECT_CALL(doc.view, hasStandaloneFrame()).WillOnce(::testing::Return(true));
            EXPECT_CALL(doc.view, showStaticFrame(&doc.manager, _)).WillOnce(::testing::Return(false));
            EXPECT_CALL(doc.view, primeFromFile(clip, true));
        }
        player.onSessionDeactivated();
        ::testing::Mock::VerifyAndClearExpectations(&doc.view);

        // Inactive with the shared decoder on the file: the static frame first.
        doc.active = false;
        EXPECT_CALL(doc.view, showStaticFrame(&doc.manager, _)).WillOnce(::testing::Return(true));
        // A static frame that succeeds must end the search, so the file is not read as well.
        EXPECT_CALL(doc.view, primeFromFile(_, _)).Times(0);
        player.onVideoViewCreated();
        lines = log.added();
        EXPECT_NE(lines.find("VPR onVideoViewCreated id=3: INACTIVE -> static frame (view=1)"), std::string::npos);

        // Destroyed while another document is active: the decoder stays.
        doc.otherActive = true;
    }
    EXPECT_TRUE(doc.manager.hasDecoderFor(clip));
    ::testing::Mock::VerifyAndClearExpectations(&doc.view);
    {
        // This time the document itself is active when the player goes, so the destructor must let
        // go of the clip.
        doc.active = true;
        VideoPlayerRhi player(doc);
        player.openFile(clip.toStdString(), 0);
    }
    EXPECT_FALSE(doc.manager.hasDecoderFor(clip)) << "the active document's file is released";
}
