// What both rate proxies share: the end of their source is heard whole, however much of it the
// converter holds back when the source ends.
#include "Audio/Stretch/ResamplerProxy.h"
#include "Audio/Stretch/TimeStretchProxy.h"
#include "PulledProxy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 48000;

// A 440 Hz sine that stops dead at its length; zeros after.
class EndingSine : public PlayerSource {
public:
    explicit EndingSine(int frames)
        : length(frames)
    {
        format.set(1, rate, 32);
    }
    bool render(float* buffer, int, int frameCount) override
    {
        for (int f = 0; f < frameCount; ++f, ++position)
            buffer[f] = position < length
                ? static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * position / rate))
                : 0.0f;
        return position < length;
    }
    const StreamFormat* getFormat() const override { return &format; }

    int length;
    int position = 0;
    StreamFormat format;
};

} // namespace

TEST(PlaybackRateProxyTest, TheSourcesLastFramesAreHeardBeforeTheStreamEnds)
{
    struct Case {
        const char* name;
        bool stretch;
        double rate;
    };
    // The sine ends 10 frames before the resampler's input block does, so that all of its end is
    // still in the converter when the source ends.
    const int length = 7 * 4096 - 10;
    for (const Case& c : { Case { "resampled at 2", false, 2.0 }, Case { "resampled at 0.5", false, 0.5 },
             Case { "stretched at 2", true, 2.0 }, Case { "stretched at 0.5", true, 0.5 } }) {
        EndingSine source(length);
        std::unique_ptr<PlaybackRateProxy> proxy;
        if (c.stretch)
            proxy = std::make_unique<TimeStretchProxy>(&source, 1, rate, c.rate);
        else
            proxy = std::make_unique<ResamplerProxy>(&source, 1, c.rate);
        ASSERT_TRUE(proxy->isActive()) << c.name;
        const std::vector<float> out = pullDelivered(*proxy, 1, 1 << 22);
        size_t loud = 0;
        size_t audible = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (std::fabs(out[i]) >= 0.25f)
                loud = i + 1;
            if (std::fabs(out[i]) >= 1e-3f)
                audible = i + 1;
        }
        // The sine sounds at its level up to its end, which the stretch delays by its latency and
        // blurs by a few milliseconds.
        const double latency = c.stretch ? proxy->getOutputLatency() + proxy->getInputLatency() / c.rate : 0.0;
        EXPECT_NEAR(double(loud), length / c.rate + latency, 0.01 * rate) << c.name;
        // The stream ends once the sound has: what the converter still held came out.
        EXPECT_LE(audible, out.size()) << c.name;
        EXPECT_GE(double(out.size()), length / c.rate + latency) << c.name;
    }
}
