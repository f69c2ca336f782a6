/*
 * Checks the stepped curves used for pitch and level. A StepCurve is built once into a list of
 * steps with its timing in frames; a StepCurveFollower is restarted and then asked for one value a
 * frame, while fillNoteSliders turns the same steps into notes. The follower holds a pointer to
 * the curve, which must outlive it.
 */
#include "ToneGenerator/Modifiers/StepCurve.h"
#include "ToneGenerator/Modifiers/NoteSliderSink.h"
#include "ToneGenerator/Modifiers/StepCurveFollower.h"

#include <gtest/gtest.h>

#include <vector>

using SoundGeneratorPolicies::StepCurve;
using SoundGeneratorPolicies::StepCurveFollower;

namespace {

std::vector<double> pitchSteps(int type, double f1, double f2, bool returnToStart)
{
    StepCurve curve;
    curve.buildPitchCurve(44100, returnToStart, type, nullptr, f1, f2, 20.0);
    return curve.steps;
}

// Stands in for the slider display and keeps the notes in the order they arrive; a reset empties
// the list, so a second fill does not add to the first.
struct Notes : NoteSliderSink {
    void resetForNotes() override { notes.clear(); }
    void addSlider(float frequency, float start, float end) override
    {
        notes.push_back({ frequency, start, end });
    }
    struct Note {
        float frequency, start, end;
    };
    std::vector<Note> notes;
};

} // namespace

TEST(StepCurve, PitchPatterns)
{
    struct Case {
        int type;
        double f1, f2;
        bool returnToStart;
        std::vector<double> steps;
    };
    // Steps are whole cents from f1. 100 to 150 Hz is 1200 * log2(1.5) = 701.96, so 702. A falling
    // triad starts at its top note: 1200 - 700 = 500 down, then 1200 - 400 = 800 down.
    const Case cases[] = {
        { StepCurve::MajorScale, 110, 220, false, { 0, 200, 400, 500, 700, 900, 1100, 1200 } },
        { StepCurve::MajorScale, 110, 220, true,
            { 0, 200, 400, 500, 700, 900, 1100, 1200, 1200, 1100, 900, 700, 500, 400, 200, 0 } },
        { StepCurve::MajorTriad, 220, 110, false, { 0, -500, -800, -1200 } },
        { StepCurve::SingleStep, 100, 150, false, { 0, 702 } },
        { StepCurve::Intervals, 220, 110, false,
            { 0, -400, -700, -1200, -1600, -1900, -1700, -1400, -1100, -700, -500, -200, 0 } },
        // A distance that rounds to 0 cents would never end the walk: the curve holds its start.
        { StepCurve::SingleStep, 100, 100.02, false, { 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(pitchSteps(c.type, c.f1, c.f2, c.returnToStart), c.steps) << c.type << " " << c.f2;
}

TEST(StepCurve, TimingOfASingleStepWithFullSmoothness)
{
    StepCurve curve;
    curve.buildPitchCurve(16384, false, StepCurve::SingleStep, nullptr, 100, 150, 100.0);
    EXPECT_EQ(curve.framesPerStep, 8192); // two slots
    EXPECT_EQ(curve.transitionFrames, 8192);
    EXPECT_EQ(curve.holdFrames, 0);
    // The transition is centred on the border between the slots at frame 8192, so it runs from
    // 4096 to 12288.
    EXPECT_EQ(curve.firstHold, 4096);
    StepCurveFollower follower(&curve);
    follower.restart();
    std::vector<double> values(16384);
    for (double& v : values)
        v = follower.next();
    EXPECT_EQ(values[4095], 0.0);
    // The middle of the transition is near half of 702, which is 351.
    EXPECT_GT(values[8192], 300.0);
    EXPECT_LT(values[8192], 400.0);
    EXPECT_NEAR(values[12287], 702.0, 1e-9);
    EXPECT_EQ(values[16383], 702.0);
    // The easing must not overshoot or turn back on the way up.
    for (std::size_t i = 1; i < values.size(); ++i)
        ASSERT_GE(values[i], values[i - 1]) << i;
}

TEST(StepCurve, ValueCurveAndFollowerEnds)
{
    StepCurve curve;
    // Three steps of 4 lead to 12 and back. The top appears once, unlike in the returning scale
    // above, which makes 7 values of 7000 / 7 = 1000 frames.
    curve.buildValueCurve(7000, true, 3, 0.0, 12.0, 20.0);
    EXPECT_EQ(curve.steps, (std::vector<double> { 0, 4, 8, 12, 8, 4, 0 }));
    EXPECT_EQ(curve.framesPerStep, 1000);

    StepCurve one;
    // With no steps the curve is its start value, and the follower holds it far beyond the 1000
    // frames.
    one.buildValueCurve(1000, false, 0, 5.0, 9.0, 20.0);
    ASSERT_EQ(one.steps.size(), 1u);
    StepCurveFollower follower(&one);
    follower.restart();
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(follower.next(), 5.0);

    // A curve that was never built has no steps to read, and the follower answers 0.
    StepCurve empty;
    StepCurveFollower none(&empty);
    none.restart();
    EXPECT_EQ(none.next(), 0.0);
}

TEST(StepCurve, NoteSlidersRunFromTransitionMiddleToTransitionMiddle)
{
    StepCurve curve;
    // 30001 frames do not divide evenly among the four notes.
    curve.buildPitchCurve(30001, false, StepCurve::MajorTriad, nullptr, 220, 440, 20.0);
    ASSERT_EQ(curve.stepCount, 4);
    Notes notes;
    curve.fillNoteSliders(notes, 220.0, 2.0, 1.0);
    ASSERT_EQ(notes.notes.size(), 4u);
    EXPECT_FLOAT_EQ(notes.notes[0].frequency, 220.0f);
    EXPECT_NEAR(notes.notes[3].frequency, 440.0f, 1e-3);
    // The sound lasts 2 s and begins at 1 s, so the notes span 1 to 3 s.
    EXPECT_FLOAT_EQ(notes.notes[0].start, 1.0f);
    EXPECT_FLOAT_EQ(notes.notes[3].end, 3.0f);
    // Neighbouring notes share their border, without gap or overlap.
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_FLOAT_EQ(notes.notes[k].start, notes.notes[k - 1].end);
}

TEST(StepCurve, SmoothnessSetsTheShareAndShapeOfATransition)
{
    struct Case {
        double smoothness;
        double fraction;
        double control; // of easingFor
        double pathControl; // of smoothnessToEasing from 0.2 to 0.6
    };
    // At 100 the transition already fills its whole share, so a smoothness of 200 changes the
    // control value alone, from 0.5 to 0.8. For a path the same two cases give 0.6 and 1.0.
    const Case cases[] = {
        { 50.0, 0.75, 0.2, 0.2 },
        { 0.0, 0.0, 0.2, 0.2 },
        { 100.0, 1.0, 0.5, 0.4 + 2.0 * 0.4 * 0.25 },
        { 200.0, 1.0, 0.7999999999999999, 0.4 + 2.0 * 0.4 * 0.75 },
    };
    for (const Case& c : cases) {
        const StepCurve::Easing easing = StepCurve::easingFor(c.smoothness);
        EXPECT_NEAR(easing.fraction, c.fraction, 1e-12) << c.smoothness;
        EXPECT_NEAR(easing.control, c.control, 1e-12) << c.smoothness;
        EXPECT_NEAR(StepCurve::smoothnessToEasing(c.smoothness, 0.2, 0.6).control, c.pathControl, 1e-12)
            << c.smoothness;
    }
}
