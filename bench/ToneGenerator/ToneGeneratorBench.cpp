#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include <benchmark/benchmark.h>

namespace {

// A 20-partial tone with breath noise and a path of two nodes over five resonances.
Options::ToneGeneratorOptions voicePreset(int partials, bool resonances)
{
    Options::ToneGeneratorOptions options;
    // Low enough for every partial to fit below Nyquist.
    options.fundamentalFrom = partials > 200 ? 20.0 : 110.0;
    options.numHarmonics = partials;
    options.breathiness = 10.0;
    options.duration = 1.0;
    options.applyFormantFilter = resonances;
    for (const double hz : { 700.0, 1200.0, 2600.0, 3300.0, 4200.0 }) {
        Options::FilterParam filter;
        filter.frequency = hz;
        filter.bandwidth = 100.0;
        filter.enabled = true;
        options.defaultNode.filters.push_back(filter);
    }
    Options::ToneGeneratorOptions::Node start = options.defaultNode;
    Options::ToneGeneratorOptions::Node end = options.defaultNode;
    end.timeFraction = 1.0;
    end.filters[0].frequency = 300.0;
    end.filters[1].frequency = 2300.0;
    options.nodes = { start, end };
    return options;
}

// A one-shot sound of range(2) seconds as the insert renders it (set-up included); the counter is
// seconds of sound per second of time.
void BM_RenderOneShot(benchmark::State& state)
{
    Options::ToneGeneratorOptions options = voicePreset(int(state.range(0)), state.range(1) != 0);
    options.duration = double(state.range(2));
    SoundGenerator generator;
    ResonanceFilterStage stage(&generator, false);
    for (auto _ : state) {
        stage.configure(options, 1, 0.0);
        uint64_t frames = 0;
        for (uint32_t n = stage.render(nullptr); n > 0; n = stage.render(nullptr))
            frames += n;
        benchmark::DoNotOptimize(frames);
    }
    state.counters["x_realtime"]
        = benchmark::Counter(double(state.iterations()) * options.duration, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneShot)
    ->Args({ 20, 1, 1 })
    ->Args({ 20, 1, 10 })
    ->Args({ 20, 0, 10 })
    ->Args({ 200, 1, 10 })
    ->Args({ 1000, 0, 10 })
    ->Unit(benchmark::kMillisecond);

// One live hop (2048 frames, 46.4 ms of sound) of the streamed tone with resonances.
void BM_LiveHop(benchmark::State& state)
{
    Options::ToneGeneratorOptions options = voicePreset(int(state.range(0)), true);
    options.nodes.clear();
    options.sineWaveParams[0].enabled = true;
    options.noiseParams[0].enabled = true;
    SoundGenerator generator;
    generator.setLooping(true);
    generator.setMaxHarmonics(200);
    ResonanceFilterStage stage(&generator, true);
    stage.configure(options, 1, 0.0);
    for (auto _ : state) {
        if (stage.render(nullptr) == 0) {
            generator.restartLoop();
            stage.render(nullptr);
        }
    }
}
BENCHMARK(BM_LiveHop)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// What the live player does under the output's mutex for a new pitch (a prepared glide swapped in)
// and for new resonances.
void BM_UnderTheOutputLock(benchmark::State& state)
{
    Options::ToneGeneratorOptions options = voicePreset(20, true);
    options.nodes.clear();
    SoundGenerator generator;
    generator.setLooping(true);
    ResonanceFilterStage stage(&generator, true);
    stage.configure(options, 1, 0.0);
    Options::ToneGeneratorOptions moved = options;
    for (auto _ : state) {
        moved.fundamentalFrom = moved.fundamentalFrom == 110.0 ? 165.0 : 110.0;
        moved.defaultNode.filters[0].frequency = moved.fundamentalFrom * 6.0;
        state.PauseTiming();
        SoundGenerator::FundamentalChange change = generator.prepareFundamentalChange(moved);
        state.ResumeTiming();
        if (state.range(0) == 0)
            generator.applyFundamentalChange(change);
        else
            stage.updateFilter(moved);
        state.PauseTiming();
        change = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnderTheOutputLock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
