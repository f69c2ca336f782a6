#pragma once

#include "Settings/Options/ToneGeneratorOptions.h"

// Counts a stepped fundamental's pitch steps by building its pitch step curve
// over maxSteps frames, as the generator does. Installed at start-up as the
// settings' PitchStepCounter (Options::PitchStepCounter::install).
// Threads: stateless; any thread.
class StepCurvePitchStepCounter final : public Options::PitchStepCounter {
public:
    int stepCount(const Options::ToneGeneratorOptions& options, int maxSteps) const override;

    static const StepCurvePitchStepCounter& instance();
};
