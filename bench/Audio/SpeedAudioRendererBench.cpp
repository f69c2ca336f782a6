// The offline speed renderer over ten seconds of stereo audio at 44.1 kHz, resampled and
// time-stretched, at the slowest, a middle and the fastest common speeds. The real-time factor
// counter is seconds of input rendered per second of work.
#include "Audio/Render/SpeedAudioRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int channels = 2;
constexpr int seconds = 10;

const std::vector<float>& music()
{
    static const std::vector<float> samples = [] {
        std::vector<float> out(static_cast<size_t>(rate) * seconds * channels);
        for (size_t f = 0; f < out.size() / channels; ++f) {
            const double t = static_cast<double>(f) / rate;
            const double v = 0.3 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 660 * t)
                + 0.1 * std::sin(2 * M_PI * 1320 * t * (1 + 0.01 * std::sin(2 * M_PI * 5 * t)));
            out[f * channels] = static_cast<float>(v);
            out[f * channels + 1] = static_cast<float>(0.7 * v);
        }
        return out;
    }();
    return samples;
}

void renderAtSpeed(benchmark::State& state, bool stretch)
{
    const double speed = static_cast<double>(state.range(0)) / 100.0;
    const std::vector<float>& input = music();
    std::vector<float> output;
    for (auto _ : state) {
        const int frames
            = SpeedAudioRenderer::render(input, rate * seconds, channels, rate, stretch, output, speed);
        benchmark::DoNotOptimize(frames);
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["xRealTime"]
        = benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpeedRendererResample(benchmark::State& state)
{
    renderAtSpeed(state, false);
}

void BM_SpeedRendererStretch(benchmark::State& state)
{
    renderAtSpeed(state, true);
}

} // namespace

BENCHMARK(BM_SpeedRendererResample)->Arg(50)->Arg(125)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeedRendererStretch)->Arg(50)->Arg(125)->Arg(200)->Unit(benchmark::kMillisecond);
