#pragma once

#include <complex>
#include <vector>

// The coefficients of the monic polynomial with the given roots, highest power first
// (coefficients[0] = 1); whatever coefficients held before is replaced.
void polynomialFromRoots(
    const std::vector<std::complex<double>>& roots, std::vector<std::complex<double>>& coefficients);
