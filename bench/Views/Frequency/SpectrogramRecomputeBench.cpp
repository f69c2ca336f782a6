// Full recompute of a 3840-column spectrogram view at several window lengths. Compare with
// bench/Views/Frequency/peers.sh, which times sox and ffmpeg on the same signal.
#include "Views/Frequency/Model/SpectrogramColumnModel.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Core/Frames/WaveViewModelDataSource.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Times a full spectrogram recompute over a synthetic signal held in memory. The source computes
// its samples once, in its constructor, so reads inside the timed loop only copy. Each iteration
// gives the model the same full-recompute request, then acquires the display slot from the model's
// exchange and consumes it before the next step. The window length is the benchmark argument,
// while the hop stays fixed.
constexpr int kRate = 48000;
constexpr int kColumns = 3840;

class ToneSource : public WaveViewModelDataSource {
public:
    explicit ToneSource(int32_t frames)
        : m_samples(static_cast<std::size_t>(frames))
    {
        for (int32_t i = 0; i < frames; ++i) {
            // The second tone is a sweep: the derivative of (100 + 400t)t is 100 + 800t, so it
            // rises from 100 Hz to 8,100 Hz in ten seconds.
            const double t = double(i) / kRate;
            m_samples[static_cast<std::size_t>(i)] = static_cast<float>(
                0.4 * std::sin(2 * std::numbers::pi * 1000.0 * t) + 0.2 * std::sin(2 * std::numbers::pi * (100.0 + 400.0 * t) * t));
        }
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            // The sum is 64-bit so that start + i cannot overflow. Frames outside the signal read
            // as silence: start -2 with count 4 gives two zeros, then samples 0 and 1.
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    int getSampleRate() const override { return kRate; }

private:
    std::vector<float> m_samples;
};

void BM_FullRecompute(benchmark::State& state)
{
    const auto window = static_cast<int32_t>(state.range(0));
    // 10 s of audio over 3840 columns, as the peers are asked for.
    const int32_t hop = 10 * kRate / kColumns;
    ToneSource source(10 * kRate);
    FrequencyAnalyzer analyzer;
    SpectrogramColumnModel model(analyzer);
    model.setSource(&source);
    model.configure(2, true);
    FreqViewRequestRecord request;
    request.columnCount = kColumns;
    request.windowLength = window;
    // 480,000 frames over 3,840 columns give exactly 125 frames per column, so even the shortest
    // window, 1,024, overlaps its neighbours heavily.
    request.framesPerColumn = hop;
    request.binCount = window / 2;
    request.requestedColumns = FrameRange(0, kColumns);
    request.dataColumns = FrameRange(0, kColumns);
    request.colorMapRange = 120.0;
    request.updateLevel = FreqViewRequestRecord::kFullRecompute;
    for (auto _ : state) {
        model.step(request);
        SpectrogramResultSlot& slot = model.exchange().acquireForDisplay();
        benchmark::DoNotOptimize(slot.usedBlocks);
        model.exchange().consumeDisplay();
    }
    // The counter is multiplied by the iteration count and divided by the measured time.
    state.counters["columns/s"] = benchmark::Counter(double(kColumns), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_FullRecompute)->Arg(1024)->Arg(2048)->Arg(4096)->Arg(8192)->Unit(benchmark::kMillisecond);
