#pragma once

#include <cstdint>

namespace SoundGeneratorPolicies {

class StepCurve;

// Walks a step curve one frame at a time: each step's value is held, then
// eased into the next; the last value is returned from then on.
// Threads: the rendering thread; the curve is not owned.
class StepCurveFollower {
public:
    explicit StepCurveFollower(const StepCurve* curve = nullptr)
        : m_curve(curve)
    {
    }

    void setCurve(const StepCurve* curve) { m_curve = curve; }
    void restart();
    double next();

private:
    // Steps on to the next step; false when it leaves the frame to the new step's hold.
    void enterNextStep();

    const StepCurve* m_curve;
    int32_t m_index = 0;
    int32_t m_holdCount = 0;
    int32_t m_transitionCount = 0;
    double m_value = 0.0;
    double m_distance = 0.0;
    int32_t m_holdLength = 0;
    int32_t m_transitionLength = 0;
};

} // namespace SoundGeneratorPolicies
