// One spectrogram column (window, FFT, power, compression onto ~2000 display bins of a log axis,
// colour-map levels) beside a bare FFTW transform of the same size.
#include "Analysis/Spectrum/FreqViewDrawTables.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <vector>

namespace {

// Times the whole way from a block of samples to display levels and, for comparison, the FFT
// alone, so the gap between them shows what the other steps cost. Both benchmarks take the same
// two-sine block of n samples. The draw tables are set up once before the loop and reach each
// transform through its arguments.
std::vector<float> testBlock(int n)
{
    std::vector<float> block(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        block[i] = 0.5f * std::sin(0.031f * i) + 0.25f * std::sin(0.173f * i);
    return block;
}

void SpectrogramColumn(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, n, n, 8, 0.0);
    analyzer.setColorMapRange(-20.0, 80.0);
    LinLogConverter axis(1.0);
    axis.setRange(false, 50.0, 12000.0);
    axis.setPixelSize(2000);
    FreqViewDrawTables tables;
    tables.initializeDrawTables(2000, n / 2, 44100, axis, 0, 0);
    Analyzer::TransformArgs args;
    args.drawTables = &tables;
    const std::vector<float> block = testBlock(n);
    // Sized by the line points of the tables and not by the 2000 pixels, so the buffer follows
    // whatever number of points the tables hold.
    std::vector<float> levels(tables.linePoints().size());
    for (auto _ : state) {
        analyzer.transform(block.data(), levels.data(), args);
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
    state.counters["points"] = static_cast<double>(levels.size());
}

void BareFftw(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    float* in = fftwf_alloc_real(static_cast<size_t>(n));
    fftwf_complex* out = fftwf_alloc_complex(static_cast<size_t>(n / 2 + 1));
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_MEASURE);
    const std::vector<float> block = testBlock(n);
    // The copy has to come after planning: FFTW_MEASURE runs trial transforms that overwrite both
    // arrays.
    std::copy(block.begin(), block.end(), in);
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(plan);
    fftwf_free(out);
    fftwf_free(in);
}

} // namespace

BENCHMARK(SpectrogramColumn)->Arg(4096)->Arg(8192);
BENCHMARK(BareFftw)->Arg(4096)->Arg(8192);
