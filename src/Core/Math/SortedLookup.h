#pragma once

// Lookups in sorted vectors, rounding, tolerant comparisons, a date
// comparison, the crossing of two segments and the reversal of stereo frames.
//
// Threads: stateless; any thread.

#include <cstdint>
#include <vector>

// Index of the first element not less than value, clamped to the last
// element; 0 for an empty vector.
uint32_t lowerBoundIndex(const std::vector<double>& sorted, double value);
// Index of the element nearest to value; a tie goes to the upper element.
uint32_t nearestIndex(const std::vector<double>& sorted, double value);
// Inserts value at its place unless an equal element is present.
void insertSortedUnique(std::vector<int32_t>& sorted, int32_t value);

// The decimals needed for the difference of a and b to show; 0 when it is 0,
// at least 1, or not a number.
int decimalsForDifference(double a, double b);
// round(value * 10^decimals) / 10^decimals, halves away from zero.
double roundToDecimals(double value, int decimals);
// |a - b| <= 10^exponent * max(|a|, |b|) * FLT_EPSILON; false for NaN.
bool nearlyEqual(float a, float b, int exponent);
// -1, 0 or 1 as the first date (months 1 to 12) is earlier, equal or later.
int compareDates(int year1, int month1, int day1, int year2, int month2, int day2);
// Where the lines through segments A (x1, y1)-(x2, y2) and B (x3, y3)-(x4, y4)
// cross; true when that lies within the x range of both. Parallel lines give
// false and leave x and y alone.
bool segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
    double y4, double& x, double& y);
// Reverses the order of n interleaved two-channel frames (2n floats).
void reverseFrames(float* frames, int64_t n);
