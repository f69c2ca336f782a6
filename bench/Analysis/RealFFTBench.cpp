// The real FFT of the platform layer against a bare FFTW plan and kissfft.
#include "Platform/Accelerate/RealDft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <kissfft/kiss_fftr.h>

#include <cmath>
#include <vector>

namespace {

// Runs a forward real FFT through three implementations at sizes from 256 to 16384, doubling each
// time. The benchmarks share one two-sine test signal, and each creates its plan and fills its
// input before the loop, so the loop times the transform alone.
std::vector<float> signal(int n)
{
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        x[i] = static_cast<float>(std::sin(0.01 * i) + 0.3 * std::sin(0.37 * i));
    return x;
}

void layerRealFFT(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto dft = Accelerate::RealDft<float>::create(n, Accelerate::DftDirection::Forward);
    // FFTW's allocator gives the alignment its SIMD code wants, which a std::vector does not
    // promise.
    float* in = fftwf_alloc_real(n);
    std::vector<float> x = signal(n), out(n);
    std::copy(x.begin(), x.end(), in);
    for (auto _ : state) {
        dft->executeInterleaved(in, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    fftwf_free(in);
}

void bareFftwRealFFT(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    float* in = fftwf_alloc_real(n);
    // The spectrum of real input is conjugate-symmetric, so n / 2 + 1 bins hold all of it: 129 for
    // n = 256.
    fftwf_complex* out = fftwf_alloc_complex(n / 2 + 1);
    // The plan is tied to these two arrays, so both must outlive it. FFTW_ESTIMATE plans without
    // trial runs.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    std::vector<float> x = signal(n);
    std::copy(x.begin(), x.end(), in);
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
}

void kissRealFFT(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    kiss_fftr_cfg cfg = kiss_fftr_alloc(n, 0, nullptr, nullptr);
    std::vector<float> x = signal(n);
    std::vector<kiss_fft_cpx> out(static_cast<std::size_t>(n / 2 + 1));
    for (auto _ : state) {
        kiss_fftr(cfg, x.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    kiss_fftr_free(cfg);
}

} // namespace

BENCHMARK(bareFftwRealFFT)->RangeMultiplier(2)->Range(256, 16384);
BENCHMARK(layerRealFFT)->RangeMultiplier(2)->Range(256, 16384);
BENCHMARK(kissRealFFT)->RangeMultiplier(2)->Range(256, 16384);
