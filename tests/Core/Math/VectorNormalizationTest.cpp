/*
 * Scales short vectors by range, peak, maximum or length and checks the results, mostly once for
 * float and once for double. Inputs are written as double literals, converted to the element type
 * by v, and widened again by wide so that near can compare both types alike. Constant and all-zero
 * vectors are covered because their range, peak or length is 0 and cannot serve as a divisor. The
 * last tests cover overloads with extra outputs, whose meaning depends on the element type.
 */
#include "Core/Math/VectorNormalization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

// The fixture holds no state; it only lets the typed suite instantiate each test body for every
// type in Types.
template <typename T> class VectorNormalization : public ::testing::Test {
};
using Types = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VectorNormalization, Types);

template <typename T> std::vector<T> v(std::initializer_list<double> values)
{
    std::vector<T> out;
    for (double value : values)
        out.push_back(static_cast<T>(value));
    return out;
}

// Compares element by element in double; the tolerance of 1e-6 absorbs float rounding of values
// such as 0.6.
template <typename T> auto near(std::initializer_list<double> values)
{
    return Pointwise(DoubleNear(1e-6), v<double>(values));
}

template <typename T> std::vector<double> wide(const std::vector<T>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

TYPED_TEST(VectorNormalization, MinMaxMapsToTheUnitRange)
{
    using T = TypeParam;
    auto values = v<T>({ 2, 4, 6 });
    normalizeMinMax(values.data(), 3);
    EXPECT_THAT(wide(values), near<T>({ 0, 0.5, 1 }));
    // Equal values have a range of 0 and map to the lower end.
    auto constant = v<T>({ 5, 5, 5 });
    normalizeMinMax(constant.data(), 3);
    EXPECT_THAT(wide(constant), near<T>({ 0, 0, 0 }));

    const auto source = v<T>({ -1, 3, 1 });
    std::vector<T> destination(3, T(9));
    normalizeMinMaxInto(source.data(), destination.data(), 3);
    EXPECT_THAT(wide(destination), near<T>({ 0, 1, 0.5 }));
    EXPECT_THAT(wide(source), near<T>({ -1, 3, 1 }));
}

TYPED_TEST(VectorNormalization, SymmetricMapsToPlusMinusOne)
{
    using T = TypeParam;
    const auto source = v<T>({ 2, 4, 6 });
    std::vector<T> destination(3);
    normalizeSymmetricInto(source.data(), destination.data(), 3);
    EXPECT_THAT(wide(destination), near<T>({ -1, 0, 1 }));
    // Source and destination may be the same array. Equal values again go to the lower end, which
    // is -1 here.
    auto constant = v<T>({ 5, 5 });
    normalizeSymmetricInto(constant.data(), constant.data(), 2);
    EXPECT_THAT(wide(constant), near<T>({ -1, -1 }));
}

TYPED_TEST(VectorNormalization, PeakScalesTheLargestMagnitude)
{
    using T = TypeParam;
    auto values = v<T>({ -2, 1 });
    // The return value is the factor applied: the largest magnitude is 2, so a target of 0.5 gives
    // 0.5 / 2 = 0.25, and -2 becomes -0.5.
    EXPECT_EQ(normalizePeak(values.data(), 2, T(0.5)), T(0.25));
    EXPECT_THAT(wide(values), near<T>({ -0.5, 0.25 }));
    auto zeros = v<T>({ 0, 0 });
    normalizePeak(zeros.data(), 2, T(1));
    EXPECT_THAT(wide(zeros), near<T>({ 0, 0 }));
    // With no elements there is no peak, and the factor returned is 0.
    EXPECT_EQ(normalizePeak(values.data(), 0, T(1)), T(0));
}

TYPED_TEST(VectorNormalization, SubtractMaximumOnlyAboveTheFloor)
{
    using T = TypeParam;
    auto quiet = v<T>({ -160, -155 });
    subtractMaximumAbove(quiet.data(), 2, T(-150));
    EXPECT_THAT(wide(quiet), near<T>({ -160, -155 }));
    auto loud = v<T>({ -20, -10 });
    subtractMaximumAbove(loud.data(), 2, T(-150));
    EXPECT_THAT(wide(loud), near<T>({ -10, 0 }));
    // The maximum equals the floor but is not above it, so nothing is subtracted.
    auto atFloor = v<T>({ -150, -160 });
    subtractMaximumAbove(atFloor.data(), 2, T(-150));
    EXPECT_THAT(wide(atFloor), near<T>({ -150, -160 }));
}

TYPED_TEST(VectorNormalization, LengthBecomesOne)
{
    using T = TypeParam;
    // The length is sqrt(9 + 16) = 5, which gives 3 / 5 and 4 / 5.
    auto values = v<T>({ 3, 4 });
    normalizeLength(values.data(), 2);
    EXPECT_THAT(wide(values), near<T>({ 0.6, 0.8 }));
    auto zeros = v<T>({ 0, 0 });
    normalizeLength(zeros.data(), 2);
    EXPECT_THAT(wide(zeros), near<T>({ 0, 0 }));
}

// A count below 1 must not touch the (here absent) elements.
TYPED_TEST(VectorNormalization, EmptyCountsTouchNothing)
{
    using T = TypeParam;
    T* none = nullptr;
    // A negative count must act like 0 and not turn into a huge unsigned size.
    for (int32_t n : { 0, -5 }) {
        normalizeMinMax(none, n);
        normalizeMinMaxInto(none, none, n);
        normalizeSymmetricInto(none, none, n);
        normalizeLength(none, n);
        subtractMaximumAbove(none, n, T(0));
        EXPECT_EQ(normalizePeak(none, n, T(1)), T(0));
    }
}

TEST(VectorNormalizationOutputs, IndicesOfTheFirstExtremes)
{
    // The maximum 3 stands at indices 0 and 2, and the first one is reported. With minimum 0 and
    // range 3, the value 1 becomes 1 / 3.
    std::vector<float> values { 3, 1, 3, 0 };
    int32_t maxIndex = -1;
    int32_t minIndex = -1;
    normalizeMinMaxWithIndices(values.data(), 4, maxIndex, minIndex);
    EXPECT_EQ(maxIndex, 0);
    EXPECT_EQ(minIndex, 3);
    EXPECT_THAT(values, ElementsAre(FloatEq(1), FloatEq(1.0f / 3), FloatEq(1), FloatEq(0)));
}

TEST(VectorNormalizationOutputs, MinAndRangeOrMax)
{
    const std::vector<float> floats { 4, -2, 1 };
    std::vector<float> out(3);
    float min = 99;
    float range = 99;
    // The float overload reports minimum and range, here 4 - (-2) = 6.
    normalizeMinMaxInto(floats.data(), out.data(), 3, min, range);
    EXPECT_EQ(min, -2);
    EXPECT_EQ(range, 6);

    min = 99;
    // With a count of 0 the range becomes NaN while min keeps its old value, so callers can only
    // detect the empty case by the range.
    normalizeMinMaxInto(floats.data(), out.data(), 0, min, range);
    EXPECT_TRUE(std::isnan(range));
    EXPECT_EQ(min, 99);

    const std::vector<double> doubles { 4, -2, 1 };
    std::vector<double> outDoubles(3);
    double minD = 0;
    double maxD = 0;
    // The same argument list with doubles reports minimum and maximum, so the last output is 4 and
    // not 6. Changing the element type at a call changes what that argument means.
    normalizeMinMaxInto(doubles.data(), outDoubles.data(), 3, minD, maxD);
    EXPECT_EQ(minD, -2);
    EXPECT_EQ(maxD, 4);
    EXPECT_THAT(outDoubles, Pointwise(DoubleNear(1e-12), std::vector<double> { 1, 0, 0.5 }));
}

} // namespace
