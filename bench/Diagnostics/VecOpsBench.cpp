// The portable (C) and accelerated (Vec) forms of the vector operations that the accelerated set
// should win or tie: nanoseconds per element at the benchmark's lengths, and the Gaussian
// generator against the standard library's normal distribution.
#include "Analysis/Random/RandomGenerator.h"
#include "Diagnostics/VecOps/VecOps_Accelerate.h"
#include "Diagnostics/VecOps/VecOps_Base.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The fixed seed makes each call with the same arguments return the same values, so both sets work
// on identical input.
std::vector<float> data(int n, float lo, float hi)
{
    std::mt19937 generator(42);
    std::uniform_real_distribution<float> uniform(lo, hi);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& x : v)
        x = uniform(generator);
    return v;
}

// Set is the class whose static functions are timed, so one body serves both forms and the loop
// overhead is the same for each.
template <typename Set> void BM_Sum(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = data(n, -1, 1);
    float result = 0;
    for (auto _ : state) {
        Set::sum(x.data(), n, &result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Set> void BM_Dot(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> a = data(n, -1, 1);
    // Same seed and range as a, hence equal contents in separate memory: the dot product is a sum
    // of squares.
    const std::vector<float> b = data(n, -1, 1);
    float result = 0;
    for (auto _ : state) {
        Set::dotProduct(a.data(), b.data(), n, &result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Set> void BM_MinMax(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = data(n, -1, 1);
    float lo = 0;
    float hi = 0;
    for (auto _ : state) {
        Set::minMax(x.data(), n, &lo, &hi);
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Op picks the function: 0 is ln, 1 sin, 2 cos, and any other value exp. The choice is made at
// compile time and adds no branch to the loop.
template <typename Set, int Op> void BM_Function(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // The range follows the function: ln gets 0.001 to 8, as it needs positive input, sin and cos
    // get -8 to 8, and exp gets -8 to 1, which keeps its results below about 2.72.
    const std::vector<float> x = data(n, Op == 0 ? 0.001f : -8.0f, Op == 3 ? 1.0f : 8.0f);
    std::vector<float> y(x.size());
    for (auto _ : state) {
        if constexpr (Op == 0)
            Set::ln(x.data(), y.data(), n);
        else if constexpr (Op == 1)
            Set::sin(x.data(), y.data(), n);
        else if constexpr (Op == 2)
            Set::cos(x.data(), y.data(), n);
        else
            Set::exp(x.data(), y.data(), n);
        benchmark::DoNotOptimize(y.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The program's own generator filling a whole array of doubles per call, with mean and deviation
// parameters that match the standard library's run below.
void BM_GaussianProgram(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<RandomGenerator> generator = createRNG(12345, 2, 0.0, 1.0);
    std::vector<double> out(static_cast<std::size_t>(n));
    for (auto _ : state) {
        generator->fill(out.data(), n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_GaussianStd(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // Engine and distribution live outside the loop, so seeding is not timed and each pass
    // continues the sequence instead of repeating it.
    std::mt19937 engine(12345);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> out(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (double& x : out)
            x = normal(engine);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

// Registers one benchmark for both sets at the same lengths. 77 is not a multiple of 4 or 8, so
// code working in such groups has leftover elements to handle, while 128 and 512 divide evenly.
// The last semicolon is left to the line that uses the macro.
#define TSV_BOTH_FORMS(name)                                                                             \
    BENCHMARK_TEMPLATE(name, VecOps_Base)->Arg(77)->Arg(128)->Arg(512);                                  \
    BENCHMARK_TEMPLATE(name, VecOps_Accelerate)->Arg(77)->Arg(128)->Arg(512)

TSV_BOTH_FORMS(BM_Sum);
TSV_BOTH_FORMS(BM_Dot);
TSV_BOTH_FORMS(BM_MinMax);
// The trailing number is Op; each function is registered for both sets in turn, at a single
// length.
BENCHMARK_TEMPLATE(BM_Function, VecOps_Base, 0)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Accelerate, 0)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Base, 1)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Accelerate, 1)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Base, 2)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Accelerate, 2)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Base, 3)->Arg(512);
BENCHMARK_TEMPLATE(BM_Function, VecOps_Accelerate, 3)->Arg(512);
// The same two lengths for both generators, a short fill and a long one, so their rates per value
// compare directly.
BENCHMARK(BM_GaussianProgram)->Arg(1024)->Arg(65536);
BENCHMARK(BM_GaussianStd)->Arg(1024)->Arg(65536);
