/*
 * Checks that WavePlaybackFadeBuffer plays its prepared samples, then its tail of silence, and
 * returns false from the render call that uses up the last of them. prepare hands out the storage,
 * the caller fills it, and render then consumes it; a further prepare starts over. The
 * parameterised cases place the end inside a buffer, on its edge and before the first float.
 */
#include "Audio/Fades/WavePlaybackFadeBuffer.h"
#include "Audio/Playback/PlaybackControllerListener.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

class EndListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int reason) override { endedWith = reason; }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
    // Differs from the reason 2 that the test sends, so a missing call shows.
    int endedWith = -1;
};

struct FadeBufferCase {
    const char* name;
    int samples;
    int tail;
    int bufferFloats;
    // Render results until the first false (inclusive).
    std::vector<bool> results;
};

class FadeBufferCases : public ::testing::TestWithParam<FadeBufferCase> { };

} // namespace

TEST_P(FadeBufferCases, PlaysSamplesThenTailThenEnds)
{
    const FadeBufferCase& c = GetParam();
    WavePlaybackFadeBuffer fade(nullptr);
    std::vector<float>& storage = fade.prepare(c.samples, c.tail);
    ASSERT_EQ(static_cast<int>(storage.size()), c.samples);
    // Counting from 1 keeps the samples distinct from silence, which is 0, and from the -1 that
    // marks floats not written.
    std::iota(storage.begin(), storage.end(), 1.0f);

    std::vector<float> played;
    std::vector<bool> results;
    // Bounded by the expected number of calls, so a render that never returns false fails the
    // comparison instead of hanging.
    for (size_t call = 0; call < c.results.size(); ++call) {
        std::vector<float> buffer(static_cast<size_t>(c.bufferFloats), -1.0f);
        // False comes with the last content, not one call later: 200 samples in buffers of 100
        // give true, false, and 150 samples with a tail of 120 end inside the third buffer.
        const bool more = fade.render(buffer.data(), c.bufferFloats, c.bufferFloats);
        played.insert(played.end(), buffer.begin(), buffer.end());
        results.push_back(more);
        if (!more)
            break;
    }
    EXPECT_EQ(results, c.results);
    for (size_t i = 0; i < played.size(); ++i) {
        const float expected = i < static_cast<size_t>(c.samples) ? static_cast<float>(i + 1) : 0.0f;
        ASSERT_EQ(played[i], expected) << "float " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(WavePlaybackFadeBuffer, FadeBufferCases,
    ::testing::Values(
        // Silence for the whole tail, then the end.
        FadeBufferCase { "OnlyTail", 0, 250, 100, { true, true, false } },
        FadeBufferCase { "TailEndsOnBufferEdge", 0, 200, 100, { true, false } },
        FadeBufferCase { "SamplesWithoutTail", 150, 0, 100, { true, false } },
        FadeBufferCase { "SamplesEndingOnEdge", 200, 0, 100, { true, false } },
        FadeBufferCase { "SamplesThenTail", 150, 120, 100, { true, true, false } },
        FadeBufferCase { "Empty", 0, 0, 64, { false } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavePlaybackFadeBuffer, PrepareAgainRestartsAndFinishTellsTheListener)
{
    EndListener listener;
    WavePlaybackFadeBuffer fade(&listener);
    fade.prepare(4, 0).assign({ 1, 2, 3, 4 });
    std::vector<float> buffer(3);
    EXPECT_TRUE(fade.render(buffer.data(), 3, 3));
    // One of the first four samples is still unplayed; it must be dropped and not lead the new
    // ones.
    std::vector<float>& again = fade.prepare(2, 0);
    again.assign({ 7, 8 });
    EXPECT_FALSE(fade.render(buffer.data(), 3, 3));
    EXPECT_EQ(buffer, (std::vector<float> { 7, 8, 0 }));
    fade.onStreamFinished(2);
    EXPECT_EQ(listener.endedWith, 2);
    EXPECT_EQ(fade.getFormat(), nullptr);
    EXPECT_EQ(fade.getLatencyMs(), 0);

    // Without a listener the end has nobody to go to, and must simply pass.
    WavePlaybackFadeBuffer silent(nullptr);
    silent.onStreamFinished(0);
}
