#pragma once

#include "Audio/Fades/FadeController.h"

// The kinds of fade job: what is done to a job's frames and what happens when it ends. Stateless;
// jobs point to the one instance of each (Singleton).
namespace FadeJobTypes {

using JobType = FadeController::FadeJob::FadeJobType;
using Job = FadeController::FadeJob;

class NoFading : public JobType {
public:
    void begin(Job&, FadeController&) const override { }
    void process(FadeController&, float*, int, const Job&) const override { }
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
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
    void begin(Job&, FadeController&) const override { }
    bool advance(Job& job, FadeController& controller, int frameCount) const override;
    int typeNumber() const override { return 2; }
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
