/*
 * Times two interchangeable sets of array functions against each other and compares their output.
 * runTests walks a list of member-function pointers; a typical test method fills the input
 * vectors, then passes a generic lambda to subTest or one of its wrappers. That runs it through
 * runTimed with Base on the c vectors, then with Acc on the vec vectors, and addResult turns both
 * outputs into a row of results. The tests share all these vectors, so each must set up what it
 * reads. A false from the progress callback sets cancelled, which stops the timing loops and then
 * the list.
 */
#pragma once

#include "Analysis/Random/RandomGenerator.h"
#include "Diagnostics/VecOps/VecOpsTestResult.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

// Runs every vector operation in its portable form (C, the set Base) and its accelerated form (Vec,
// the set Acc) on the same data, times both over `repetitions` runs (each run restores the work
// vectors from the inputs first) and records how far the two outputs differ. One tester serves
// one element type and one length, run once and then read.
// Threads: everything, the progress callback included, runs on the thread that calls runTests.
template <typename Base, typename Acc, typename T, typename Vec> class VecOpsTester {
public:
    using Other = std::conditional_t<std::is_same_v<T, float>, double, float>;
    using TestMethod = void (VecOpsTester::*)();
    // The fraction done (0 to 1); false to cancel.
    using Progress = std::function<bool(double)>;

    static constexpr int kRepetitions = 1000000;

    // Hook for subclasses, called once by runTests after the common tests are listed and before
    // they are counted. An override appends pointers to methods of this base class; a method
    // declared in the subclass itself has another pointer type and does not convert to TestMethod
    // implicitly.
    virtual void addExtraTests(std::vector<TestMethod>& /*tests*/) { }

    // The settings go into members first, because the test methods take no arguments and read
    // length, seed and repetitions from there. Set repetitionCount before the call, as it is
    // copied only once. Rows are appended to results, which is not cleared here.
    void runTests(int length, uint32_t testSeed, const Progress& callback)
    {
        seed = testSeed;
        this->length = length;
        repetitions = repetitionCount;
        std::vector<TestMethod> tests = { &VecOpsTester::testMove, &VecOpsTester::testReverse,
            &VecOpsTester::testSetZeroCopy, &VecOpsTester::testAdd, &VecOpsTester::testSubtract,
            &VecOpsTester::testFloor, &VecOpsTester::testMultiply, &VecOpsTester::testSum,
            &VecOpsTester::testMinMax, &VecOpsTester::testDotProduct, &VecOpsTester::testAbs,
            &VecOpsTester::testDivide, &VecOpsTester::testMaxEvery, &VecOpsTester::testLn,
            &VecOpsTester::testSlope, &VecOpsTester::testJaehne, &VecOpsTester::testRealToComplex,
            &VecOpsTester::testPowerSpectrum, &VecOpsTester::testSquare, &VecOpsTester::testSinCos,
            &VecOpsTester::testExp, &VecOpsTester::testWindowHann };
        // Must come before testCount is taken: every progress fraction divides by it, and
        // uncounted tests would push the fraction past 1.
        addExtraTests(tests);
        progress = callback;
        cancelled = false;
        testIndex = 0;
        testCount = tests.size();
        for (TestMethod test : tests) {
            if (cancelled)
                break;
            (this->*test)();
            // Also reached after a cancel inside the test, so the callback may be asked once more;
            // its answer cannot revive the run, because the loop only ever sets cancelled to true.
            // With 22 tests, finishing the eleventh reports 11 / 22 = 0.5.
            if (progress && !progress(static_cast<double>(testIndex + 1) / static_cast<double>(testCount)))
                cancelled = true;
            ++testIndex;
        }
        // Releases the callback and whatever it captured.
        progress = nullptr;
    }

    // Reference data of the current test. Repetitions copy from these into the work vectors, so an
    // operation under test must not write here.
    Vec input1, input2, input3;
    // Work vectors of the Base form, followed by those of the Acc form. They are separate so that
    // both outputs still exist when addResult compares them.
    Vec cWork1, cWork2, cWork3;
    Vec vecWork1, vecWork2, vecWork3;
    // Outputs of the 16-bit conversion, kept because the conversion back to float reads them.
    std::vector<int16_t> cShort, vecShort;
    // Outputs of convertType in the element type that is not T, which a Vec cannot hold.
    std::vector<Other> cOther, vecOther;
    uint32_t seed = 0;
    int32_t length = 0;
    int32_t repetitions = 0;
    Progress progress;
    // Position in the test list, from which runTimed places its own progress within the whole run.
    uint64_t testIndex = 0;
    uint64_t testCount = 0;
    bool cancelled = false;
    std::vector<VecOpsTestResult> results;
    // What runTests takes as `repetitions`; smaller counts serve tests of the tester itself.
    int32_t repetitionCount = kRepetitions;

    // The float-only and double-only test methods, appended by the two subclasses.
    void testSetStdVector();
    void testInterleave() { }
    void testDeinterleave();
    void testConvertType();
    void testConvertFloatToShort();
    void testMeanStdDev();

    // Reseeds on each call, so the same seed, length and range give the same data again. The three
    // inputs are drawn in turn from one generator and so get different stretches of its sequence.
    // The copies also give every work vector n elements, which matters because restore leaves
    // alone the vectors it is not told about. A negative length counts as 0.
    void fillRandom(double lo, double hi)
    {
        std::mt19937 generator(seed);
        const std::size_t n = static_cast<std::size_t>(std::max(length, 0));
        input1.resize(n);
        input2.resize(n);
        input3.resize(n);
        for (Vec* input : { &input1, &input2, &input3 })
            for (T& value : *input)
                value = static_cast<T>(uniform(generator, lo, hi));
        cWork1 = input1;
        cWork2 = input2;
        cWork3 = input3;
        vecWork1 = input1;
        vecWork2 = input2;
        vecWork3 = input3;
    }

    // Whole numbers make a misplaced element show as a difference of at least 1: length 4 gives 0,
    // 1, 2, 3 or, descending, 3, 2, 1, 0. Only the first vectors are set; the second and third
    // keep what was in them.
    void fillRamp(bool ascending)
    {
        const int n = std::max(length, 0);
        input1.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            input1[static_cast<std::size_t>(i)] = static_cast<T>(ascending ? i : n - 1 - i);
        cWork1 = input1;
        vecWork1 = input1;
    }

    // The whole number marks the position and the fraction the part: element 3 is about 3.1 in
    // input1 and 3.2 in input2. input3 has two values per element, the room the combined form
    // needs.
    void fillComplex()
    {
        const std::size_t n = static_cast<std::size_t>(std::max(length, 0));
        input1.resize(n);
        input2.resize(n);
        input3.resize(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            input1[i] = static_cast<T>(static_cast<double>(i) + 0.1);
            input2[i] = static_cast<T>(static_cast<double>(i) + 0.2);
        }
        cWork1 = input1;
        cWork2 = input2;
        cWork3 = input3;
        vecWork1 = input1;
        vecWork2 = input2;
        vecWork3 = input3;
    }

    // Runs body `repetitions` times for the form (0 C, 1 Vec); milliseconds measured.
    template <typename Body> double runTimed(Body&& body, int form)
    {
        if (repetitions < 1)
            return 0.0;
        // With a callback the work is cut into chunks, so that a cancel takes effect early:
        // 1000000 repetitions make 100 chunks of 10000, and 250 make 125 chunks of 2. Below 100
        // the division gives 0, and max keeps the chunk at 1 so that the loop advances. Without a
        // callback, one chunk covers everything.
        const int32_t chunk = progress ? std::max(1, repetitions / 100) : repetitions;
        int32_t done = 0;
        double total = 0.0;
        while (done < repetitions) {
            // Already true on entry if an earlier timing was cancelled. Then no repetition runs
            // and the time is 0, though the caller still adds its row.
            if (cancelled)
                break;
            const int32_t end = std::min(done + chunk, repetitions);
            const auto start = std::chrono::steady_clock::now();
            for (int32_t k = done; k < end; ++k) {
                body();
                // Keeps the compiler from merging or dropping repetitions.
                asm volatile("" ::: "memory");
            }
            const auto stop = std::chrono::steady_clock::now();
            // Comes after the stop time is read, so the callback's own cost is not measured. The C
            // form covers the first half of the test's share and the Vec form the second: halfway
            // through the Vec form of the third of 22 tests this is ((0.5 + 1) x 0.5 + 2) / 22 =
            // 0.125. Each sub-test of a method sweeps that same share again.
            if (progress
                && !progress(((static_cast<double>(end) / repetitions + form) * 0.5 + static_cast<double>(testIndex))
                    / static_cast<double>(testCount)))
                cancelled = true;
            total += std::chrono::duration<double, std::nano>(stop - start).count() / 1e6;
            done = end;
        }
        return total;
    }

    // Stores the largest and the mean absolute difference: differences of 0, 0.5, 0 and 0.1 give
    // 0.5 and 0.6 / 4 = 0.15. Since they are not relative, they have to be judged against the size
    // of the operation's values. Empty vectors give 0 for both.
    template <typename U>
    void addResult(const std::string& name, const std::vector<U>& c, const std::vector<U>& vec, double timeC,
        double timeVec)
    {
        const std::size_t n = std::min(c.size(), vec.size());
        double maxErr = 0.0;
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            double d;
            // Subtracts as int, because 16-bit values can differ by more than 16 bits hold: 32767
            // and -32768 are 65535 apart.
            if constexpr (std::is_integral_v<U>)
                d = std::fabs(static_cast<double>(static_cast<int>(c[i]) - static_cast<int>(vec[i])));
            else
                d = static_cast<double>(std::fabs(c[i] - vec[i]));
            if (d > maxErr)
                maxErr = d;
            sum += d;
        }
        results.push_back({ name, timeC, timeVec, maxErr, n > 0 ? sum / static_cast<double>(c.size()) : 0.0 });
    }

protected:
    // Which work vectors a repetition restores from the inputs, and the zero-filled result vector
    // of a scalar operation (resultVector 2 or 3, with resultSize zeros).
    struct Restore {
        bool w2 = false;
        bool w3 = false;
        // 0 means no result vector. Otherwise the zeros are assigned last and replace whatever the
        // w2 or w3 flag restored.
        int resultVector = 0;
        int resultSize = 0;
    };

    // w1 needs no flag because in-place operations change it: without the copy, adding 0.7 would
    // pile up and the output would depend on the number of repetitions. The copying happens inside
    // the timed body, so it is part of both times.
    void restore(Vec& w1, Vec& w2, Vec& w3, const Restore& r) const
    {
        w1 = input1;
        if (r.w2)
            w2 = input2;
        if (r.w3)
            w3 = input3;
        if (r.resultVector == 2)
            w2.assign(static_cast<std::size_t>(r.resultSize), T(0));
        else if (r.resultVector == 3)
            w3.assign(static_cast<std::size_t>(r.resultSize), T(0));
    }

    // One sub-test: op(set, w1, w2, w3) runs on the C vectors with Base and on the Vec vectors
    // with Acc; the output vector `compared` (1 to 3) of both is compared.
    template <typename Op> void subTest(const std::string& name, const Restore& r, int compared, Op op)
    {
        // The set is passed to op as an object, so one generic lambda compiles once against Base
        // and once against Acc and calls the static functions of each through it.
        const double timeC = runTimed([&] {
            restore(cWork1, cWork2, cWork3, r);
            op(Base {}, cWork1, cWork2, cWork3);
        }, 0);
        // Gives the Acc vectors their inputs and result zeros before timing starts, even if a
        // cancel then keeps the loop from running.
        restore(vecWork1, vecWork2, vecWork3, r);
        const double timeVec = runTimed([&] {
            restore(vecWork1, vecWork2, vecWork3, r);
            op(Acc {}, vecWork1, vecWork2, vecWork3);
        }, 1);
        // Any value other than 1 or 2 selects the third vector.
        const Vec& c = compared == 1 ? cWork1 : compared == 2 ? cWork2 : cWork3;
        const Vec& vec = compared == 1 ? vecWork1 : compared == 2 ? vecWork2 : vecWork3;
        addResult(name, c, vec, timeC, timeVec);
    }

    // A sub-test without restore of w1 from the inputs: it reads what the previous one left.
    template <typename Op> void subTestKeeping(const std::string& name, bool restoreW1, bool restoreW2, int compared, Op op)
    {
        // Each form reads back its own earlier output, so this sub-test has to follow directly the
        // one that wrote it, and a difference that arose there can carry into this row.
        auto body = [&](auto set, Vec& w1, Vec& w2, Vec& w3) {
            if (restoreW1)
                w1 = input1;
            if (restoreW2)
                w2 = input2;
            op(set, w1, w2, w3);
        };
        const double timeC = runTimed([&] { body(Base {}, cWork1, cWork2, cWork3); }, 0);
        if (restoreW1)
            vecWork1 = input1;
        if (restoreW2)
            vecWork2 = input2;
        const double timeVec = runTimed([&] { body(Acc {}, vecWork1, vecWork2, vecWork3); }, 1);
        const Vec& c = compared == 1 ? cWork1 : compared == 2 ? cWork2 : cWork3;
        const Vec& vec = compared == 1 ? vecWork1 : compared == 2 ? vecWork2 : vecWork3;
        addResult(name, c, vec, timeC, timeVec);
    }

    // Joins two 32-bit draws into one 64-bit fraction, the second draw being the high half, and
    // scales it to the range. A first draw of 0 and a second of 2147483648 give 0.5, which for -1
    // to 1 is 0. The draws are separate statements because the order of two calls within one
    // expression is not fixed, and swapping them would change the data for a seed.
    static double uniform(std::mt19937& generator, double lo, double hi)
    {
        const double a = generator();
        const double b = generator();
        return lo + (hi - lo) * (a + b * 4294967296.0) / 18446744073709551616.0;
    }

    int n() const { return length; }

    void testMove()
    {
        // Shorter lengths add no rows. Moving length - 10 elements by 10 places keeps both ranges
        // inside the vector: with 100 they are 0 to 89 and 10 to 99. They overlap, so copying in
        // the wrong direction would overwrite elements not yet read.
        if (length < 20)
            return;
        const int count = n() - 10;
        fillRamp(true);
        subTest("move forward", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.move(w1.data(), w1.data() + 10, count); });
        fillRamp(true);
        subTest("move backward", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.move(w1.data() + 10, w1.data(), count); });
    }

    void testReverse()
    {
        const int count = n();
        fillRamp(true);
        subTest("reverse in-place", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.reverse(w1.data(), count); });
        fillRandom(-1, 1);
        // w2 starts out as other random data, so an element that only one form fails to write
        // shows up as a difference.
        subTest("reverse out-of-place", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.reverse(static_cast<const T*>(w1.data()), w2.data(), count); });
    }

    void testSetZeroCopy()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("set", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.set(w1.data(), T(0.7), count); });
        subTest("zero", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.zero(w1.data(), count); });
        subTest("copy", { true }, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.copy(static_cast<const T*>(w1.data()), w2.data(), count); });
    }

    void testAdd()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("add constant inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.add(w1.data(), T(0.7), count); });
        subTest("add vectors", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.add(static_cast<const T*>(w1.data()), w2.data(), count); });
        subTest("add constant non-inline", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.add(static_cast<const T*>(w1.data()), T(0.5), w2.data(), count); });
        timeAndCompare("add product of vectors",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.addProduct(w1.data(), w2.data(), w3.data(), count); });
    }

    // The sub-test pattern of operations over all three work vectors, comparing w3.
    template <typename Op> void timeAndCompare(const std::string& name, Op op, int resultSize = 0)
    {
        // With a resultSize, w3 is just that many zeros; restoring it from input3 first would copy
        // a whole vector in each repetition only to replace it.
        Restore r { true, true, resultSize > 0 ? 3 : 0, resultSize };
        if (resultSize > 0)
            r.w3 = false;
        subTest(name, r, 3, op);
    }

    void testSubtract()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("subtract inline", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.subtract(static_cast<const T*>(w1.data()), w2.data(), count); });
        timeAndCompare("subtract non-inline",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.subtract(static_cast<const T*>(w1.data()), static_cast<const T*>(w2.data()), w3.data(), count); });
    }

    void testFloor()
    {
        const int count = n();
        fillRandom(-1, 1);
        // The constant lies inside the data's range, with about one value in twenty below -0.9, so
        // elements on both sides of it occur.
        subTest("floor constant inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.floor(w1.data(), T(-0.9), count); });
    }

    void testMultiply()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("multiply constant inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.multiply(w1.data(), T(0.7), count); });
        timeAndCompare("multiply vectors non-inline",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.multiply(static_cast<const T*>(w1.data()), static_cast<const T*>(w2.data()), w3.data(), count); });
        subTest("multiply vectors inline", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.multiply(static_cast<const T*>(w1.data()), w2.data(), count); });
        subTest("multiply constant non-inline", { true }, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.multiply(static_cast<const T*>(w1.data()), T(0.5), w2.data(), count); });
    }

    void testSum()
    {
        const int count = n();
        fillRandom(-1, 1);
        // w2 is cut to one slot for the scalar, so only the result is compared and the largest and
        // average errors are equal.
        subTest("sum", { false, false, 2, 1 }, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.sum(static_cast<const T*>(w1.data()), count, w2.data()); });
    }

    // w2 gets as many slots as the operation has results. Indexes are stored as T beside the
    // values, so two forms that agree on the extreme but not on its position still differ in the
    // row.
    void minMaxSeries(const std::string& suffix)
    {
        const int count = n();
        const Restore one { false, false, 2, 1 };
        const Restore two { false, false, 2, 2 };
        const Restore four { false, false, 2, 4 };
        subTest("max" + suffix, one, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.max(static_cast<const T*>(w1.data()), count, w2.data()); });
        subTest("maxAbs" + suffix, one, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.maxAbs(static_cast<const T*>(w1.data()), count, w2.data()); });
        subTest("maxIndex" + suffix, two, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) {
            int index = 0;
            set.maxIndex(static_cast<const T*>(w1.data()), count, w2.data(), index);
            w2[1] = static_cast<T>(index);
        });
        subTest("minIndex" + suffix, two, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) {
            int index = 0;
            set.minIndex(static_cast<const T*>(w1.data()), count, w2.data(), index);
            w2[1] = static_cast<T>(index);
        });
        subTest("min" + suffix, one, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.min(static_cast<const T*>(w1.data()), count, w2.data()); });
        subTest("minMax" + suffix, two, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.minMax(static_cast<const T*>(w1.data()), count, w2.data(), w2.data() + 1); });
        // The slots are the minimum, its index, the maximum, its index. A ramp of 5 elements gives
        // 0, 0, 4, 4 ascending and 0, 4, 4, 0 descending.
        subTest("minMaxIndex" + suffix, four, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) {
            int lo = 0;
            int hi = 0;
            set.minMaxIndex(static_cast<const T*>(w1.data()), count, w2.data(), lo, w2.data() + 2, hi);
            if (count > 0) {
                w2[1] = static_cast<T>(lo);
                w2[3] = static_cast<T>(hi);
            }
        });
    }

    // Random data can have its extremes anywhere, while the ramps put them on the first and last
    // elements, where a search that mishandles its ends would miss them.
    void testMinMax()
    {
        fillRandom(-1, 1);
        minMaxSeries("-rand");
        fillRamp(true);
        minMaxSeries("-linForward");
        fillRamp(false);
        minMaxSeries("-linReverse");
    }

    void testDotProduct()
    {
        const int count = n();
        fillRandom(-1, 1);
        timeAndCompare("dotProduct",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.dotProduct(static_cast<const T*>(w1.data()), static_cast<const T*>(w2.data()), count, w3.data()); }, 1);
    }

    void testAbs()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("abs inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.abs(w1.data(), count); });
    }

    void testDivide()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("divide constant inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.divide(w1.data(), T(0.7), count); });
        timeAndCompare("divide vectors non-inline",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.divide(static_cast<const T*>(w1.data()), static_cast<const T*>(w2.data()), w3.data(), count); });
    }

    void testMaxEvery()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("maxEvery", { true }, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.maxEvery(static_cast<const T*>(w1.data()), w2.data(), count); });
    }

    // An element-wise function: the inline form over w1, the non-inline form from w1 into w2.
    template <typename Op> void unaryPair(const std::string& name, Op op)
    {
        const int count = n();
        // Source and destination are the same array here, so the operation must have read an
        // element before it overwrites it.
        subTest(name + " inline", {}, 1, [count, op](auto set, Vec& w1, Vec&, Vec&) { op(set, w1.data(), w1.data(), count); });
        subTest(name + " non-inline", { true }, 2, [count, op](auto set, Vec& w1, Vec& w2, Vec&) { op(set, w1.data(), w2.data(), count); });
    }

    void testLn()
    {
        const int count = n();
        // The range starts at 0 because the logarithm has no real value below it.
        fillRandom(0, 10);
        subTest("ln inline", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.ln(static_cast<const T*>(w1.data()), w1.data(), count); });
        fillRandom(0, 10);
        subTest("ln non-inline", { true }, 2, [count](auto set, Vec& w1, Vec& w2, Vec&) { set.ln(static_cast<const T*>(w1.data()), w2.data(), count); });
    }

    void testSlope()
    {
        const int count = n();
        fillRandom(-1, 1);
        // The constants are start and step, so element 3 comes to 0.5 + 3 x 0.1 = 0.8 whatever the
        // random data held.
        subTest("slope", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.slope(w1.data(), T(0.5), T(0.1), count); });
    }

    void testJaehne()
    {
        fillRandom(-1, 1);
        const double amplitude = static_cast<double>(0.7f);
        for (int i = 0; i < n(); ++i) {
            const double x = static_cast<double>(i) * i * (M_PI / 2.0) / n();
            cWork1[static_cast<std::size_t>(i)] = static_cast<T>(amplitude * std::sin(x));
        }
        vecWork1 = cWork1;
    }

    void testRealToComplex()
    {
        const int count = n();
        const std::size_t twice = 2 * static_cast<std::size_t>(std::max(count, 0));
        fillRamp(true);
        // The output has two values per element, so w2 must have that length before the call. The
        // empty Restore leaves it so; a restore would give it the length of input2 instead.
        cWork2.resize(twice);
        vecWork2.resize(twice);
        subTest("realToComplex noImag", {}, 2,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.realToComplex(static_cast<const T*>(w1.data()), static_cast<const T*>(nullptr), w2.data(), count); });
        // Takes w2 as the sub-test above left it, which is why only w1 is restored. The last
        // sub-test below reads w3 in the same way.
        subTestKeeping("complexToReal noImag", true, false, 1,
            [count](auto set, Vec& w1, Vec& w2, Vec&) { set.complexToReal(static_cast<const T*>(w2.data()), w1.data(), static_cast<T*>(nullptr), count); });
        fillComplex();
        timeAndCompare("realToComplex with imag",
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.realToComplex(static_cast<const T*>(w1.data()), static_cast<const T*>(w2.data()), w3.data(), count); });
        subTestKeeping("complexToReal with imag", true, true, 1,
            [count](auto set, Vec& w1, Vec& w2, Vec& w3) { set.complexToReal(static_cast<const T*>(w3.data()), w1.data(), w2.data(), count); });
    }

    void testPowerSpectrum()
    {
        const int pairs = n() / 2;
        fillRandom(-1, 1);
        // Cuts w2 to one element per pair, 2 for a length of 5. Otherwise elements that neither
        // form writes would be compared as equal and dilute the average error.
        input2.resize(static_cast<std::size_t>(std::max(pairs, 0)));
        cWork2 = input2;
        vecWork2 = input2;
        subTest("powerspectrum", { true }, 2, [pairs](auto set, Vec& w1, Vec& w2, Vec&) { set.powerSpectrum(static_cast<const T*>(w1.data()), w2.data(), pairs); });
        subTest("magnitude", { true }, 2, [pairs](auto set, Vec& w1, Vec& w2, Vec&) { set.magnitude(static_cast<const T*>(w1.data()), w2.data(), pairs); });
    }

    void testSquare()
    {
        fillRandom(-10, 10);
        unaryPair("square", [](auto set, const T* x, T* y, int count) { set.square(x, y, count); });
        fillRandom(0, 10);
        // Straight after fillRandom, cWork2 equals input2, so the roots are taken of the second
        // random vector. Its range starts at 0, which keeps them real.
        input1 = cWork2;
        unaryPair("squareRoot", [](auto set, const T* x, T* y, int count) { set.squareRoot(x, y, count); });
    }

    void testSinCos()
    {
        fillRandom(-8, 8);
        unaryPair("sin", [](auto set, const T* x, T* y, int count) { set.sin(x, y, count); });
        fillRandom(-8, 8);
        unaryPair("cos", [](auto set, const T* x, T* y, int count) { set.cos(x, y, count); });
        // Uses the cosine's data again: the pair before changed only work vectors, so input1 is
        // intact.
        unaryPair("cosh", [](auto set, const T* x, T* y, int count) { set.cosh(x, y, count); });
        // The arc cosine is defined only from -1 to 1, and acosh below only from 1 upwards, so
        // each needs its own range.
        fillRandom(-1, 1);
        unaryPair("acos", [](auto set, const T* x, T* y, int count) { set.acos(x, y, count); });
        fillRandom(1, 8);
        unaryPair("acosh", [](auto set, const T* x, T* y, int count) { set.acosh(x, y, count); });
    }

    void testExp()
    {
        fillRandom(-1, 1);
        unaryPair("exp", [](auto set, const T* x, T* y, int count) { set.exp(x, y, count); });
    }

    void testWindowHann()
    {
        const int count = n();
        fillRandom(-1, 1);
        subTest("windowHann", {}, 1, [count](auto set, Vec& w1, Vec&, Vec&) { set.windowHann(w1.data(), count); });
    }
};

// Calls the overload of set that takes a whole vector, once for each set and untimed. It adds no
// row to results.
template <typename Base, typename Acc, typename T, typename Vec> void VecOpsTester<Base, Acc, T, Vec>::testSetStdVector()
{
    Vec a(static_cast<std::size_t>(std::max(length, 0)));
    Vec b(a.size());
    Base::set(a, T(0.7));
    Acc::set(b, T(0.7));
}

template <typename Base, typename Acc, typename T, typename Vec> void VecOpsTester<Base, Acc, T, Vec>::testDeinterleave()
{
    const int count = n();
    fillRandom(-1, 1);
    std::mt19937 generator(seed);
    // Two values per element, all from 2 to 3 and so at least 1 away from the work vectors' -1 to
    // 1: an element that one form leaves unwritten stands out. The lambda can refer to this local
    // because subTest finishes before it goes out of scope.
    Vec source(2 * static_cast<std::size_t>(std::max(count, 0)));
    for (T& value : source)
        value = static_cast<T>(uniform(generator, 2, 3));
    subTest("deinterleave", { true }, 1, [count, &source](auto set, Vec& w1, Vec& w2, Vec&) {
        set.deinterleave(static_cast<const T*>(source.data()), w1.data(), w2.data(), count);
    });
}

template <typename Base, typename Acc, typename T, typename Vec> void VecOpsTester<Base, Acc, T, Vec>::testConvertType()
{
    const int count = n();
    const std::size_t size = static_cast<std::size_t>(std::max(count, 0));
    fillRandom(-1, 1);
    std::mt19937 generator(seed);
    std::vector<Other> source(size);
    for (Other& value : source)
        value = static_cast<Other>(uniform(generator, 2, 3));
    // The first direction is timed by hand, because subTest compares Vec members and this output
    // has the other element type.
    cOther.assign(size, Other(0));
    vecOther.assign(size, Other(0));
    const double timeC = runTimed([&] {
        cWork1 = input1;
        Base::convertType(static_cast<const T*>(cWork1.data()), cOther.data(), count);
    }, 0);
    vecWork1 = input1;
    const double timeVec = runTimed([&] {
        vecWork1 = input1;
        Acc::convertType(static_cast<const T*>(vecWork1.data()), vecOther.data(), count);
    }, 1);
    addResult("convertType to " + std::string(std::is_same_v<T, float> ? "double" : "float"), cOther, vecOther, timeC, timeVec);
    subTest("convertType to " + std::string(std::is_same_v<T, float> ? "float" : "double"), {}, 2,
        [count, &source](auto set, Vec&, Vec& w2, Vec&) { set.convertType(static_cast<const Other*>(source.data()), w2.data(), count); });
}

template <typename Base, typename Acc, typename T, typename Vec>
void VecOpsTester<Base, Acc, T, Vec>::testConvertFloatToShort()
{
    // For double the branch is discarded at compile time, so the sets need no double version of
    // these conversions.
    if constexpr (std::is_same_v<T, float>) {
        const int count = n();
        const std::size_t size = static_cast<std::size_t>(std::max(count, 0));
        fillRandom(-1, 1);
        cShort.resize(size);
        vecShort.resize(size);
        const double timeC = runTimed([&] {
            cWork1 = input1;
            Base::convertFloatToShort(cWork1.data(), cShort.data(), count);
        }, 0);
        vecWork1 = input1;
        const double timeVec = runTimed([&] {
            vecWork1 = input1;
            Acc::convertFloatToShort(vecWork1.data(), vecShort.data(), count);
        }, 1);
        addResult("floats to short conversion", cShort, vecShort, timeC, timeVec);
        // Each form converts the shorts it has just produced itself, so a difference in the first
        // row can carry into this one.
        const double timeC2 = runTimed([&] {
            cWork1 = input1;
            cWork2 = input2;
            Base::convertShortToFloat(cShort.data(), cWork2.data(), count);
        }, 0);
        vecWork1 = input1;
        vecWork2 = input2;
        const double timeVec2 = runTimed([&] {
            vecWork1 = input1;
            vecWork2 = input2;
            Acc::convertShortToFloat(vecShort.data(), vecWork2.data(), count);
        }, 1);
        addResult("short to float conversion", cWork2, vecWork2, timeC2, timeVec2);
    }
}

// Being a non-virtual member of a template, it is instantiated only where it is used, here by the
// double subclass.
template <typename Base, typename Acc, typename T, typename Vec> void VecOpsTester<Base, Acc, T, Vec>::testMeanStdDev()
{
    const int count = n();
    // input1 serves as the preset of the two result slots. A standard deviation is never negative,
    // so a slot still at -1 was not written. Later tests have to fill input1 again, as it now has
    // only two elements.
    input1.assign(2, T(-1.0));
    const double pairs[2][2] = { { 0.0, 1.0 }, { 1.0, 0.2 } };
    for (const auto& pair : pairs) {
        std::unique_ptr<RandomGenerator> generator = createRNG(seed, 2, pair[0], pair[1]);
        input2.resize(static_cast<std::size_t>(std::max(count, 0)));
        generator->fill(input2.data(), count);
        generator.reset();
        // The data is read straight from input2, which the operation takes as const; only the
        // result slots are reset in each repetition.
        const double timeC = runTimed([&] {
            cWork1 = input1;
            Base::meanStdDev(static_cast<const T*>(input2.data()), count, cWork1.data());
        }, 0);
        vecWork1 = input1;
        const double timeVec = runTimed([&] {
            vecWork1 = input1;
            Acc::meanStdDev(static_cast<const T*>(input2.data()), count, vecWork1.data());
        }, 1);
        // Both rows have the same name and are told apart by their order, that of pairs.
        addResult("mean std dev", cWork1, vecWork1, timeC, timeVec);
    }
}
