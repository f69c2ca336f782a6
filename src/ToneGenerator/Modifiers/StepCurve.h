#pragma once

#include <cstdint>
#include <vector>

class NoteSliderSink;

namespace SoundGeneratorPolicies {

// A sequence of values held and then eased into the next along an S-curve:
// the pitch steps of scales, triads, intervals and note lists (cents above
// baseFrequency) or the steps of a gradient (in its target's unit).
// Threads: built on one thread, then read by followers on the rendering
// thread; a rebuild happens only where no follower reads.
class StepCurve {
public:
    // The settings' fundamental types that use a step curve.
    enum PitchType {
        SingleStep = 1,
        MajorScale = 2,
        MinorScale = 3,
        MajorTriad = 4,
        MinorTriad = 5,
        FifthFourth = 8,
        Intervals = 9,
        SemitoneSteps = 10,
        NoteSliders = 11,
    };

    struct Easing {
        double fraction = 0.0; // of a step
        double control = 0.0; // the Bezier control value
    };

    // Smoothness (0 .. 100) to the transition's share of a step and the S-curve's control value.
    static Easing easingFor(double smoothness);
    // The resonance path's form: fraction s and control `from`, or with s >= 1 the whole step and a
    // control between from and to.
    static Easing smoothnessToEasing(double smoothness, double from, double to);

    // Steps of a pitch type from f1 towards f2 (a note list for NoteSliders) over totalFrames.
    void buildPitchCurve(uint32_t totalFrames, bool returnToStart, int type, const std::vector<float>* notes,
        double f1, double f2, double smoothness);
    // stepCount even steps from `from` to `to` (and back with returnToStart) over totalFrames.
    void buildValueCurve(uint32_t totalFrames, bool returnToStart, int32_t stepCount, double from, double to,
        double smoothness);
    // One slider per step: base * 2^(step / 1200) from the middle of its incoming transition to
    // the middle of its outgoing one, over seconds from startSeconds.
    void fillNoteSliders(
        NoteSliderSink& sink, double baseFrequency, double seconds, double startSeconds) const;

    int32_t framesPerStep = 0;
    int32_t holdFrames = 0;
    int32_t transitionFrames = 0;
    uint32_t totalFrames = 0;
    int32_t stepCount = 0;
    std::vector<double> steps;
    std::vector<double> stepTimes;
    std::vector<double> transitionShape;
    int32_t firstHold = 0;
    double baseFrequency = 0.0;

private:
    void setTiming(int32_t slotCount, double smoothness, int32_t firstHoldSteps);
};

} // namespace SoundGeneratorPolicies
