#pragma once

#include <string>

// One row of the vector-operation self-test: a sub-test's times in both forms (milliseconds for
// all repetitions) and how far their outputs differ.
struct VecOpsTestResult {
    std::string name;
    double timeC = 0.0;
    double timeVec = 0.0;
    double maxErr = 0.0;
    double avgErr = 0.0;
};
