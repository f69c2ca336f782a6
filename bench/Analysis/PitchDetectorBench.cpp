// The McLeod detector against aubio's yin and yinfft on the same frames.
#include "Analysis/Pitch/Tartini3.h"

#include <aubio/aubio.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Times three pitch detectors on the same synthetic voice, with the benchmark argument as the
// frame size for each. Detector and input are built before the timed loop, so setup does not
// count. The two aubio methods share one function and differ in the method name they pass to it.
constexpr double kRate = 44100.0;

std::vector<float> voice(int n)
{
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        // A 220 Hz fundamental with weaker harmonics at 440 and 660 Hz. The amplitudes add up to
        // 0.7, so no sample can leave full scale.
        x[i] = static_cast<float>(0.4 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 440 * t)
                                  + 0.1 * std::sin(2 * M_PI * 660 * t));
    }
    return x;
}

void mcleod(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    tartini::Tartini3 detector;
    detector.initTartini2(0.0, kRate, 0.85, w, 4096);
    const std::vector<float> x = voice(w);
    for (auto _ : state) {
        PitchRecord record;
        benchmark::DoNotOptimize(detector.findPitch(x.data(), w, record, 0.0f));
        benchmark::DoNotOptimize(record.frequency);
    }
}

void aubioPitch(benchmark::State& state, const char* method)
{
    const auto w = static_cast<uint_t>(state.range(0));
    // Buffer size and hop size are both w, so each call replaces the whole analysis buffer with
    // the frame.
    aubio_pitch_t* pitch = new_aubio_pitch(method, w, w, static_cast<uint_t>(kRate));
    fvec_t* in = new_fvec(w);
    fvec_t* out = new_fvec(1);
    const std::vector<float> x = voice(static_cast<int>(w));
    for (uint_t i = 0; i < w; ++i)
        in->data[i] = x[i];
    for (auto _ : state) {
        aubio_pitch_do(pitch, in, out);
        benchmark::DoNotOptimize(out->data[0]);
    }
    del_fvec(out);
    del_fvec(in);
    del_aubio_pitch(pitch);
}

void aubioYin(benchmark::State& state)
{
    aubioPitch(state, "yin");
}

void aubioYinFft(benchmark::State& state)
{
    aubioPitch(state, "yinfft");
}

} // namespace

BENCHMARK(mcleod)->Arg(1024)->Arg(2048)->Arg(4096);
BENCHMARK(aubioYin)->Arg(1024)->Arg(2048)->Arg(4096);
BENCHMARK(aubioYinFft)->Arg(1024)->Arg(2048)->Arg(4096);
