#pragma once

#include "Diagnostics/VecOps/VecOpsTester.h"
#include "Diagnostics/VecOps/VecOps_Accelerate.h"
#include "Diagnostics/VecOps/VecOps_Base.h"

#include <vector>

// The double-precision self-test: the common tests, then the mean and standard deviation test.
class VecOpsTesterDouble : public VecOpsTester<VecOps_Base, VecOps_Accelerate, double, std::vector<double>> {
public:
    void addExtraTests(std::vector<TestMethod>& tests) override;
};
