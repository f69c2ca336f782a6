/*
 * Checks that the mixer keeps off the heap where it must: while rendering, even as buses end, and
 * while buses are added or removed. An allocation counter is opened around just the calls under
 * test, after mixer, sources and buffers have been set up. A last case fills the mixer to its
 * fixed limit.
 */
#include "AllocationCounter.h"
#include "Audio/Mixer/MasterOutputMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int mixRate = 48000;

class EndingSource : public PlayerSource {
public:
    EndingSource(int rate, int renders)
        : m_rendersLeft(renders)
    {
        m_format.set(1, rate, 32);
    }
    bool render(float* buffer, int floatCount, int) override
    {
        std::fill(buffer, buffer + floatCount, 0.25f);
        // The render that returns false still delivers a full buffer: with 2 renders the first
        // call returns true and the second false.
        return --m_rendersLeft > 0;
    }
    void onStreamFinished(int) override { ++finished; }
    const StreamFormat* getFormat() const override { return &m_format; }

    int finished = 0;

private:
    StreamFormat m_format;
    int m_rendersLeft;
};

} // namespace

// A bus taken out by render must not free its resampler there: the output thread never frees.
TEST(MasterOutputMixerRealtimeTest, RenderTakesOutBusesWithoutFreeing)
{
    StreamFormat format;
    format.set(2, mixRate, 32);
    MasterOutputMixer mixer(format);
    mixer.setFadeLength(64);
    EndingSource resampled(44100, 3);
    EndingSource direct(mixRate, 2);
    ASSERT_NE(mixer.addBus(&resampled, nullptr, nullptr, 1.0f), -1);
    ASSERT_NE(mixer.addBus(&direct, nullptr, nullptr, 1.0f), -1);
    std::vector<float> out(2 * 512);
    {
        // Opened after the buses are added, so building the resampler is not counted. Six blocks
        // outlast both sources, which end at their third and second render.
        AllocationScope scope;
        for (int i = 0; i < 6; ++i)
            mixer.render(out.data(), static_cast<int>(out.size()), 512);
        EXPECT_EQ(scope.allocations(), 0u);
        EXPECT_EQ(scope.frees(), 0u);
    }
    EXPECT_EQ(resampled.finished, 1);
    EXPECT_EQ(direct.finished, 1);
    EXPECT_EQ(mixer.busCount(), 0);
}

TEST(MasterOutputMixerRealtimeTest, AddAndRemoveUnderTheMutexAllocateNothing)
{
    StreamFormat format;
    format.set(2, mixRate, 32);
    MasterOutputMixer mixer(format);
    EndingSource source(mixRate, 1000);
    AllocationScope scope;
    const int id = mixer.addBus(&source, nullptr, nullptr, 1.0f);
    mixer.removeBus(id, false);
    EXPECT_EQ(scope.allocations(), 0u);
}

TEST(MasterOutputMixerRealtimeTest, BusesBeyondTheRoomAreRefused)
{
    StreamFormat format;
    format.set(2, mixRate, 32);
    MasterOutputMixer mixer(format);
    EndingSource source(mixRate, 1000);
    // One source may be added many times, each time as a bus of its own; once the limit is
    // reached, addBus returns -1 and the count stays.
    for (size_t i = 0; i < MasterOutputMixer::maxBuses; ++i)
        ASSERT_NE(mixer.addBus(&source, nullptr, nullptr, 1.0f), -1);
    EXPECT_EQ(mixer.addBus(&source, nullptr, nullptr, 1.0f), -1);
    EXPECT_EQ(mixer.busCount(), static_cast<int>(MasterOutputMixer::maxBuses));
}
