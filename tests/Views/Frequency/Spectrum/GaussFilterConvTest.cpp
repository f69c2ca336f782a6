/*
 * Checks the smoothing kernel and how an input meets it: passed through when too short, smoothed
 * otherwise, and mirrored at its ends. Each test generates its kernel before it reads or applies
 * it.
 */
#include "Views/Frequency/Spectrum/GaussFilterConv.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(GaussFilterConv, KernelIsSymmetricAndSumsToOne)
{
    GaussFilterConv<float> g;
    g.generateGaussianKernel(1.0, 7);
    const std::vector<float>& k = g.kernel();
    ASSERT_EQ(k.size(), 7u);
    EXPECT_NEAR(std::accumulate(k.begin(), k.end(), 0.0f), 1.0f, 1e-6f);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(k[i], k[6 - i]);
    EXPECT_GT(k[3], k[2]);
}

TEST(GaussFilterConv, ShortInputsAreCopied)
{
    GaussFilterConv<float> g;
    g.generateGaussianKernel(1.0, 7);
    std::vector<float> out;
    const float three[] = { 1, 5, 2 };
    g.filter(three, 3, out);
    EXPECT_EQ(out, std::vector<float>({ 1, 5, 2 }));
    // Five samples are also fewer than the seven taps, yet they are smoothed: mirroring takes
    // three values beyond the edge sample, which four samples can supply and three cannot.
    const float five[] = { 0, 0, 10, 0, 0 };
    g.filter(five, 5, out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_LT(out[2], 10.0f);
    EXPECT_GT(out[1], 0.0f);
}

TEST(GaussFilterConv, EdgesAreMirroredWithoutTheEdgeValue)
{
    GaussFilterConv<float> g;
    g.generateGaussianKernel(0.5, 3);
    const std::vector<float> k = g.kernel();
    const float in[] = { 1, 2, 3, 4 };
    std::vector<float> out;
    g.filter(in, 4, out);
    // Padded as 2 | 1 2 3 4 | 3.
    EXPECT_FLOAT_EQ(out[0], 2 * k[0] + 1 * k[1] + 2 * k[2]);
    EXPECT_FLOAT_EQ(out[3], 3 * k[0] + 4 * k[1] + 3 * k[2]);
}
