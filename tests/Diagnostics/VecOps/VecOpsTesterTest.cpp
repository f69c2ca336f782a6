/*
 * Runs the float and double vector-operation testers on short inputs and checks the rows they
 * report: count, names, order, errors and timings. Whole runs go through runAll, which hands back
 * the result rows of one run. Other tests call a single test method on FloatTester or DoubleTester
 * and then look at its work buffers, or call runTests with a callback to watch progress and
 * cancelling. The input data follow from length and seed, so the tests fix both.
 */
#include "Diagnostics/VecOps/VecOpsTesterDouble.h"
#include "Diagnostics/VecOps/VecOpsTesterFloat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Gives the tests the single test methods.
class FloatTester : public VecOpsTesterFloat {
public:
    // In a whole run, length and seed arrive as arguments of runTests. A test method called on its
    // own skips that step, so the constructor has to set these fields before the first call.
    FloatTester(int n)
    {
        length = n;
        seed = 42;
        repetitions = 2;
        testCount = 1;
    }
    using VecOpsTesterFloat::testMinMax;
    using VecOpsTesterFloat::testMove;
    using VecOpsTesterFloat::testRealToComplex;
    using VecOpsTesterFloat::testPowerSpectrum;
};

class DoubleTester : public VecOpsTesterDouble {
public:
    DoubleTester(int n)
    {
        length = n;
        seed = 43;
        repetitions = 2;
        testCount = 1;
    }
    using VecOpsTesterDouble::testMinMax;
};

// Tester is one of the two tester classes. The null callback leaves the run without progress
// reports and without a way to cancel it. The rows are returned by value because the tester ends
// with this function.
template <typename Tester> std::vector<VecOpsTestResult> runAll(int length, uint32_t seed)
{
    Tester tester;
    tester.repetitionCount = 3;
    tester.runTests(length, seed, nullptr);
    return tester.results;
}

std::vector<std::string> namesOf(const std::vector<VecOpsTestResult>& results)
{
    std::vector<std::string> names;
    for (const auto& r : results)
        names.push_back(r.name);
    return names;
}

// Rows whose two forms run the same loop, or whose results are elements of the data.
const std::set<std::string> kExactRows = { "move forward", "move backward", "reverse in-place", "reverse out-of-place",
    "set", "zero", "copy", "add constant inline", "add vectors", "add constant non-inline", "add product of vectors",
    "subtract inline", "subtract non-inline", "floor constant inline", "multiply constant inline",
    "multiply vectors non-inline", "multiply vectors inline", "multiply constant non-inline", "abs inline",
    "divide constant inline", "divide vectors non-inline", "maxEvery", "realToComplex noImag", "complexToReal noImag",
    "realToComplex with imag", "complexToReal with imag", "powerspectrum", "magnitude", "square inline",
    "square non-inline", "squareRoot inline", "squareRoot non-inline", "cosh inline", "cosh non-inline", "acos inline",
    "acos non-inline", "acosh inline", "acosh non-inline", "windowHann", "deinterleave", "convertType to double",
    "convertType to float", "floats to short conversion", "short to float conversion", "mean std dev" };

// Searching backwards from position 0 can match only at the start of the name. So "max-rand" is
// found through "max-", while "maxEvery" is not and needs its own entry in kExactRows.
bool isExtremeRow(const std::string& name)
{
    for (const char* prefix : { "max-", "min-", "minMax-", "maxAbs-", "maxIndex-", "minIndex-", "minMaxIndex-" })
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

} // namespace

TEST(VecOpsTester, RowCountsAndOrderPerType)
{
    // Length 20 yields two rows more than length 19 in both testers: 76 against 74 for float, 73
    // against 71 for double.
    const auto floats = runAll<VecOpsTesterFloat>(20, 42);
    ASSERT_EQ(floats.size(), 76u);
    EXPECT_EQ(runAll<VecOpsTesterFloat>(19, 42).size(), 74u);
    const auto doubles = runAll<VecOpsTesterDouble>(20, 43);
    ASSERT_EQ(doubles.size(), 73u);
    EXPECT_EQ(runAll<VecOpsTesterDouble>(19, 43).size(), 71u);

    const auto names = namesOf(floats);
    EXPECT_EQ(names[0], "move forward");
    // Rows 19 to 39 are the 21 rows of testMinMax, the same number that a test below gets by
    // calling that method alone.
    EXPECT_EQ(names[19], "max-rand");
    EXPECT_EQ(names[39], "minMaxIndex-linReverse");
    EXPECT_EQ(names.back(), "short to float conversion");
    EXPECT_EQ(namesOf(doubles).back(), "mean std dev");
    // The double run ends with two rows of the same name, at 71 and 72. The loop below stops
    // before them and compares rows 0 to 70.
    EXPECT_EQ(namesOf(doubles)[71], "mean std dev");
    // The common rows are the same in both testers.
    for (std::size_t i = 0; i < 71; ++i)
        EXPECT_EQ(doubles[i].name, floats[i].name) << i;
}

TEST(VecOpsTester, ExactRowsHaveNoError)
{
    for (const auto& results : { runAll<VecOpsTesterFloat>(77, 42), runAll<VecOpsTesterDouble>(77, 43) }) {
        for (const VecOpsTestResult& r : results) {
            // Rows in neither group, such as "sum" or "slope", are passed over here and get a
            // tolerance in the next test. The set matches whole names, so a row that is renamed in
            // the tester must be renamed in kExactRows too, or it is no longer compared.
            if (kExactRows.count(r.name) || isExtremeRow(r.name)) {
                EXPECT_EQ(r.maxErr, 0.0) << r.name;
                EXPECT_EQ(r.avgErr, 0.0) << r.name;
            }
        }
    }
}

TEST(VecOpsTester, AcceleratedFunctionsStayClose)
{
    // The space that ends each prefix matters: "cosh inline" does not begin with "cos ", so the
    // exact rows stay out of this group.
    const auto isFunction = [](const std::string& name) {
        for (const char* prefix : { "ln ", "sin ", "cos ", "exp " })
            if (name.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    for (const VecOpsTestResult& r : runAll<VecOpsTesterFloat>(128, 44)) {
        if (r.name == "sum" || r.name == "dotProduct" || isFunction(r.name)) {
            EXPECT_LT(r.maxErr, 1e-5) << r.name;
        } else if (r.name == "slope") {
            // The slope is allowed ten times the error of the other float rows.
            EXPECT_LT(r.maxErr, 1e-4) << r.name;
        }
    }
    // The double run holds the same rows to 1e-12 and sets no bound for the slope.
    for (const VecOpsTestResult& r : runAll<VecOpsTesterDouble>(128, 45)) {
        if (r.name == "sum" || r.name == "dotProduct" || isFunction(r.name)) {
            EXPECT_LT(r.maxErr, 1e-12) << r.name;
        }
    }
}

TEST(VecOpsTester, SameSeedGivesIdenticalResults)
{
    const auto a = runAll<VecOpsTesterFloat>(77, 46);
    const auto b = runAll<VecOpsTesterFloat>(77, 46);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The errors depend on the data alone and must repeat exactly. The timings differ from run
        // to run and are left out.
        EXPECT_EQ(a[i].maxErr, b[i].maxErr) << a[i].name;
        EXPECT_EQ(a[i].avgErr, b[i].avgErr) << a[i].name;
    }
    FloatTester t(30);
    t.fillRandom(-1, 1);
    // This is a copy, so the second fill cannot change it. Equal data show that fillRandom starts
    // again from the seed at each call instead of continuing its sequence.
    const std::vector<float> first = t.input3;
    t.fillRandom(-1, 1);
    EXPECT_EQ(t.input3, first);
    // The range is half open: -1 may occur, 1 may not.
    EXPECT_GE(*std::min_element(first.begin(), first.end()), -1.0f);
    EXPECT_LT(*std::max_element(first.begin(), first.end()), 1.0f);
}

TEST(VecOpsTester, MoveShiftsTheRampBothWays)
{
    // With 30 elements, positions 0 to 19 end up holding 10 to 29, and positions 20 to 29 keep
    // their own 20 to 29.
    FloatTester t(30);
    t.fillRamp(true);
    t.testMove();
    // The last sub-test moved backward: w1[i] = i + 10 below N - 10, the last 10 unchanged.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(t.cWork1[static_cast<std::size_t>(i)], static_cast<float>(i < 20 ? i + 10 : i)) << i;
    EXPECT_EQ(t.results[0].name, "move forward");
}

TEST(VecOpsTester, ExtremesOfTheRampsAreFoundWithTheirFirstIndex)
{
    FloatTester f(128);
    f.testMinMax();
    DoubleTester d(128);
    d.testMinMax();
    // The last sub-test is minMaxIndex on the descending ramp.
    EXPECT_EQ(f.vecWork2, (std::vector<float> { 0, 127, 127, 0 }));
    // The four numbers are minimum, maximum, index of the minimum and index of the maximum. The
    // descending ramp of 128 starts with 127 at index 0 and ends with 0 at index 127, which gives
    // 0, 127, 127, 0.
    EXPECT_EQ(f.cWork2, (std::vector<float> { 0, 127, 127, 0 }));
    EXPECT_EQ(d.vecWork2, (std::vector<double> { 0, 127, 127, 0 }));
    ASSERT_EQ(f.results.size(), 21u);
    EXPECT_EQ(f.results.back().name, "minMaxIndex-linReverse");
}

TEST(VecOpsTester, ComplexRoundTripsRestoreTheInputs)
{
    // After converting to complex and back, the two buffers must hold i + 0.1 and i + 0.2 again.
    // The four rows are the two directions, with and without an imaginary part.
    FloatTester t(6);
    t.testRealToComplex();
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(t.vecWork1[static_cast<std::size_t>(i)], i + 0.1f);
        EXPECT_FLOAT_EQ(t.vecWork2[static_cast<std::size_t>(i)], i + 0.2f);
    }
    ASSERT_EQ(t.results.size(), 4u);
    for (const auto& r : t.results)
        EXPECT_EQ(r.maxErr, 0.0) << r.name;

    // An odd length is halved downwards: 77 / 2 gives 38 output values.
    FloatTester p(77);
    p.testPowerSpectrum();
    EXPECT_EQ(p.cWork2.size(), 38u);
}

TEST(VecOpsTester, CancelOnFirstReportFinishesOnlyTheRunningMethod)
{
    // The callback refuses at its first call, yet the running method still lists both of its rows.
    // The first row has its plain timing but no vector timing, the second has neither, and no
    // further method adds a row.
    VecOpsTesterFloat tester;
    tester.repetitionCount = 1000;
    int calls = 0;
    tester.runTests(64, 42, [&](double) {
        ++calls;
        return false;
    });
    ASSERT_EQ(tester.results.size(), 2u);
    EXPECT_EQ(tester.results[0].name, "move forward");
    EXPECT_GT(tester.results[0].timeC, 0.0);
    EXPECT_EQ(tester.results[0].timeVec, 0.0);
    EXPECT_EQ(tester.results[1].timeC, 0.0);
    EXPECT_EQ(tester.results[1].timeVec, 0.0);
    EXPECT_EQ(calls, 2);
    // The callback refers to the local variable calls, so the tester must not hold on to it after
    // the run.
    EXPECT_FALSE(tester.progress);
}

TEST(VecOpsTester, ProgressCoversTheWholeRangeInOrder)
{
    VecOpsTesterDouble tester;
    tester.repetitionCount = 4;
    std::vector<double> fractions;
    tester.runTests(32, 43, [&](double f) {
        fractions.push_back(f);
        return true;
    });
    ASSERT_FALSE(fractions.empty());
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    // testCount is not the number of rows: it is 23 here, while a double run of length 20 reports
    // 73 rows.
    EXPECT_EQ(tester.testCount, 23u);
    for (double f : fractions) {
        EXPECT_GT(f, 0.0);
        EXPECT_LE(f, 1.0);
    }
}
