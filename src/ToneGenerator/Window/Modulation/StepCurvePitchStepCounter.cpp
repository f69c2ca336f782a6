/*
 * Counts pitch steps from a temporary curve built on each call, or returns 0 when the settings
 * have none.
 */
#include "ToneGenerator/Window/Modulation/StepCurvePitchStepCounter.h"

#include "ToneGenerator/Modifiers/StepCurve.h"

#include <algorithm>

int StepCurvePitchStepCounter::stepCount(const Options::ToneGeneratorOptions& options, int maxSteps) const
{
    if (!options.hasPitchSteps())
        return 0;
    SoundGeneratorPolicies::StepCurve curve;
    // A limit below 2 is raised first, as the cast would turn -1 into a huge frame count.
    curve.buildPitchCurve(static_cast<uint32_t>(std::max(maxSteps, 2)), options.returnToStart,
        options.fundamentalType, &options.customSteps, options.fundamentalFrom, options.fundamentalTo,
        options.transitionFraction);
    return curve.stepCount;
}

const StepCurvePitchStepCounter& StepCurvePitchStepCounter::instance()
{
    static const StepCurvePitchStepCounter counter;
    return counter;
}
