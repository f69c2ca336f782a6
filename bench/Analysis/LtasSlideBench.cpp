// The long-term average sliding by one hop: its cost should not depend on the averaged range.
#include "Analysis/Spectrum/FreqViewModelLTAS.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Core/Frames/WaveViewModelDataSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Times how a long-term average follows a range that moves on by one hop per iteration. An
// in-memory source of two sines supplies the audio, and the benchmark argument gives the length of
// the range in hops. A commit outside the timing sets up the first range, and the timed commits
// then follow it until the audio runs out and the range goes back to its start.
class MemoryAudio : public WaveViewModelDataSource {
public:
    explicit MemoryAudio(size_t frames)
        : m_samples(frames)
    {
        for (size_t i = 0; i < frames; ++i)
            m_samples[i] = 0.4f * std::sin(0.05f * static_cast<float>(i))
                + 0.1f * std::sin(0.9f * static_cast<float>(i));
    }
    void read(float* buffer, int32_t start, int32_t count, bool, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Added in 64 bits, so a start near the int32 limit cannot overflow. Frames before 0
            // or past the end read as silence.
            const int64_t frame = static_cast<int64_t>(start) + i;
            buffer[i]
                = frame >= 0 && frame < static_cast<int64_t>(m_samples.size()) ? m_samples[frame] : 0.0f;
        }
    }
    int getSampleRate() const override { return 44100; }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }

private:
    std::vector<float> m_samples;
};

void LtasSlideByOneHop(benchmark::State& state)
{
    constexpr int32_t kWindow = 2048;
    const auto columns = static_cast<int32_t>(state.range(0));
    MemoryAudio audio(44100 * 120);
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, kWindow, kWindow, 2, 0.0);
    FreqViewModelLTAS ltas;
    ltas.init(&audio, &analyzer, nullptr, kWindow, false, true, true);
    std::vector<float> output;
    ltas.setResultIntensity(output);
    const int32_t hop = ltas.hop();
    const int32_t span = columns * hop;
    int32_t start = kWindow;
    ltas.commitChanges(FrameRange(start, start + span), audio.getLength(), false);
    for (auto _ : state) {
        start += hop;
        // The audio has 44100 * 120 = 5292000 frames. The jump back is no one-hop slide, so its
        // commit passes false and stays out of the timing.
        if (start + span >= audio.getLength()) {
            state.PauseTiming();
            start = kWindow;
            ltas.commitChanges(FrameRange(start, start + span), audio.getLength(), false);
            state.ResumeTiming();
        }
        ltas.commitChanges(FrameRange(start, start + span), audio.getLength(), true);
        benchmark::DoNotOptimize(output.data());
    }
}

} // namespace

BENCHMARK(LtasSlideByOneHop)->Arg(50)->Arg(200)->Arg(800);
