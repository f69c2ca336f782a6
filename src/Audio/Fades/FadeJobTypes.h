#pragma once

#include "Audio/Fades/FadeController.h"

// The kinds of fade job: what is done to a job's frames and what happens when it ends. Stateless;
// jobs point to the one instance of each (Singleton).
namespace FadeJobTypes {

using JobType = FadeController::FadeJob::FadeJobType;
using Job = FadeController::FadeJob;

// The frames before a fade zone: read as they are.
class NoFading : public JobType {
public:
    // Nothing to set up, and no curve over the frames.
    void begin(Job&, FadeController&) const override { }
    void process(FadeController&, float*, int, const Job&) const override { }
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
    // The type numbers are fixed: 0 pass-through, 1 fade-in, 2 fade-out, 3 fade-out and stop,
    // 4 stop, then fade out.
    int typeNumber() const override { return 0; }
};

class FadeIn : public JobType {
public:
    void begin(Job& job, FadeController& controller) const override;
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
    int typeNumber() const override { return 1; }
};

class FadeOut : public JobType {
public:
    // A fade-out starts from whatever sounds: nothing to set up.
    void begin(Job&, FadeController&) const override { }
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
    int typeNumber() const override { return 2; }
    // This kind and the two below it end in silence.
    bool isFadeOut() const override { return true; }
};

class FadeOutAndStop : public FadeOut {
public:
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
    int typeNumber() const override { return 3; }
};

class StopPlaybackAndFadeOut : public FadeOutAndStop {
public:
    void begin(Job& job, FadeController& controller) const override;
    int typeNumber() const override { return 4; }
};

} // namespace FadeJobTypes
