#pragma once

#include <utility>
#include <vector>

// (slope, intercept) of the least-squares line through (step × i, values[i]) for i in
// [first, end); the x values use the absolute index. (0, 0) when the span is empty or
// does not lie within values.
std::pair<double, double> fitLine(const std::vector<float>& values, int first, int end, double step);

// The derivative of values sampled every step: central differences inside, third-order
// one-sided differences at the ends (first-order ones for fewer than five values).
void differentiate(const std::vector<float>& values, double step, std::vector<float>& out);
