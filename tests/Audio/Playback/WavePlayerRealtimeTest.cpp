#include "AllocationCounter.h"
#include "Audio/Playback/WavePlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kRate = 44100.0f;

ToneSelection tone(int id, float frequency, int side = 0)
{
    ToneSelection t;
    t.id = id;
    t.frequency = frequency;
    t.side = side;
    return t;
}

} // namespace

// Tone changes run under the player mutex and renders on the audio thread: voices that start,
// end and grow their blocks must neither allocate nor free there.
class WavePlayerRealtimeTest : public ::testing::TestWithParam<bool> { };

TEST_P(WavePlayerRealtimeTest, ToneChangesAndRendersAllocateAndFreeNothing)
{
    const bool stereo = GetParam();
    WavePlayer player(kRate, stereo);
    const std::vector<ToneSelection> chord { tone(1, 220.0f, 1), tone(2, 330.0f, 2), tone(3, 440.0f) };
    const std::vector<ToneSelection> single { tone(2, 330.0f, 2) };
    const std::vector<ToneSelection> none;
    const int perFrame = stereo ? 2 : 1;
    std::vector<float> block(static_cast<size_t>(3 * WavePlayer::maxBlockFrames * perFrame));
    AllocationScope scope;
    player.setTones(chord);
    player.render(block.data(), 256 * perFrame);
    // A block longer than any before it.
    player.render(block.data(), static_cast<int>(block.size()));
    player.setTones(single);
    // The released voices end within these blocks and are taken out.
    for (int i = 0; i < 12; ++i)
        player.render(block.data(), static_cast<int>(block.size()));
    player.addTone(tone(7, 550.0f));
    player.setTones(none);
    player.releaseAll(true);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(scope.frees(), 0u);
    EXPECT_EQ(player.voiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavePlayerRealtimeTest, ::testing::Values(false, true));

TEST(WavePlayerRealtimeLimits, TonesBeyondTheVoiceRoomAreDropped)
{
    WavePlayer player(kRate, false);
    std::vector<ToneSelection> many;
    for (int id = 0; id < static_cast<int>(WavePlayer::maxVoices) + 10; ++id)
        many.push_back(tone(id, 100.0f + id));
    AllocationScope scope;
    player.setTones(many);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(player.voiceCount(), WavePlayer::maxVoices);
    EXPECT_EQ(player.currentTones().size(), WavePlayer::maxVoices);
}
