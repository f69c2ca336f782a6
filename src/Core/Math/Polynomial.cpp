#include "Core/Math/Polynomial.h"

void polynomialFromRoots(
    const std::vector<std::complex<double>>& roots, std::vector<std::complex<double>>& coefficients)
{
    coefficients.assign(roots.size() + 1, std::complex<double>());
    coefficients[0] = 1.0;
    // Multiply by (z - r) root by root; downwards, so each c[j] is still the old one.
    for (std::size_t k = 0; k < roots.size(); ++k)
        for (std::size_t j = k + 1; j-- > 0;)
            coefficients[j + 1] -= roots[k] * coefficients[j];
}
