/*
 * Small numeric helpers that keep no state between calls. Both index lookups rest on one binary
 * search and differ in how they treat its result, and the date comparison turns each date into a
 * time value first. The vectors must already be in ascending order; nothing here checks that.
 */
#include "Core/Math/SortedLookup.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <utility>

namespace {

// Index of the first element not less than value; the size when none is.
size_t firstNotLess(const std::vector<double>& sorted, double value)
{
    return static_cast<size_t>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

// mktime takes the fields as local time and carries days out of range into the next month, so 30
// February becomes a day in early March. It also rewrites the fields, hence all six are set on
// every call.
std::time_t midnight(std::tm& fields, int year, int month, int day)
{
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = 0;
    fields.tm_min = 0;
    fields.tm_sec = 0;
    return std::mktime(&fields);
}

} // namespace

uint32_t lowerBoundIndex(const std::vector<double>& sorted, double value)
{
    if (sorted.empty())
        return 0;
    const size_t i = firstNotLess(sorted, value);
    return static_cast<uint32_t>(i == sorted.size() ? sorted.size() - 1 : i);
}

uint32_t nearestIndex(const std::vector<double>& sorted, double value)
{
    if (sorted.empty())
        return 0;
    const size_t i = firstNotLess(sorted, value);
    if (i == 0)
        return 0;
    // With both ends handled, i - 1 and i are valid below. For 1, 2, 4 and value 3, i is 2, both
    // distances are 1 and the strict comparison keeps index 2.
    if (i == sorted.size())
        return static_cast<uint32_t>(sorted.size() - 1);
    const bool lower = std::abs(value - sorted[i - 1]) < std::abs(sorted[i] - value);
    return static_cast<uint32_t>(lower ? i - 1 : i);
}

void insertSortedUnique(std::vector<int32_t>& sorted, int32_t value)
{
    // One search serves both purposes: it finds an equal element if there is one, and otherwise
    // the position that keeps the order.
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), value);
    if (at == sorted.end() || *at != value)
        sorted.insert(at, value);
}

int decimalsForDifference(double a, double b)
{
    double d = std::abs(a - b);
    if (a - b == 0 || std::isnan(d) || d + 1e-8 >= 1)
        return 0;
    int count = 0;
    // The 1e-8 absorbs rounding: 0.3 - 0.2 is slightly below 0.1, yet one step suffices instead of
    // two. A difference of 0.05 goes to 0.5, then 5, so 2.
    while (d + 1e-8 < 1) {
        d *= 10;
        ++count;
    }
    return count;
}

double roundToDecimals(double value, int decimals)
{
    // Negative decimals round to the left of the point: 1234 with -2 gives 12.34, then 12, then
    // 1200.
    const double scale = ::exp10(static_cast<double>(decimals));
    return std::round(value * scale) / scale;
}

bool nearlyEqual(float a, float b, int exponent)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    const double tolerance = std::pow(10.0, exponent) * std::max(std::abs(a), std::abs(b)) * FLT_EPSILON;
    // With two zeros both sides are 0, so the comparison has to include equality.
    return std::abs(static_cast<double>(a) - static_cast<double>(b)) <= tolerance;
}

int compareDates(int year1, int month1, int day1, int year2, int month2, int day2)
{
    std::tm fields {};
    const std::time_t first = midnight(fields, year1, month1, day1);
    const std::time_t second = midnight(fields, year2, month2, day2);
    return first > second ? 1 : first < second ? -1 : 0;
}

bool segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
    double y4, double& x, double& y)
{
    // Cross product of the two directions, zero when they are parallel. For (0,0)-(2,2) and
    // (0,2)-(2,0) it is -8, and the crossing is (1, 1).
    const double den = (x1 - x2) * (y3 - y4) - (x3 - x4) * (y1 - y2);
    if (den == 0)
        return false;
    const double p = x1 * y2 - x2 * y1;
    const double q = x3 * y4 - x4 * y3;
    x = (p * (x3 - x4) - q * (x1 - x2)) / den;
    y = (p * (y3 - y4) - q * (y1 - y2)) / den;
    // x and y are already set here, so they hold the crossing of the lines even when the result is
    // false.
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && x >= std::min(x3, x4) && x <= std::max(x3, x4);
}

void reverseFrames(float* frames, int64_t n)
{
    // Both channels of a frame move together, so left and right keep their places; an odd n leaves
    // the middle frame alone.
    for (int64_t i = 0, j = n - 1; i < j; ++i, --j) {
        std::swap(frames[2 * i], frames[2 * j]);
        std::swap(frames[2 * i + 1], frames[2 * j + 1]);
    }
}
