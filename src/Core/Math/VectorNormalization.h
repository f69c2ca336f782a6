#pragma once

// Rescaling of float and double vectors: by minimum and maximum to [0, 1] or
// [-1, 1], to a peak, by subtracting the maximum, or to unit length. Each
// takes contiguous values and a count; a count below 1 touches no element.
// Source and destination may be the same array. Nothing allocates.
//
// Threads: stateless; any thread.

#include <cstdint>

// A constant vector becomes all 0.
void normalizeMinMax(float* values, int32_t n);
void normalizeMinMax(double* values, int32_t n);
// Also the indices of the first maximum and the first minimum.
void normalizeMinMaxWithIndices(float* values, int32_t n, int32_t& maxIndex, int32_t& minIndex);
// Also the minimum and the range; for n < 1 the range is NaN and min stays.
void normalizeMinMaxInto(const float* source, float* destination, int32_t n, float& min, float& range);
// Also the minimum and the maximum.
void normalizeMinMaxInto(const double* source, double* destination, int32_t n, double& min, double& max);
void normalizeMinMaxInto(const float* source, float* destination, int32_t n);
void normalizeMinMaxInto(const double* source, double* destination, int32_t n);

// To [-1, 1]; a constant vector becomes all -1.
void normalizeSymmetricInto(const double* source, double* destination, int32_t n);
void normalizeSymmetricInto(const float* source, float* destination, int32_t n);

// Scales so that the largest magnitude becomes target and returns the
// factor; 0 for n < 1, and 1 (nothing changed) when every value is 0.
double normalizePeak(double* values, int32_t n, double target);
float normalizePeak(float* values, int32_t n, float target);

// Subtracts the maximum from every value when the maximum is above floor.
void subtractMaximumAbove(double* values, int32_t n, double floor);
void subtractMaximumAbove(float* values, int32_t n, float floor);

// Scales to Euclidean length 1; an all-zero vector stays.
void normalizeLength(double* values, int32_t n);
void normalizeLength(float* values, int32_t n);
