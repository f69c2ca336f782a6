/*
 * Expands lists of complex roots into coefficients and checks them against hand-made products and
 * by evaluating the result at its own roots. Coefficients run from the highest power down and
 * start with 1, so n roots give n + 1 values and no roots give the constant 1.
 */
#include "Core/Math/Polynomial.h"

#include <gtest/gtest.h>

namespace {

using C = std::complex<double>;
using Coefficients = std::vector<C>;

TEST(PolynomialTest, CoefficientsFromRoots)
{
    struct Case {
        std::vector<C> roots;
        Coefficients expected;
    };
    const Case cases[] = {
        { {}, { 1.0 } },
        { { 1.0, 2.0 }, { 1.0, -3.0, 2.0 } },
        { { C(0, 1), C(0, -1) }, { 1.0, 0.0, 1.0 } }, // z² + 1
        { { 1.0, 1.0, 1.0 }, { 1.0, -3.0, 3.0, -1.0 } }, // (z - 1)³
        { { C(1, 1) }, { 1.0, C(-1, -1) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roots.size());
        Coefficients out { 9.0, 9.0, 9.0, 9.0, 9.0, 9.0 }; // replaced, whatever it held
        polynomialFromRoots(c.roots, out);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].real(), c.expected[i].real(), 1e-12) << i;
            EXPECT_NEAR(out[i].imag(), c.expected[i].imag(), 1e-12) << i;
        }
    }
}

TEST(PolynomialTest, ConjugatePairsGiveARealPolynomialThatVanishesAtTheRoots)
{
    const std::vector<C> roots { C(0.9, 0.3), C(0.9, -0.3), C(-0.5, 0.7), C(-0.5, -0.7), 0.25 };
    Coefficients c;
    polynomialFromRoots(roots, c);
    for (const C& k : c)
        EXPECT_NEAR(k.imag(), 0.0, 1e-14);
    for (const C& r : roots) {
        C value = 0.0;
        // Horner's scheme relies on the highest power coming first: 1, -3, 2 at r = 2 goes 1, -1,
        // 0.
        for (const C& k : c)
            value = value * r + k;
        EXPECT_NEAR(std::abs(value), 0.0, 1e-13);
    }
}

} // namespace
