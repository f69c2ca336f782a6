// The pitch cache on one hour of 44.1 kHz mono audio, all workers: wall time and real-time factor.
// TSV_PITCH_BENCH_RAW may name a file of 32-bit float samples to analyse instead of the built-in
// tone (bench/pitch-compare.sh writes one). With TSV_PITCH_TRACK_OUT set as well, pitchCacheTrack
// writes the track of that file there, one "seconds hertz" line per slice at its window centre
// (0 Hz: no pitch), for the accuracy comparison of bench/pitch-compare.sh.
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchCache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 3600;

class MemorySource : public PitchAudioSource {
public:
    explicit MemorySource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    int getSampleRate() const override { return kRate; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }

private:
    std::vector<float> m_samples;
};

std::vector<float> testAudio()
{
    if (const char* path = std::getenv("TSV_PITCH_BENCH_RAW")) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::vector<float> samples(static_cast<std::size_t>(in.tellg()) / sizeof(float));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
        return samples;
    }
    // A sawtooth of 220 Hz, as "sox synth sawtooth 220" makes it.
    std::vector<float> samples(static_cast<std::size_t>(kRate) * kSeconds);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = std::fmod(220.0 * static_cast<double>(i) / kRate, 1.0);
        samples[i] = static_cast<float>(0.5 * (2.0 * phase - 1.0));
    }
    return samples;
}

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Analysis";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

void pitchCacheOneHour(benchmark::State& state)
{
    application();
    const MemorySource source(testAudio());
    const double seconds = static_cast<double>(source.getLength()) / kRate;
    int workers = 0;
    for (auto _ : state) {
        PitchCache cache(&source, 0, nullptr);
        cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
        cache.recalculate(false, true);
        cache.waitAndMergeAll();
        workers = cache.workerCount();
        benchmark::DoNotOptimize(cache.track().pitch.data());
    }
    state.counters["workers"] = workers;
    state.counters["audio_s"] = seconds;
    state.counters["realtime_x"] = benchmark::Counter(seconds * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void pitchCacheTrack(benchmark::State& state)
{
    application();
    const MemorySource source(testAudio());
    std::vector<float> pitch;
    int32_t hop = 0;
    int32_t window = 0;
    for (auto _ : state) {
        PitchCache cache(&source, 0, nullptr);
        cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
        cache.recalculate(false, true);
        cache.waitAndMergeAll();
        pitch = cache.track().pitch;
        hop = cache.hop();
        window = cache.windowSize();
    }
    std::FILE* out = std::fopen(std::getenv("TSV_PITCH_TRACK_OUT"), "w");
    if (!out) {
        state.SkipWithError("cannot write TSV_PITCH_TRACK_OUT");
        return;
    }
    for (std::size_t s = 0; s < pitch.size(); ++s) {
        const double centre = (static_cast<double>(s) * hop - window / 2.0) / kRate;
        std::fprintf(out, "%.6f %.4f\n", centre, pitch[s]);
    }
    if (std::fclose(out) != 0)
        state.SkipWithError("cannot write TSV_PITCH_TRACK_OUT");
}

// Only on request: it needs an input file and writes a file.
[[maybe_unused]] const bool trackRegistered = std::getenv("TSV_PITCH_TRACK_OUT") && std::getenv("TSV_PITCH_BENCH_RAW")
    && benchmark::RegisterBenchmark("pitchCacheTrack", pitchCacheTrack)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK(pitchCacheOneHour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
