/*
 * Builds FFTW plans on demand and keeps them in two maps, one per precision, keyed by kind and
 * length. A lookup holds the planner mutex while it tries to insert an empty entry and, if the key
 * was new, fills it with a plan made on temporary arrays. Callers get a handle that the table
 * still owns and run it on arrays of their own. The tables are function-local statics, so their
 * destructors destroy the plans at exit.
 */
#include "Platform/Accelerate/FftwPlanCache.h"

#include <map>
#include <mutex>
#include <tuple>

namespace Accelerate {

namespace {

using Key = std::tuple<FftwPlanCache::Kind, int>;

// Owns the plans in its map. The destructor is defined once per plan type, without a general
// version, because each precision has its own destroy function.
template <typename Plan> struct PlanTable {
    std::map<Key, Plan> plans;
    ~PlanTable();
};

template <> PlanTable<fftwf_plan>::~PlanTable()
{
    for (auto& entry : plans)
        fftwf_destroy_plan(entry.second);
}

template <> PlanTable<fftw_plan>::~PlanTable()
{
    for (auto& entry : plans)
        fftw_destroy_plan(entry.second);
}

// Float and double lookups lock this same mutex, so planning in one precision does not overlap
// planning in the other.
std::mutex& plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The arrays a plan is made on only fix its alignment and placement; they are
// released right after planning.
fftwf_plan makeFloatPlan(FftwPlanCache::Kind kind, int n)
{
    using Kind = FftwPlanCache::Kind;
    // FFTW_ESTIMATE chooses a plan without timing trials and does not touch the arrays, so they
    // need no contents.
    const unsigned flags = FFTW_ESTIMATE;
    fftwf_plan plan = nullptr;
    // The n/2 + 1 bins of a real transform take n + 2 values and n complex points take 2n, so 2n +
    // 2 covers every kind: for n = 16 that is 18 and 32 against 34.
    float* a = fftwf_alloc_real(2 * static_cast<size_t>(n) + 2);
    float* b = fftwf_alloc_real(2 * static_cast<size_t>(n) + 2);
    auto* ca = reinterpret_cast<fftwf_complex*>(a);
    auto* cb = reinterpret_cast<fftwf_complex*>(b);
    switch (kind) {
    case Kind::RealForward: plan = fftwf_plan_dft_r2c_1d(n, a, cb, flags); break;
    // The transform may overwrite its spectrum, so whoever runs this plan must pass an input
    // buffer that can be lost.
    case Kind::RealInverse: plan = fftwf_plan_dft_c2r_1d(n, ca, b, flags | FFTW_DESTROY_INPUT); break;
    case Kind::ComplexForward: plan = fftwf_plan_dft_1d(n, ca, cb, FFTW_FORWARD, flags); break;
    case Kind::ComplexInverse: plan = fftwf_plan_dft_1d(n, ca, cb, FFTW_BACKWARD, flags); break;
    case Kind::SplitInPlace: {
        // Length n with input and output stride 1; the rank of 0 passed after it means a single
        // transform, with no loop over several.
        fftwf_iodim dim { n, 1, 1 };
        // New-array execution keeps the distance of the imaginary from the real parts: n.
        plan = fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, a, a + n, a, a + n, flags);
        break;
    }
    }
    fftwf_free(a);
    fftwf_free(b);
    return plan;
}

// The same construction as makeFloatPlan with the double-precision calls; a change to sizes, flags
// or kinds has to be made in both.
fftw_plan makeDoublePlan(FftwPlanCache::Kind kind, int n)
{
    using Kind = FftwPlanCache::Kind;
    const unsigned flags = FFTW_ESTIMATE;
    fftw_plan plan = nullptr;
    double* a = fftw_alloc_real(2 * static_cast<size_t>(n) + 2);
    double* b = fftw_alloc_real(2 * static_cast<size_t>(n) + 2);
    auto* ca = reinterpret_cast<fftw_complex*>(a);
    auto* cb = reinterpret_cast<fftw_complex*>(b);
    switch (kind) {
    case Kind::RealForward: plan = fftw_plan_dft_r2c_1d(n, a, cb, flags); break;
    case Kind::RealInverse: plan = fftw_plan_dft_c2r_1d(n, ca, b, flags | FFTW_DESTROY_INPUT); break;
    case Kind::ComplexForward: plan = fftw_plan_dft_1d(n, ca, cb, FFTW_FORWARD, flags); break;
    case Kind::ComplexInverse: plan = fftw_plan_dft_1d(n, ca, cb, FFTW_BACKWARD, flags); break;
    case Kind::SplitInPlace: {
        fftw_iodim dim { n, 1, 1 };
        plan = fftw_plan_guru_split_dft(1, &dim, 0, nullptr, a, a + n, a, a + n, flags);
        break;
    }
    }
    fftw_free(a);
    fftw_free(b);
    return plan;
}

} // namespace

fftwf_plan FftwPlanCache::planFloat(Kind kind, int length)
{
    static PlanTable<fftwf_plan> table;
    std::lock_guard lock(plannerMutex());
    // try_emplace searches and inserts in one step, so the planner runs only for a new key. If
    // FFTW returns no plan, the null stays stored and later calls return it without another
    // attempt, so callers have to test for it.
    auto [it, inserted] = table.plans.try_emplace(Key { kind, length }, nullptr);
    if (inserted)
        it->second = makeFloatPlan(kind, length);
    return it->second;
}

fftw_plan FftwPlanCache::planDouble(Kind kind, int length)
{
    static PlanTable<fftw_plan> table;
    std::lock_guard lock(plannerMutex());
    auto [it, inserted] = table.plans.try_emplace(Key { kind, length }, nullptr);
    if (inserted)
        it->second = makeDoublePlan(kind, length);
    return it->second;
}

} // namespace Accelerate
