/*
 * Tests the tone generator by rendering voices offline and measuring the samples. Tests set a list
 * of tones, render a run of frames with renderFrames, change or release the tones and render
 * again, so the voice state carries over between the runs. The helpers then read the envelope
 * level from peaks, the pitch from zero crossings and the end of a release from the last non-zero
 * sample. A few checks look directly at the voices and the current tone list.
 */
#include "Audio/Playback/WavePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// At this rate 441 Hz has a period of 100 frames, 551.25 Hz of 80 and 882 Hz of 50. A window of
// 100 frames thus spans at least one period of these tones, and its peak shows the envelope.
constexpr float kRate = 44100.0f;

ToneSelection tone(int id, float frequency, int side = 0)
{
    ToneSelection t;
    t.id = id;
    t.frequency = frequency;
    t.side = side;
    return t;
}

// Renders frames in odd-sized blocks so that envelope stages cross block ends.
std::vector<float> renderFrames(WavePlayer& player, int frames, int channels = 1)
{
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    int done = 0;
    while (done < frames) {
        const int block = std::min(613, frames - done);
        // The player counts samples, so frames are multiplied by the channels both for the offset
        // and for the length.
        player.render(out.data() + done * channels, block * channels);
        done += block;
    }
    return out;
}

// The window is clipped to the buffer, and one that is empty after that gives 0.
float peak(const std::vector<float>& x, int from, int to)
{
    float best = 0.0f;
    for (int i = std::max(from, 0); i < std::min<int>(to, static_cast<int>(x.size())); ++i)
        best = std::max(best, std::fabs(x[static_cast<std::size_t>(i)]));
    return best;
}

// Frequency from the upward zero crossings of a mono run, interpolated.
double measuredFrequency(const std::vector<float>& x, int from, int to)
{
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (int i = from; i + 1 < to; ++i) {
        const float a = x[static_cast<std::size_t>(i)];
        const float b = x[static_cast<std::size_t>(i + 1)];
        if (a < 0.0f && b >= 0.0f) {
            // The crossing is placed on the straight line between the two samples: a = -0.2 and b
            // = 0.6 put it at i + 0.25. The divisor can't be zero, because a is below zero and b
            // is not.
            const double at = i + a / (a - b);
            if (first < 0.0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    // n crossings enclose n - 1 periods. Fewer than two give no distance to divide by, so the
    // result is 0.
    return crossings > 1 ? (crossings - 1) * kRate / (last - first) : 0.0;
}

// Returns an index, not a length, and -1 when the run is wholly silent.
int lastNonZero(const std::vector<float>& x)
{
    for (int i = static_cast<int>(x.size()) - 1; i >= 0; --i)
        if (x[static_cast<std::size_t>(i)] != 0.0f)
            return i;
    return -1;
}

// The glide switch is static and shared by all players, so it is reset when the scope ends, even
// if a failed ASSERT leaves the test early. It is set to false, not to its earlier value.
struct GlideGuard {
    explicit GlideGuard(bool on) { WavePlayer::glideTones = on; }
    ~GlideGuard() { WavePlayer::glideTones = false; }
};

} // namespace

TEST(WavePlayerTest, EnvelopeTablesAtCommonRate)
{
    WavePlayer player(kRate, false);
    // 13230 frames are 0.3 s for attack and decay together, and 22050 are 0.5 s for a release from
    // full level.
    EXPECT_EQ(player.attackDecayLength(), 13230);
    EXPECT_EQ(player.releaseLength(), 22050);
    EXPECT_FLOAT_EQ(player.sustainLevel(), 0.6f);
}

TEST(WavePlayerTest, SingleToneRisesDecaysAndHoldsAtItsFrequency)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f) });
    const auto out = renderFrames(player, 30000);

    EXPECT_EQ(out[0], 0.0f);
    EXPECT_LT(peak(out, 0, 100), 0.02f);
    // The attack peaks around frame 8820, which is 0.2 s, and the decay takes the remaining 0.1 s
    // down to the sustain at 13230.
    EXPECT_NEAR(peak(out, 8770, 8870), 1.0f, 0.01f);
    EXPECT_NEAR(peak(out, 13230, 13330), 0.6f, 0.005f);
    EXPECT_NEAR(peak(out, 25000, 30000), 0.6f, 0.001f);
    EXPECT_NEAR(measuredFrequency(out, 14000, 30000), 441.0, 0.01);
}

TEST(WavePlayerTest, ReleaseLastsFromTheCurrentLevel)
{
    struct Case {
        int releaseAt;
        int expectedLength;
    };
    // From the sustain: 0.3 s; from the top of the attack: 0.5 s.
    const Case cases[] = { { 20000, 13230 }, { 8820, 22049 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        WavePlayer player(kRate, false);
        player.setTones({ tone(1, 441.0f) });
        const auto before = renderFrames(player, c.releaseAt);
        const float levelBefore = peak(before, c.releaseAt - 100, c.releaseAt);
        player.releaseAll(false);
        const auto after = renderFrames(player, 30000);

        EXPECT_NEAR(lastNonZero(after), c.expectedLength, 3);
        // The release may only fall from where the voice was. Starting it from full level would
        // make a held tone jump from 0.6 to 1.
        EXPECT_LE(peak(after, 0, 30000), levelBefore + 0.01f);
        EXPECT_EQ(player.voiceCount(), 0u);
    }
}

TEST(WavePlayerTest, VoiceReleasedBeforeSoundingStaysSilent)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f) });
    // The voice is released before a single frame was rendered, so its level is still zero. It
    // must end without a click and be removed.
    player.releaseAll(false);
    const auto out = renderFrames(player, 2000);
    EXPECT_EQ(peak(out, 0, 2000), 0.0f);
    EXPECT_EQ(player.voiceCount(), 0u);
}

TEST(WavePlayerTest, MonoSumIsDividedByTheVoiceCount)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f), tone(2, 441.0f), tone(3, 441.0f) });
    const auto held = renderFrames(player, 20000);
    // Three equal voices in phase, divided by three, sound as one.
    EXPECT_NEAR(peak(held, 19000, 20000), 0.6f, 0.002f);

    // The third voice is released but counts in the divisor until it ends. Near the end of its
    // 13230 frames the sum is 2 * 0.6 / 3 = 0.4, and after its removal 2 * 0.6 / 2 = 0.6.
    player.setTones({ tone(1, 441.0f), tone(2, 441.0f) });
    const auto after = renderFrames(player, 20000);
    // At the end of the third voice's release: two voices of three.
    EXPECT_NEAR(peak(after, 13000, 13200), 0.4f, 0.01f);
    // Once it has gone the remaining two are divided by two.
    EXPECT_NEAR(peak(after, 14000, 20000), 0.6f, 0.002f);
    EXPECT_EQ(player.voiceCount(), 2u);
}

TEST(WavePlayerTest, StereoSidesFollowTheToneSide)
{
    struct Case {
        int side;
        bool left;
    };
    // Side 1 plays on the left and 2 on the right; a tone with side 0 also goes to the right in
    // stereo.
    const Case cases[] = { { 1, true }, { 2, false }, { 0, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        WavePlayer player(kRate, true);
        player.setTones({ tone(1, 441.0f, c.side) });
        const auto out = renderFrames(player, 15000, 2);
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
            left = std::max(left, std::fabs(out[i]));
            right = std::max(right, std::fabs(out[i + 1]));
        }
        EXPECT_NEAR(c.left ? left : right, 1.0f, 0.01f);
        // The other side must be exactly zero, not merely quiet.
        EXPECT_EQ(c.left ? right : left, 0.0f);
    }
}

TEST(WavePlayerTest, StereoDividesEachSideByItsOwnCount)
{
    WavePlayer player(kRate, true);
    // Two voices on the left give 1.2 / 2 and one on the right gives 0.6 / 1, so both sides reach
    // 0.6. Dividing by all three would give 0.4 and 0.2.
    player.setTones({ tone(1, 441.0f, 1), tone(2, 441.0f, 1), tone(3, 441.0f, 2) });
    const auto out = renderFrames(player, 20000, 2);
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 2 * 19000; i + 1 < out.size(); i += 2) {
        left = std::max(left, std::fabs(out[i]));
        right = std::max(right, std::fabs(out[i + 1]));
    }
    EXPECT_NEAR(left, 0.6f, 0.002f);
    EXPECT_NEAR(right, 0.6f, 0.002f);
}

TEST(WavePlayerTest, RetuneWithGlideMovesSmoothlyAtSustain)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f) });
    const auto before = renderFrames(player, 20000);
    {
        // The guard covers only setTones, not the render that follows, so the choice to glide has
        // to be made when the tones are set.
        GlideGuard glide(true);
        player.setTones({ tone(1, 882.0f) });
    }
    const auto after = renderFrames(player, 20000);

    ASSERT_EQ(player.voiceCount(), 1u);
    // No restart: the level stays at the sustain throughout.
    for (int from = 0; from < 19000; from += 500)
        EXPECT_NEAR(peak(after, from, from + 500), 0.6f, 0.01f) << from;
    // No phase jump: no step larger than the steepest slope of the faster sine.
    const float slope = static_cast<float>(2.0 * M_PI * 882.0 / kRate * 0.6) + 1e-3f;
    EXPECT_LE(std::fabs(after[0] - before.back()), slope);
    for (std::size_t i = 1; i < 6000; ++i)
        ASSERT_LE(std::fabs(after[i] - after[i - 1]), slope) << i;
    // The measurement begins 0.1 s after the change and expects the new pitch to be fully reached
    // by then.
    EXPECT_NEAR(measuredFrequency(after, 4410, 20000), 882.0, 0.05);
    EXPECT_EQ(player.currentTones().front().frequency, 882.0f);
}

TEST(WavePlayerTest, RetuneWithoutGlideClimbsTheAttackFromItsLevel)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f) });
    renderFrames(player, 20000);
    // The same id with a new frequency and no glide strikes the voice again. It enters the attack
    // at its present level of 0.6, so the sound climbs to 1 and decays back without first dropping
    // to zero.
    player.setTones({ tone(1, 551.25f) });
    const auto after = renderFrames(player, 20000);

    EXPECT_NEAR(peak(after, 0, 100), 0.6f, 0.02f);
    EXPECT_NEAR(peak(after, 0, 8000), 1.0f, 0.01f);
    EXPECT_NEAR(peak(after, 15000, 20000), 0.6f, 0.002f);
    EXPECT_NEAR(measuredFrequency(after, 10000, 20000), 551.25, 0.05);
}

TEST(WavePlayerTest, ToneListChangeReleasesMissingAndAddsNew)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f), tone(2, 551.25f) });
    renderFrames(player, 1000);
    player.setTones({ tone(2, 551.25f), tone(5, 661.5f), tone(6, 771.75f) });

    // The current tones change at once and keep the order of the new list, while the released
    // voice stays among the voices until its release is over.
    ASSERT_EQ(player.currentTones().size(), 3u);
    EXPECT_EQ(player.currentTones()[0].id, 2);
    EXPECT_EQ(player.currentTones()[2].id, 6);
    // A negative position marks a voice in release. Tone 2 is in both lists and plays on, and tone
    // 5 is new and has not been rendered yet.
    EXPECT_LT(player.voices().at(1).position, 0);
    EXPECT_GE(player.voices().at(2).position, 0);
    EXPECT_EQ(player.voices().at(5).position, 0);

    // 30000 frames are longer than the longest release of 22050, so voice 1 must be gone.
    renderFrames(player, 30000);
    EXPECT_EQ(player.voiceCount(), 3u);
    EXPECT_EQ(player.voices().count(1), 0u);
}

TEST(WavePlayerTest, SameCountAndSidesRetunesInPlace)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f), tone(2, 551.25f) });
    renderFrames(player, 20000);
    // Tones at or above half the rate are passed over.
    player.setTones({ tone(7, 661.5f), tone(8, 30000.0f), tone(9, 771.75f) });

    // Tone 8 is dropped before the lists are compared, which leaves two tones against two voices.
    // The voices keep their ids 1 and 2 and take over the new frequencies in list order.
    ASSERT_EQ(player.currentTones().size(), 2u);
    EXPECT_EQ(player.currentTones()[0].id, 1);
    EXPECT_EQ(player.currentTones()[0].frequency, 661.5f);
    EXPECT_EQ(player.currentTones()[1].frequency, 771.75f);
    EXPECT_EQ(player.voiceCount(), 2u);
}

TEST(WavePlayerTest, ImmediateReleaseForgetsEverything)
{
    WavePlayer player(kRate, false);
    player.setTones({ tone(1, 441.0f) });
    renderFrames(player, 1000);
    player.releaseAll(true);
    EXPECT_EQ(player.voiceCount(), 0u);
    EXPECT_TRUE(player.currentTones().empty());
    // Filled with ones to prove that render writes zeros even when it has no voice and returns
    // false.
    std::vector<float> out(64, 1.0f);
    EXPECT_FALSE(player.render(out.data(), 64));
    EXPECT_EQ(peak(out, 0, 64), 0.0f);
}
