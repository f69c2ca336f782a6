#include "AllocationCounter.h"
#include "Audio/Fades/FadeController.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "SourceDoubles.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int sampleRate = 48000;
constexpr int bufferFrames = 256;

class SilentListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int) override { }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
};

class FadeControllerRealtimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller.setSource(&source);
        StreamFormat format;
        format.set(1, sampleRate, 32);
        controller.setFormat(format, 50, bufferFrames);
        controller.setFadeLength(480);
        controller.setStreamLength(source.getLength());
        controller.setLoop(true);
        controller.setPlayRange(FrameRange(0, source.getLength()));
        controller.restart(true);
    }
    void renderBuffers(int count)
    {
        for (int i = 0; i < count; ++i)
            controller.render(buffer.data(), bufferFrames, bufferFrames);
    }

    VectorSource source { TestSupport::sine(440.0, sampleRate, sampleRate), 1, sampleRate };
    SilentListener listener;
    FadeController controller { &listener };
    std::vector<float> buffer = std::vector<float>(bufferFrames);
};

} // namespace

// What the owner does under the player mutex, and every render, must not allocate: the output
// callback would wait on the allocator behind the mutex, or call it itself.
TEST_F(FadeControllerRealtimeTest, OwnerChangesUnderTheMutexAndRendersAllocateNothing)
{
    renderBuffers(4);
    FadeController::Curves curves(960);
    AllocationScope scope;
    controller.seek(12000, 1, 0);
    renderBuffers(8);
    // A range shorter than two fades plays with shorter fades.
    controller.setPlayRange(FrameRange(1000, 1600));
    renderBuffers(20);
    controller.setFadeLength(curves);
    controller.setPlayRange(FrameRange(0, source.getLength()));
    renderBuffers(400);
    controller.fadeOutAndStop();
    renderBuffers(8);
    controller.restart(false);
    renderBuffers(8);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(scope.frees(), 0u);
    EXPECT_EQ(controller.fadeLength(), 960);
}

TEST_F(FadeControllerRealtimeTest, QueueFullRefusesJobsInsteadOfGrowing)
{
    AllocationScope scope;
    for (size_t i = 0; i < 2 * FadeController::maxJobs; ++i)
        controller.appendFadeIn(100, -1, true, 0);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_TRUE(controller.hasJobs());
    // The queue still drains and plays on.
    renderBuffers(static_cast<int>(FadeController::maxJobs) * 2 + 4);
    EXPECT_TRUE(controller.isPlaying());
}

TEST_F(FadeControllerRealtimeTest, PreparedCurvesSwapInAndKeepTheOldOnes)
{
    FadeController::Curves curves(240);
    controller.setFadeLength(curves);
    EXPECT_EQ(controller.fadeLength(), 240);
    // The caller frees the previous curves after releasing the mutex.
    EXPECT_EQ(curves.full.halfLength(), 480);
}
