// Milliseconds per power spectrum of the FFT timing test's back end ("a1") against a bare
// single-precision FFTW plan of the same size, both over a signal walked with a hop of N / 64.
#include "Analysis/Fft/FFT_s.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <vector>

namespace {

std::vector<float> signal(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(0.01 * i + 1e-6 * i * i));
    return samples;
}

constexpr int kFrames = 1 << 20;

void BM_PowerSpectrumA1(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> samples = signal(kFrames);
    const std::unique_ptr<FFT_s> fft = FFT_s::create(n, FFT_s::kAccelerate, FFT_s::kForward, false);
    std::vector<float> out(static_cast<std::size_t>(n) + 2);
    int pos = 0;
    for (auto _ : state) {
        fft->powerSpectrum(samples.data() + pos, out.data());
        benchmark::DoNotOptimize(out.data());
        // For n = 2048 the hop is 32 samples. Starting over once pos passes kFrames - n keeps all
        // n samples read inside the signal.
        pos += n / 64;
        if (pos > kFrames - n)
            pos = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PowerSpectrumFftw(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> samples = signal(kFrames);
    float* in = fftwf_alloc_real(static_cast<std::size_t>(n));
    // A real transform of n values yields n / 2 + 1 complex bins.
    fftwf_complex* spectrum = fftwf_alloc_complex(static_cast<std::size_t>(n / 2 + 1));
    // Planning with FFTW_MEASURE overwrites both arrays, so the input must be filled after this
    // call.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, spectrum, FFTW_MEASURE);
    std::vector<float> out(static_cast<std::size_t>(n / 2));
    int pos = 0;
    for (auto _ : state) {
        // The plan is bound to this input array, so each window is copied into it, and the copy is
        // part of the measured time.
        std::copy(samples.data() + pos, samples.data() + pos + n, in);
        fftwf_execute(plan);
        // Squared magnitudes of bins 0 to n / 2 - 1; the last bin, at n / 2, is left out.
        for (int k = 0; k < n / 2; ++k)
            out[static_cast<std::size_t>(k)] = spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
        benchmark::DoNotOptimize(out.data());
        pos += n / 64;
        if (pos > kFrames - n)
            pos = 0;
    }
    // Arrays from FFTW's allocator must go back through fftwf_free, not delete or free.
    fftwf_destroy_plan(plan);
    fftwf_free(spectrum);
    fftwf_free(in);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_PowerSpectrumA1)->RangeMultiplier(2)->Range(2048, 131072)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerSpectrumFftw)->RangeMultiplier(2)->Range(2048, 131072)->Unit(benchmark::kMillisecond);
