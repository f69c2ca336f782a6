/*
 * Times fillSinusoid in float and in double over lengths doubling from 256 to 32768. The output is
 * allocated once outside the timed loop, and items are counted as values, so lengths compare per
 * value.
 */
#include "Core/Math/Sinusoid.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

template <typename T> void fillSinusoidPerValue(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    std::vector<T> out(static_cast<std::size_t>(n));
    for (auto _ : state) {
        fillSinusoid(out.data(), n, 48000.0, T(440.0), T(1.0), T(0.25));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(fillSinusoidPerValue<float>)->RangeMultiplier(2)->Range(256, 32768);
BENCHMARK(fillSinusoidPerValue<double>)->RangeMultiplier(2)->Range(256, 32768);

} // namespace
