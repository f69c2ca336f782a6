// One slice of the background pitch track as a worker computes it: the read of its window from
// the source, its power spectrum and the McLeod detector, set up as the pitch cache sets up its
// workers (default settings, 44.1 kHz). The source costs a lock and a copy per read, as a
// document's store does; a worker's read cache takes its windows from ten seconds read at once.
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/Tartini3.h"
#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"
#include "Audio/Playback/PitchSourceReadCache.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <mutex>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 60;

// A sung vowel's pulse train gliding from 200 to 240 Hz, read under a lock.
class LockedSource : public PitchAudioSource {
public:
    LockedSource()
        : m_samples(static_cast<std::size_t>(kRate) * kSeconds)
    {
        double phase = 0.0;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            phase = std::fmod(phase + (200.0 + 40.0 * i / m_samples.size()) / kRate, 1.0);
            m_samples[i] = static_cast<float>(0.3 * (2.0 * phase - 1.0));
        }
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    int getSampleRate() const override { return kRate; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        std::lock_guard lock(m_mutex);
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }

private:
    std::vector<float> m_samples;
    mutable std::mutex m_mutex;
};

void pitchSlice(benchmark::State& state, bool readCache)
{
    const LockedSource source;
    PitchSourceReadCache cached(source);
    const PitchAudioSource& reader = readCache ? static_cast<const PitchAudioSource&>(cached) : source;

    Options::AnalyzerData settings;
    settings.setUpForPitchAnalysis(kRate);
    settings.setNumPointsPerHDTransform(Options::AnalyzerData::kMaxPointsPerTransform);
    FrequencyAndPitchAnalyzer sizing;
    sizing.initializeAnalyzer(kRate, settings, false);
    const int window = sizing.framesPerUpdate();
    const int hop = static_cast<int>(std::lround(kRate / settings.vibratoTimeResolution));

    tartini::Tartini3 detector;
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setDetector(&detector);
    detector.initTartini(kRate, settings);
    analyzer.initialize(kRate, settings.numPointsPerTransform, window, settings.windowFunction2, 0.0);
    std::vector<float> samples(static_cast<std::size_t>(window));

    const int32_t slices = source.getLength() / hop;
    int32_t s = 0;
    float hint = 0.0f;
    for (auto _ : state) {
        reader.readFirstChannel(samples.data(), hop * s - window, window);
        PitchRecord record;
        const bool found = analyzer.calculatePitch(samples.data(), record, hint);
        hint = found ? static_cast<float>(record.frequency) : 0.0f;
        benchmark::DoNotOptimize(hint);
        if (++s == slices) {
            s = 0;
            cached.invalidateCache();
        }
    }
    state.counters["window"] = window;
    state.counters["hop"] = hop;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void pitchSliceDirect(benchmark::State& state)
{
    pitchSlice(state, false);
}

void pitchSliceReadCache(benchmark::State& state)
{
    pitchSlice(state, true);
}

} // namespace

BENCHMARK(pitchSliceDirect);
BENCHMARK(pitchSliceReadCache);
