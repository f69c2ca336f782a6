/*
 * Covers mixing from single samples up to shared mixers. The first group feeds constant or sine
 * sources into a mixer and checks the interleaved stereo result: gain, summing, resampling, fades,
 * and how buses end. The second group uses PortAudio and the registry, which counts the users of a
 * mixer but keeps it when the count drops to zero. A bus player stands between the two, attaching
 * its source to a registry mixer on start and detaching it on stop.
 */
#include "Audio/Mixer/MasterOutputMixer.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/MixerBusPlayer.h"
#include "Audio/Mixer/OutputMixerRegistry.h"
#include "Audio/Playback/PlayerListener.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>
#include <portaudio.h>

#include <cmath>
#include <vector>

namespace {

constexpr int mixRate = 48000;

// A constant (or sine) source of one or two channels that may end after a number of renders.
class ToneSource : public PlayerSource {
public:
    ToneSource(int channels, int rate, float left, float right = 0.0f)
        : m_left(left)
        , m_right(right)
    {
        m_format.set(channels, rate, 32);
    }

    bool render(float* buffer, int floatCount, int) override
    {
        ++renders;
        // Samples are interleaved, so in a stereo format the odd indices are the right side.
        for (int i = 0; i < floatCount; ++i)
            buffer[i] = m_format.channels == 2 && i % 2 == 1 ? m_right : m_left;
        // A negative count means endless and is not decremented. With 2, the first render returns
        // true and the second, whose buffer is still valid, returns false.
        return rendersLeft < 0 || --rendersLeft > 0;
    }
    void onStreamFinished(int reason) override
    {
        ++finished;
        lastReason = reason;
    }
    const StreamFormat* getFormat() const override { return &m_format; }

    int rendersLeft = -1;
    int renders = 0;
    int finished = 0;
    int lastReason = -1;

private:
    StreamFormat m_format;
    float m_left;
    float m_right;
};

StreamFormat stereoFormat()
{
    StreamFormat format;
    format.set(2, mixRate, 32);
    return format;
}

std::vector<float> renderOnce(MasterOutputMixer& mixer, int frames)
{
    // Prefilled with a value no test produces, so a sample that render leaves unwritten shows up.
    std::vector<float> out(static_cast<size_t>(frames) * 2, -9.0f);
    EXPECT_TRUE(mixer.render(out.data(), frames * 2, frames));
    return out;
}

} // namespace

TEST(MasterOutputMixerTest, MonoBusIsHeardEquallyOnBothChannels)
{
    MasterOutputMixer mixer(stereoFormat());
    ToneSource mono(1, mixRate, 0.25f);
    // A gain above 1 is applied as it is: 0.25 * 2 = 0.5. No fade length is set here, so the first
    // frame is already at full level.
    ASSERT_EQ(mixer.addBus(&mono, nullptr, nullptr, 2.0f), 0);
    const auto out = renderOnce(mixer, 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f);
        EXPECT_FLOAT_EQ(out[2 * i + 1], 0.5f);
    }
}

TEST(MasterOutputMixerTest, BusesAddUpAndKeepTheirSides)
{
    MasterOutputMixer mixer(stereoFormat());
    ToneSource stereo(2, mixRate, 0.1f, -0.2f);
    ToneSource mono(1, mixRate, 0.3f);
    mixer.addBus(&stereo, nullptr, nullptr, 1.0f);
    mixer.addBus(&mono, nullptr, nullptr, 1.0f);
    // The mono source counts fully on both sides: left 0.1 + 0.3 = 0.4, right -0.2 + 0.3 = 0.1.
    const auto out = renderOnce(mixer, 16);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
}

TEST(MasterOutputMixerTest, OnlyTheSourceOfAnotherRateIsResampled)
{
    MasterOutputMixer mixer(stereoFormat());
    // A 1 kHz sine at 44100 Hz must stay 1 kHz at the mixing rate.
    class SineSource : public PlayerSource {
    public:
        SineSource()
            : samples(TestSupport::sine(1000.0, 44100.0, 44100, 0.5))
        {
            format.set(1, 44100, 32);
        }
        bool render(float* buffer, int floatCount, int) override
        {
            for (int i = 0; i < floatCount; ++i)
                buffer[i] = position < samples.size() ? samples[position++] : 0.0f;
            return true;
        }
        const StreamFormat* getFormat() const override { return &format; }
        std::vector<float> samples;
        size_t position = 0;
        StreamFormat format;
    } slow;
    // Silent, so the left channel holds nothing but the sine; this source is here for its render
    // count.
    ToneSource direct(1, mixRate, 0.0f);
    mixer.addBus(&slow, nullptr, nullptr, 1.0f);
    mixer.addBus(&direct, nullptr, nullptr, 1.0f);
    std::vector<float> left;
    for (int block = 0; block < 40; ++block) {
        const auto out = renderOnce(mixer, 512);
        for (int i = 0; i < 512; ++i)
            left.push_back(out[2 * i]);
    }
    // Direct bus: exactly one render per block. The resampled one asked for 44100/48000 as much.
    EXPECT_EQ(direct.renders, 40);
    // 40 * 512 = 20480 output frames need 18816 source samples. The margin of 600 allows for
    // samples the resampler has read ahead.
    EXPECT_NEAR(static_cast<double>(slow.position), 40 * 512 * 44100.0 / 48000.0, 600.0);
    // Count zero crossings past the start-up (about 2 per period).
    int crossings = 0;
    for (size_t i = 4800; i + 1 < left.size(); ++i)
        crossings += (left[i] < 0.0f) != (left[i + 1] < 0.0f);
    // The loop compares 15679 neighbouring pairs from frame 4800 on, about 0.327 s, which gives
    // some 653 crossings at 1 kHz. Played without resampling, the tone would be near 1088 Hz and
    // miss the margin of 15.
    const double seconds = static_cast<double>(left.size() - 4801) / mixRate;
    EXPECT_NEAR(crossings / 2.0 / seconds, 1000.0, 15.0);
}

TEST(MasterOutputMixerTest, FadesInOverTheFadeLength)
{
    MasterOutputMixer mixer(stereoFormat());
    mixer.setFadeLength(8);
    ToneSource mono(1, mixRate, 1.0f);
    mixer.addBus(&mono, nullptr, nullptr, 1.0f);
    const auto out = renderOnce(mixer, 16);
    // The ramp starts near zero, must never fall, and reaches full level exactly at frame 8, the
    // fade length.
    EXPECT_LT(out[0], 0.02f);
    for (int i = 1; i < 8; ++i)
        EXPECT_GE(out[2 * i], out[2 * (i - 1)]);
    for (int i = 8; i < 16; ++i)
        EXPECT_FLOAT_EQ(out[2 * i], 1.0f);
}

TEST(MasterOutputMixerTest, FadeOutDuringFadeInStartsAtTheCurvesBeginning)
{
    MasterOutputMixer mixer(stereoFormat());
    mixer.setFadeLength(8);
    ToneSource mono(1, mixRate, 1.0f);
    const int id = mixer.addBus(&mono, nullptr, nullptr, 1.0f);
    renderOnce(mixer, 2);
    // Only 2 of the 8 fade-in frames have been played. The fade-out does not continue from that
    // low level but starts at full level, so frame 0 below is 1.0.
    mixer.removeBus(id, true);
    const auto out = renderOnce(mixer, 12);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    for (int i = 1; i < 8; ++i)
        EXPECT_LE(out[2 * i], out[2 * (i - 1)]);
    // The fade ends inside this block; the rest is silence and the bus is gone when render
    // returns. Until then the mixer still reads the source, which must stay alive.
    for (int i = 8; i < 12; ++i)
        EXPECT_FLOAT_EQ(out[2 * i], 0.0f);
    EXPECT_EQ(mixer.busCount(), 0);
    EXPECT_EQ(mono.finished, 0) << "a bus removed by its player does not tell its source";
}

TEST(MasterOutputMixerTest, EndedSourceIsTakenOutAndTold)
{
    MasterOutputMixer mixer(stereoFormat());
    ToneSource mono(1, mixRate, 0.5f);
    mono.rendersLeft = 2;
    mixer.addBus(&mono, nullptr, nullptr, 1.0f);
    // The source still returns true here, so the bus stays; the next render returns false and
    // takes it out.
    renderOnce(mixer, 32);
    EXPECT_EQ(mixer.busCount(), 1);
    const auto last = renderOnce(mixer, 32);
    EXPECT_FLOAT_EQ(last[0], 0.5f) << "the last buffer is still mixed";
    EXPECT_EQ(mixer.busCount(), 0);
    EXPECT_EQ(mono.finished, 1);
    EXPECT_EQ(mono.lastReason, 0);
    const auto silent = renderOnce(mixer, 32);
    EXPECT_FLOAT_EQ(silent[0], 0.0f);
}

TEST(MasterOutputMixerTest, RefusesMissingAndWideSources)
{
    MasterOutputMixer mixer(stereoFormat());
    // Four channels are more than the one or two a bus accepts.
    ToneSource wide(4, mixRate, 0.5f);
    EXPECT_EQ(mixer.addBus(nullptr, nullptr, nullptr, 1.0f), -1);
    EXPECT_EQ(mixer.addBus(&wide, nullptr, nullptr, 1.0f), -1);
    EXPECT_EQ(mixer.busCount(), 0);
}

TEST(MasterOutputMixerTest, LongRequestsAreMixedWhole)
{
    MasterOutputMixer mixer(stereoFormat());
    ToneSource mono(1, mixRate, 0.5f);
    mixer.addBus(&mono, nullptr, nullptr, 1.0f);
    // The start of a long block says little, so the middle and the last sample are checked; a part
    // left unmixed would still hold -9.
    const auto out = renderOnce(mixer, 10000);
    EXPECT_FLOAT_EQ(out.back(), 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 5000], 0.5f);
}

TEST(MasterOutputMixerTest, ListenerHearsTheBusBeforeItsGain)
{
    struct Listener : PlayerListener {
        void setOwner(void*) override { }
        void onPlayerOutput(PlayerBase*, const float* buffer, int floatCount, int frameCount) override
        {
            first = buffer[0];
            floats = floatCount;
            frames = frameCount;
        }
        bool isListening() const override { return true; }
        float first = 0;
        int floats = 0;
        int frames = 0;
    } listener;
    MasterOutputMixer mixer(stereoFormat());
    ToneSource mono(1, mixRate, 0.5f);
    // With gain 0 the bus is silent in the mix, yet the listener must receive 0.5. It gets the
    // source's own layout, 32 floats for 32 mono frames, not the 64 of the stereo output.
    mixer.addBus(&mono, &listener, nullptr, 0.0f);
    renderOnce(mixer, 32);
    EXPECT_FLOAT_EQ(listener.first, 0.5f);
    EXPECT_EQ(listener.floats, 32);
    EXPECT_EQ(listener.frames, 32);
}

// The registry makes a device player for each mixer.
class OutputMixerRegistryTest : public ::testing::Test {
protected:
    // PortAudio must be running before a test acquires a mixer, because that creates a device
    // player.
    void SetUp() override { ASSERT_EQ(Pa_Initialize(), paNoError); }
    void TearDown() override
    {
        // The registry outlives the test, so its mixers would carry over into the next one. They
        // must go before PortAudio is shut down, since their device players depend on it.
        OutputMixerRegistry::instance().clear();
        Pa_Terminate();
    }
    // As a fixture member it is destroyed after TearDown, and so outlives the mixers acquired with
    // its address.
    DeviceOptionsManager options;
};

TEST_F(OutputMixerRegistryTest, ReleaseKeepsTheMixerUntilClear)
{
    auto& registry = OutputMixerRegistry::instance();
    MasterOutputMixer* first = registry.acquire(&options, 0);
    EXPECT_EQ(registry.acquire(&options, 0), first);
    EXPECT_EQ(registry.userCount(0), 2);
    registry.release(0);
    registry.release(0);
    // One release more than there were acquires: the count stays at 0 and does not turn negative.
    registry.release(0);
    EXPECT_EQ(registry.userCount(0), 0);
    // The mixer was kept with no users, so the same pointer comes back.
    EXPECT_EQ(registry.acquire(&options, 0), first);
    EXPECT_EQ(first->getFormat()->sampleRate(), options.waveGeneratorSamplingRate2);
}

TEST_F(OutputMixerRegistryTest, BusPlayerAttachesOnceAndDetaches)
{
    QBasicMutex mutex;
    ToneSource mono(1, options.waveGeneratorSamplingRate2, 0.1f);
    MixerBusPlayer player(&options, &mutex, 0, 0);
    player.start(true);
    EXPECT_FALSE(player.isPlaying(true)) << "nothing happens without a source";
    player.setSource(&mono);
    player.start(true);
    // A second start while attached must not count a second user, or the single stop below would
    // leave the count at 1.
    player.start(true);
    EXPECT_TRUE(player.isPlaying(true));
    EXPECT_EQ(OutputMixerRegistry::instance().userCount(0), 1);
    player.stop(true);
    EXPECT_FALSE(player.isPlaying(true));
    EXPECT_EQ(OutputMixerRegistry::instance().userCount(0), 0);
}

TEST_F(OutputMixerRegistryTest, ClearWhileAttachedLeavesThePlayerSafe)
{
    QBasicMutex mutex;
    ToneSource mono(1, options.waveGeneratorSamplingRate2, 0.1f);
    // Held by pointer so that the player can be destroyed before the final check.
    auto player = std::make_unique<MixerBusPlayer>(&options, &mutex, 0, 0);
    player->setSource(&mono);
    player->start(true);
    OutputMixerRegistry::instance().clear();
    EXPECT_FALSE(player->isPlaying(true));
    // The player was detached by the clear, so its destructor must neither reach for the deleted
    // mixer nor release a use that is no longer counted.
    player.reset();
    EXPECT_EQ(OutputMixerRegistry::instance().userCount(0), 0);
}
