#pragma once

#include "Diagnostics/VecOps/VecOpsTester.h"
#include "Diagnostics/VecOps/VecOps_Accelerate.h"
#include "Diagnostics/VecOps/VecOps_Base.h"

#include <vector>

// The single-precision self-test: the common tests, then the vector set, interleave,
// deinterleave, type conversion and 16-bit conversion tests.
class VecOpsTesterFloat : public VecOpsTester<VecOps_Base, VecOps_Accelerate, float, std::vector<float>> {
public:
    void addExtraTests(std::vector<TestMethod>& tests) override;
};
