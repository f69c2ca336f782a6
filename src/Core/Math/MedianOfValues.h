#pragma once

#include <vector>

// The median of the values, reordering them partly (two selections at most, no allocation).
// The mean of the two middle values for an even count; 0 for none.
double medianOfValues(std::vector<float>& values);
