/*
 * Times the vector normalizations per element, over lengths doubling from 256 to 32768. All of
 * them start from the same deterministic ramp. The min-max and symmetric forms write to a separate
 * destination, while the peak and length forms overwrite their input. Min-max is run in float and
 * double, the others in float only.
 */
#include "Core/Math/VectorNormalization.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Scattered but repeatable integers from -500 to 499: i = 1 gives 7919 % 1000 - 500 = 419. As 7919
// and 1000 share no factor, 1000 consecutive elements take every value once. At the longest length
// the product is about 259 million, which fits an int.
template <typename T> std::vector<T> ramp(int n)
{
    std::vector<T> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        values[static_cast<std::size_t>(i)] = static_cast<T>((i * 7919) % 1000) - T(500);
    return values;
}

template <typename T> void minMaxIntoPerElement(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    // Const and separate from the destination, so each pass normalizes the same unscaled values.
    const std::vector<T> source = ramp<T>(n);
    std::vector<T> destination(source.size());
    for (auto _ : state) {
        normalizeMinMaxInto(source.data(), destination.data(), n);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename T> void symmetricIntoPerElement(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const std::vector<T> source = ramp<T>(n);
    std::vector<T> destination(source.size());
    for (auto _ : state) {
        normalizeSymmetricInto(source.data(), destination.data(), n);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// In place, on values that stay bounded from one pass to the next.
template <typename T> void peakPerElement(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    std::vector<T> values = ramp<T>(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(normalizePeak(values.data(), n, T(1)));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Works in place without refilling, so from the second pass on the input is the result of the pass
// before.
template <typename T> void lengthPerElement(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    std::vector<T> values = ramp<T>(n);
    for (auto _ : state) {
        normalizeLength(values.data(), n);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(minMaxIntoPerElement<float>)->RangeMultiplier(2)->Range(256, 32768);
BENCHMARK(minMaxIntoPerElement<double>)->RangeMultiplier(2)->Range(256, 32768);
BENCHMARK(symmetricIntoPerElement<float>)->RangeMultiplier(2)->Range(256, 32768);
BENCHMARK(peakPerElement<float>)->RangeMultiplier(2)->Range(256, 32768);
BENCHMARK(lengthPerElement<float>)->RangeMultiplier(2)->Range(256, 32768);

} // namespace
