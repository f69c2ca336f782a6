// The player and the video view together in a real window: during playback
// the picture follows the clock the engine re-anchors every tick, also after
// a seek and at half speed.
#include "Video/Player/VideoPlayerRhi.h"

#include "../Decode/NumberedClips.h"
#include "../View/ViewDoubles.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Support/RhiTestWindow.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/VideoPlayerDocument.h"
#include "Video/View/VideoViewRhi.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace NumberedClips;

namespace {
constexpr int kFps = 30;

class SyncDocument : public ViewDocumentDouble, public VideoPlayerDocument {
public:
    int windowId() const override { return 5; }
    double secondsPerFrame() const override { return 1.0 / 48000; }
    int32_t playbackCursor() const override { return cursor; }
    bool isCursorScrubbing() const override { return false; }
    bool isActiveSession() const override { return true; }
    bool hasActiveSession() const override { return true; }
    VideoViewBase* videoView() override { return view; }
    VideoDecoderManager* decoderManager() override { return manager; }
    DeviceOptionsManagerBase* deviceOptions() override { return nullptr; }
    double videoRotation() const override { return 0.0; }
    void setVideoRotationIfUnset(double) override { }
    bool isVideoMirrored() const override { return false; }
    VideoViewState videoViewState() const override { return {}; }
    void addPlaybackCursorListener(PlaybackCursorListener*) override { }
    void removePlaybackCursorListener(PlaybackCursorListener*) override { }

    VideoViewBase* view = nullptr;
};

// The frame shown by one grab and the frames due when the grab began and when it ended: the
// render inside the grab picks its frame somewhere between the two.
struct Sample {
    int shown;
    int dueBefore;
    int dueAfter;
    qint64 ms; // since the start or the jump
};

class VideoPlaybackSyncRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.frames = 240;
        options.fps = kFps;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        doc.manager = &manager;
        ASSERT_EQ(doc.files.addFile(q(s_dir->file("clip.mp4"))), 0);
        doc.useFile(0, 8 * 48000);
        view = std::make_unique<VideoViewRhi>(doc, nullptr, 1);
        view->setGeometry(QRect(0, 0, kWidth, kHeight));
        doc.view = view.get();
        window->onSync = [this](RhiRenderContext& ctx) { view->synchronizeRenderThread(ctx); };
        player = std::make_unique<VideoPlayerRhi>(doc);
        player->openFile(s_dir->file("clip.mp4").string(), 0);
    }
    void TearDown() override
    {
        window->onSync = nullptr;
        player.reset();
        view.reset();
    }

    // Plays for seconds of wall time at speed from position, ticking the
    // clock as the engine does; the shown and the due frame of each render.
    std::vector<Sample> play(double from, double speed, double seconds)
    {
        // The time ruler tells the stopped player where the cursor went.
        doc.cursor = int32_t(from * 48000);
        player->playbackCursorChanged();
        player->start(true);
        view->setPlaying(true);
        QElapsedTimer wall;
        wall.start();
        std::vector<Sample> samples;
        while (wall.elapsed() < seconds * 1000) {
            const double audio = from + speed * wall.nsecsElapsed() * 1e-9;
            player->setClock(audio, speed);
            QCoreApplication::processEvents();
            samples.push_back(grabSample(wall.elapsed()));
        }
        player->stop(true);
        view->setPlaying(false);
        return samples;
    }
    int dueFrame() { return int(std::floor(player->currentTime() * kFps + 1e-6)); }
    Sample grabSample(qint64 ms)
    {
        const int before = dueFrame();
        const QImage image = window->grab();
        return { readImageNumber(image), before, dueFrame(), ms };
    }
    // How far the shown frame is from the frames due while its grab ran; 0 inside them.
    static int lagOf(const Sample& s)
    {
        if (s.shown < s.dueBefore)
            return s.dueBefore - s.shown;
        return s.shown > s.dueAfter ? s.dueAfter - s.shown : 0;
    }
    static void expectInStep(const std::vector<Sample>& samples, const char* what)
    {
        ASSERT_GT(samples.size(), 20u) << what;
        size_t within = 0;
        size_t counted = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The first renders wait for the seek of the start.
            if (samples[i].ms < 300)
                continue;
            ++counted;
            const int lag = lagOf(samples[i]);
            if (lag >= -1 && lag <= 1)
                ++within;
            EXPECT_LE(std::abs(lag), 3) << what << " render " << i << ": shown " << samples[i].shown << " due "
                                        << samples[i].dueBefore << ".." << samples[i].dueAfter;
        }
        EXPECT_GE(within * 10, counted * 9) << what << ": " << within << " of " << counted << " within one frame";
    }

    static TestSupport::TempDir* s_dir;
    SyncDocument doc;
    VideoDecoderManager manager;
    std::unique_ptr<RhiTest::RhiTestWindow> window = RhiTest::showWindow(kWidth, kHeight);
    std::unique_ptr<VideoViewRhi> view;
    std::unique_ptr<VideoPlayerRhi> player;
};

TestSupport::TempDir* VideoPlaybackSyncRender::s_dir = nullptr;
}

TEST_F(VideoPlaybackSyncRender, PictureFollowsTheClockAtFullAndHalfSpeed)
{
    expectInStep(play(0.5, 1.0, 1.5), "speed 1");
    expectInStep(play(4.0, 0.5, 1.5), "speed 0.5 after a seek");
}

TEST_F(VideoPlaybackSyncRender, AJumpBackDuringPlaybackLandsAtTheNewPosition)
{
    doc.cursor = 3 * 48000;
    player->start(true);
    view->setPlaying(true);
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer sinceJump;
    double from = 3.0;
    bool jumped = false;
    std::vector<Sample> after;
    while (wall.elapsed() < 2000) {
        if (!jumped && wall.elapsed() > 500) {
            jumped = true;
            from = 1.0 - wall.nsecsElapsed() * 1e-9;
            doc.cursor = 48000;
            player->resyncToCursor();
            sinceJump.start();
        }
        player->setClock(from + wall.nsecsElapsed() * 1e-9, 1.0);
        QCoreApplication::processEvents();
        const Sample sample = grabSample(jumped ? sinceJump.elapsed() : 0);
        if (jumped)
            after.push_back(sample);
    }
    expectInStep(after, "after the jump");
}
