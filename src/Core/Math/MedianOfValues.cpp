/*
 * Picks the middle by selection instead of a full sort, which keeps the average cost linear.
 */
#include "Core/Math/MedianOfValues.h"

#include <algorithm>

double medianOfValues(std::vector<float>& values)
{
    const std::size_t n = values.size();
    if (n == 0)
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(n / 2);
    if (n % 2 == 1) {
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }
    std::nth_element(values.begin(), middle - 1, values.end());
    // Copied out because the next selection may reorder the elements; 4, 1, 3, 2 gives 2 here,
    // then 3, so 2.5.
    const float below = *(middle - 1);
    std::nth_element(values.begin(), middle, values.end());
    const float sum = below + *middle;
    return static_cast<double>(sum) * 0.5;
}
