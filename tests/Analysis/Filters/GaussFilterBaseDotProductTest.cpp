/*
 * Checks a Gaussian row smoother against smoothDirectly, a plain reference convolution, and
 * against properties that need no reference, such as a unit kernel sum, symmetry and an impulse
 * that returns the kernel. Tests build a filter from a sigma and a requested length, then pass it
 * a row, a scratch vector and an output vector. The rows lie on both sides of the point where
 * smoothing gives way to copying: with nine taps, 8 samples are smoothed and 7 are copied.
 */
#include "Analysis/Filters/GaussFilterBaseDotProduct.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// Direct smoothing with mirrored edges (reflection about the first and last sample).
std::vector<float> smoothDirectly(const std::vector<float>& x, const std::vector<float>& w)
{
    const int n = static_cast<int>(x.size());
    const int k = static_cast<int>(w.size());
    const int h = k / 2;
    std::vector<float> out(x.size());
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = 0; j < k; ++j) {
            int idx = i - h + j;
            // One fold at each end is enough while h is at most n - 1. With n = 8 and h = 4, index
            // -4 becomes 4 and index 11 becomes 14 - 11 = 3, so the end samples themselves are not
            // repeated.
            if (idx < 0)
                idx = -idx;
            if (idx >= n)
                idx = 2 * (n - 1) - idx;
            sum += w[j] * x[idx];
        }
        out[i] = static_cast<float>(sum);
    }
    return out;
}

} // namespace

TEST(GaussFilterBaseDotProduct, KernelLengthFollowsSigmaAndRequestedLength)
{
    struct Case {
        double sigma;
        int length;
        int expected;
    };
    // With length 0 the expected sizes fit 2 * ceil(3 * sigma) + 1, giving 13 for 2.0 and 5 for
    // 0.5. An even request such as 8 grows to 9, so that there is a centre tap.
    const Case cases[] = { { 2.0, 0, 13 }, { 2.0, 8, 9 }, { 2.0, 9, 9 }, { 0.5, 0, 5 } };
    for (const Case& c : cases) {
        GaussFilterBaseDotProduct filter(c.sigma, c.length);
        EXPECT_EQ(filter.kernelLength(), c.expected) << c.sigma << " " << c.length;
        ASSERT_EQ(static_cast<int>(filter.floatKernel().size()), c.expected);
        const double sum = std::accumulate(filter.doubleKernel().begin(), filter.doubleKernel().end(), 0.0);
        EXPECT_NEAR(sum, 1.0, 1e-12);
        // Symmetric about the centre, largest in the middle.
        const auto& w = filter.doubleKernel();
        for (int i = 0; i < c.expected / 2; ++i) {
            EXPECT_DOUBLE_EQ(w[i], w[c.expected - 1 - i]);
            EXPECT_LT(w[i], w[c.expected / 2]);
        }
    }
}

TEST(GaussFilterBaseDotProduct, SameSettingsKeepTheKernelStorage)
{
    GaussFilterBaseDotProduct filter(2.0, 0);
    // The address is compared only while sigma is unchanged, because a 19-tap kernel may need new
    // storage and leave this pointer dangling.
    const float* before = filter.floatKernel().data();
    filter.init(2.0, 0);
    EXPECT_EQ(filter.floatKernel().data(), before);
    filter.init(3.0, 0);
    EXPECT_EQ(filter.kernelLength(), 19);
}

TEST(GaussFilterBaseDotProduct, ZeroSigmaCopies)
{
    GaussFilterBaseDotProduct filter(2.0, 0);
    filter.init(0.0, 5);
    EXPECT_TRUE(filter.floatKernel().empty());
    const std::vector<float> x = { 1, 5, 2, 8, 3, 9 };
    std::vector<float> scratch, out;
    EXPECT_TRUE(filter.applyGaussianSmoothing(x.data(), 6, scratch, out));
    EXPECT_EQ(out, x);
}

TEST(GaussFilterBaseDotProduct, ConstantRowStaysConstantAlsoAtTheEdges)
{
    GaussFilterBaseDotProduct filter(1.0, 5);
    const std::vector<float> x(10, 3.5f);
    std::vector<float> scratch, out;
    filter.applyGaussianSmoothing(x.data(), 10, scratch, out);
    ASSERT_EQ(out.size(), 10u);
    for (float v : out)
        EXPECT_NEAR(v, 3.5f, 1e-5f);
}

TEST(GaussFilterBaseDotProduct, SpikeBecomesTheKernel)
{
    GaussFilterBaseDotProduct filter(2.0, 0);
    std::vector<float> x(64, 0.0f);
    x[30] = 1.0f;
    std::vector<float> scratch, out;
    filter.applyGaussianSmoothing(x.data(), 64, scratch, out);
    const auto& w = filter.floatKernel();
    const int h = filter.kernelLength() / 2;
    for (int i = 0; i < 64; ++i) {
        // The 13 taps cover samples 24 to 36, with j = 6 at the spike. Reading the kernel forwards
        // is right only because it is symmetric.
        const int j = i - 30 + h;
        const float expected = (j >= 0 && j < filter.kernelLength()) ? w[j] : 0.0f;
        EXPECT_NEAR(out[i], expected, 1e-7f) << i;
    }
}

TEST(GaussFilterBaseDotProduct, EdgesAreMirroredAboutTheEndSamples)
{
    // Rows from the shortest that can be smoothed (n = K - 1) to long ones.
    GaussFilterBaseDotProduct filter(1.5, 9);
    for (int n : { 8, 9, 12, 40 }) {
        std::vector<float> x(n);
        for (int i = 0; i < n; ++i)
            x[i] = static_cast<float>((i * 7) % 5) + 0.25f * i;
        std::vector<float> scratch, out;
        filter.applyGaussianSmoothing(x.data(), n, scratch, out);
        const std::vector<float> expected = smoothDirectly(x, filter.floatKernel());
        ASSERT_EQ(out.size(), x.size());
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(out[i], expected[i], 1e-5f) << "n " << n << " i " << i;
    }
}

TEST(GaussFilterBaseDotProduct, RowsShorterThanTheEdgeCopiesAreCopied)
{
    // Exactly sized heap rows, so that AddressSanitizer catches any read past them.
    GaussFilterBaseDotProduct filter(2.0, 9);
    for (int n : { 0, 1, 3, 4, 5, 6, 7 }) {
        std::vector<float> x(n);
        for (int i = 0; i < n; ++i)
            x[i] = static_cast<float>(i + 1);
        // The stale value shows that the output is replaced, even by an empty row when n is 0.
        std::vector<float> scratch, out = { 42.0f };
        EXPECT_TRUE(filter.applyGaussianSmoothing(x.data(), n, scratch, out));
        EXPECT_EQ(out, x) << n;
    }
}
