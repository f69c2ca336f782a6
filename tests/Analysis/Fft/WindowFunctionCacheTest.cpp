/*
 * Compares generated analysis windows with formulas written out here, and checks the cache that
 * keeps them. The formula windows are tested sample by sample; type 8 has no formula here and is
 * judged by its peak, symmetry and sidelobes. The cache holds one primary type in one table and a
 * single other type in a second table. Inside a table, lengths compete for slots and the least
 * recently used one gives way.
 */
#include "Analysis/Fft/WindowFunctionCache.h"
#include "Analysis/Fft/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

// Uses a new workspace for each call, so a result cannot depend on an earlier type or length.
std::vector<float> window(int type, int length)
{
    WindowWorkspace workspace;
    std::vector<float> buffer(static_cast<std::size_t>(length));
    WindowFunctions::generateWindowFunction(workspace, type, buffer);
    return buffer;
}

// Evaluates the symmetric form, in which sample 0 and sample length - 1 are the two ends. It
// divides by length - 1, so length must be at least 2.
double reference(int type, int n, int length)
{
    const double x = 2.0 * std::numbers::pi * n / (length - 1);
    const double c = (length - 1) / 2.0;
    const auto cosineSum = [x](double a0, double a1, double a2, double a3) {
        return a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x);
    };
    switch (type) {
    case 1: return 0.54 - 0.46 * std::cos(x);
    case 2: return 0.5 * (1 - std::cos(x));
    case 3: return cosineSum(0.42, 0.5, 0.08, 0);
    case 4: return cosineSum(0.355768, 0.487396, 0.144232, 0.012604);
    case 5: return 1 - std::fabs(n - c) / c;
    case 6: return cosineSum(0.3635819, 0.4891775, 0.1365995, 0.0106411);
    case 7: return cosineSum(0.35875, 0.48829, 0.14128, 0.01168);
    case 9:
        return 0.21557894 - 0.41663158 * std::cos(x) + 0.27726316 * std::cos(2 * x)
            - 0.083578944 * std::cos(3 * x) + 0.006947368 * std::cos(4 * x);
    case 10: return 0.5 * (1 - std::cos(x)) * std::exp(-2 * std::fabs(n - c) / c);
    // A Gaussian with a standard deviation of 0.1 of the half-length, hence 0.01 as the variance.
    case 11: return std::exp(-(n - c) * (n - c) / (2 * 0.01 * c * c));
    // Type 0 and numbers without a window of their own, such as 12 and -1, are expected to be all
    // ones.
    default: return 1.0;
    }
}

} // namespace

TEST(WindowFunctions, FormulaWindowsMatchTheirDefinitionAndAreSymmetric)
{
    // Type 8 is left out because the reference would treat it as all ones; it has its own test
    // below.
    for (int type : { 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, -1 }) {
        for (int length : { 2, 3, 4, 17, 64, 1001 }) {
            SCOPED_TRACE(testing::Message() << "type " << type << " length " << length);
            const auto w = window(type, length);
            for (int n = 0; n < length; ++n) {
                EXPECT_NEAR(w[n], reference(type, n, length), 2e-6);
                EXPECT_NEAR(w[n], w[length - 1 - n], 2e-6);
            }
        }
    }
}

TEST(WindowFunctions, DolphChebyshevPeaksAtOneWithLowSidelobes)
{
    for (int length : { 7, 64, 100, 1024 }) {
        SCOPED_TRACE(length);
        const auto w = window(8, length);
        // Compared exactly: the largest sample must be 1 and not merely close to it.
        EXPECT_EQ(*std::max_element(w.begin(), w.end()), 1.0f);
        for (int n = 0; n < length; ++n)
            EXPECT_NEAR(w[n], w[length - 1 - n], 1e-6);
    }
    // Its sidelobes lie about 105 dB below the main lobe (whose edge is at 0.39 rad for 64 samples).
    const int length = 64;
    const auto w = window(8, length);
    // Magnitude in dB of the window's Fourier transform at omega radians per sample. The tiny
    // addend keeps the logarithm finite where the sum is zero.
    const auto response = [&](double omega) {
        std::complex<double> sum;
        for (int n = 0; n < length; ++n)
            sum += double(w[n]) * std::polar(1.0, -omega * n);
        return 20 * std::log10(std::abs(sum) + 1e-300);
    };
    const double mainLobe = response(0.0);
    double worstSidelobe = -400.0;
    // Starts at 0.45, beyond the main lobe's edge, so that the falling flank is not taken for a
    // sidelobe.
    for (double omega = 0.45; omega < std::numbers::pi; omega += 0.001)
        worstSidelobe = std::max(worstSidelobe, response(omega) - mainLobe);
    EXPECT_LT(worstSidelobe, -100.0);
}

TEST(WindowFunctions, OneSampleAndEmptyBuffers)
{
    // A single sample would make length - 1 zero in the formulas, so every type must yield 1
    // there.
    for (int type = 0; type < 12; ++type) {
        EXPECT_EQ(window(type, 1), std::vector<float> { 1.0f }) << type;
        EXPECT_TRUE(window(type, 0).empty());
    }
    // Sample 4 is the centre of 9, where the cosine factor and the exponential are both 1.
    EXPECT_NEAR(window(10, 9)[4], 1.0f, 1e-6);
}

TEST(WindowFunctionCache, ServesTheGeneratedWindow)
{
    WindowFunctionCache cache(Options::WindowFunction::DolphChebyshev, 2, 2);
    // Type 8 is the primary one. Type 4 displaces 3 from the secondary table, so the last request
    // for 3 has to be generated again and still be right.
    for (int type : { 8, 3, 8, 4, 3 }) {
        std::vector<float> buffer(257, -1.0f);
        cache.getWindow(type, buffer);
        EXPECT_EQ(buffer, window(type, 257)) << type;
    }
    std::vector<float> buffer(257);
    WindowFunctionCache::instance().getWindow(2, buffer);
    EXPECT_EQ(buffer, window(2, 257));
}

TEST(WindowFunctionCache, LeastRecentlyUsedLengthIsReplaced)
{
    WindowFunctionCache::Table table(3);
    bool found = true;
    for (int length : { 10, 20, 30 }) {
        // On a miss, lookup hands back a slot for the caller to fill. Each slot gets its length as
        // content, so later checks can tell which one was returned.
        WindowFunctionCache::lookup(table, length, found).assign(1, float(length));
        EXPECT_FALSE(found);
    }
    EXPECT_EQ(WindowFunctionCache::lookup(table, 10, found)[0], 10.0f); // 10 is now most recent
    EXPECT_TRUE(found);
    std::vector<float>& slot = WindowFunctionCache::lookup(table, 40, found);
    EXPECT_FALSE(found);
    // The replaced slot still holds its old content, so a caller must refill it whenever found is
    // false.
    EXPECT_EQ(slot[0], 20.0f); // the slot of 20, the least recently used
    WindowFunctionCache::lookup(table, 20, found);
    EXPECT_FALSE(found);
    // Pairs of length and slot index, least recent first. After the hit on 10 the order is 20, 30,
    // 10; then 40 takes slot 1 from 20, and 20 takes slot 2 from 30.
    const std::vector<std::pair<int, int>> order = { { 10, 0 }, { 40, 1 }, { 20, 2 } };
    EXPECT_EQ(table.order, order);
}

TEST(WindowFunctionCache, ASecondOtherTypeEmptiesTheSecondaryTable)
{
    WindowFunctionCache cache(Options::WindowFunction::DolphChebyshev, 20, 50);
    std::vector<float> buffer(64);
    std::vector<float> other(32);
    cache.getWindow(3, buffer);
    cache.getWindow(3, other);
    cache.getWindow(3, other);
    // Two lengths give two entries; the repeated request for 32 samples is a hit and adds none.
    EXPECT_EQ(cache.secondaryTable().order.size(), 2u);
    cache.getWindow(4, buffer);
    EXPECT_EQ(cache.secondaryType(), 4);
    // Only the new type's window remains, since a table holds lengths of one type.
    EXPECT_EQ(cache.secondaryTable().order.size(), 1u);
    cache.getWindow(8, buffer);
    cache.getWindow(8, other);
    EXPECT_EQ(cache.primaryTable().order.size(), 2u);
    // Requests for the primary type leave the secondary table as it was.
    EXPECT_EQ(cache.secondaryTable().order.size(), 1u);
}
