#pragma once

#include <cstddef>

// Element-wise logarithm, sine, cosine and exponential of the platform's
// vector math library (vvlogf, vvsinf, vvcosf, vvexpf and the double forms
// vvlog, vvsin, vvcos, vvexp), over SLEEF's vector functions with at most
// 1.0 ULP of error. The output comes first, as on the platform; y may be x.
// Threads: stateless, any thread.
namespace Accelerate::Force {

void vvlogf(float* y, const float* x, std::size_t n);
void vvsinf(float* y, const float* x, std::size_t n);
void vvcosf(float* y, const float* x, std::size_t n);
void vvexpf(float* y, const float* x, std::size_t n);

void vvlog(double* y, const double* x, std::size_t n);
void vvsin(double* y, const double* x, std::size_t n);
void vvcos(double* y, const double* x, std::size_t n);
void vvexp(double* y, const double* x, std::size_t n);

} // namespace Accelerate::Force
