/*
 * Turns an interval pattern, a list of notes or a range of values into a staircase of steps and
 * works out when it moves from one to the next. buildPitchCurve writes steps in cents from
 * baseFrequency, buildValueCurve plain values; both end in setTiming, which needs totalFrames and
 * stepCount set before. fillNoteSliders reads the finished curve back as notes and takes its steps
 * as cents, so it suits pitch curves alone.
 */
#include "ToneGenerator/Modifiers/StepCurve.h"

#include "ToneGenerator/Modifiers/NoteSliderSink.h"
#include "ToneGenerator/Render/CentsMath.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace SoundGeneratorPolicies {

namespace {

// Linear in smoothness: 0 gives 0, 50 gives 0.75, 100 gives 1.5, and 1 is passed near 66.7.
double easingValue(double smoothness)
{
    return 0.75 + 0.015 * (smoothness - 50.0);
}

struct Pattern {
    std::vector<int> intervals;
    // Plays the top step twice on a curve that returns, and adds a slot to the timing.
    bool holdsTop = false;
};

Pattern patternFor(int type, int span)
{
    switch (type) {
    case StepCurve::SingleStep:
        return { { span }, false };
    case StepCurve::MajorScale:
        return { { 200, 200, 100, 200, 200, 200, 100 }, true };
    case StepCurve::MinorScale:
        return { { 200, 100, 200, 200, 100, 200, 200 }, true };
    case StepCurve::MajorTriad:
        return { { 400, 300, 500 }, false };
    case StepCurve::MinorTriad:
        return { { 300, 400, 500 }, false };
    case StepCurve::FifthFourth:
        return { { 700, 500 }, false };
    case StepCurve::SemitoneSteps:
        return { { 100 }, true };
    default:
        return {};
    }
}

} // namespace

// Below an easing value of 1, smoothness sets the transition's share of its slot; from there on
// the transition fills the slot and control rises from 0.2 to 0.8 without a jump. Smoothness 100
// gives fraction 1 and control 0.5.
StepCurve::Easing StepCurve::easingFor(double smoothness)
{
    const double s = easingValue(smoothness);
    Easing easing;
    easing.fraction = std::min(s, 1.0);
    if (s < 1.0)
        easing.control = 0.2;
    else if (s - 1.0 > 1.0)
        easing.control = 0.7999999999999999;
    else
        easing.control = 0.35 + 0.6 * (std::max(s - 1.0, 0.0) - 0.25);
    return easing;
}

// Here control is in the units of from and to: from up to an easing value of 1, to at 1.5, and no
// further than from + 2 * (to - from), reached at 2.
StepCurve::Easing StepCurve::smoothnessToEasing(double smoothness, double from, double to)
{
    const double s = easingValue(smoothness);
    Easing easing { s, from };
    if (s >= 1.0) {
        const double x = s - 1.0 > 1.0 ? 0.75 : std::max(s - 1.0, 0.0) - 0.25;
        easing.fraction = 1.0;
        easing.control = (from + to) / 2.0 + 2.0 * (to - from) * x;
    }
    return easing;
}

void StepCurve::buildPitchCurve(uint32_t frames, bool returnToStart, int type,
    const std::vector<float>* notes, double f1, double f2, double smoothness)
{
    steps.clear();
    totalFrames = frames;
    baseFrequency = f1;
    const double exact = f1 > 0.0 && f2 > 0.0 ? centsBetween(f1, f2) : 0.0;
    const auto distance = static_cast<int>(std::clamp(std::round(exact), -1e6, 1e6));
    // A falling curve is built upwards with its intervals reversed, then negated: a major triad
    // down an octave gives 0, -500, -800, -1200. Note sliders carry their own signs.
    const bool descends = type != NoteSliders && distance < 0;
    const int span = std::abs(distance);
    bool holdsTop = false;

    if (type == Intervals) {
        steps = { 0, 400, 700, 1200, 1600, 1900, 1700, 1400, 1100, 700, 500, 200, 0 };
    } else if (type == NoteSliders) {
        // Fewer than two notes leave the curve without steps. Otherwise the first note replaces f1
        // as the base: 220, 440, 330 Hz give 0, 1200 and about 702 cents.
        if (notes && notes->size() >= 2) {
            baseFrequency = notes->front();
            double sum = 0.0;
            steps.push_back(0.0);
            for (std::size_t k = 1; k < notes->size(); ++k) {
                const float previous = (*notes)[k - 1];
                const float next = (*notes)[k];
                const float cents = previous > 0.0f && next > 0.0f
                    ? float(1200.0 / std::log(2.0)) * std::log(next / previous)
                    : 120000.0f;
                sum += double(cents);
                steps.push_back(sum);
            }
        }
    } else {
        Pattern pattern = patternFor(type, span);
        holdsTop = pattern.holdsTop;
        std::vector<int>& intervals = pattern.intervals;
        if (descends)
            std::reverse(intervals.begin(), intervals.end());
        steps.push_back(0.0);
        // An interval of 0 cents (a step that rounds to no distance) would never end the walk:
        // the curve then holds its start.
        const bool walkable = !intervals.empty()
            && std::all_of(intervals.begin(), intervals.end(), [](int v) { return v > 0; });
        if (walkable) {
            const auto count = intervals.size();
            std::size_t position = 0;
            int v = intervals[0];
            // Stops before the step that would pass the target: a major triad over 1000 cents
            // gives 0, 400, 700. position is then one past the last interval used, so the way back
            // moves it down before subtracting: 400, 0.
            while (v <= span) {
                steps.push_back(v);
                position = (position + 1) % count;
                v += intervals[position];
            }
            if (returnToStart && steps.size() > 1) {
                if (holdsTop)
                    steps.push_back(steps.back());
                while (std::fabs(steps.back()) > 1e-11) {
                    position = (position + count - 1) % count;
                    steps.push_back(steps.back() - intervals[position]);
                }
            }
        }
        if (steps.size() >= 2 && steps[steps.size() - 1] == steps[steps.size() - 2])
            steps.pop_back();
    }
    if (descends) {
        for (double& value : steps)
            value = -value;
    }
    stepCount = static_cast<int32_t>(steps.size());
    // Slots beyond the number of steps lengthen the holds at the ends. A major scale up an octave
    // and back has 16 steps in 18 slots: the first and the last step get two each.
    int32_t slotCount = stepCount + 1;
    if (holdsTop)
        slotCount = stepCount + 2;
    else if (type == SingleStep)
        slotCount = stepCount;
    setTiming(slotCount, smoothness, returnToStart && holdsTop ? 2 : 1);
}

void StepCurve::buildValueCurve(
    uint32_t frames, bool returnToStart, int32_t count, double from, double to, double smoothness)
{
    steps.clear();
    totalFrames = frames;
    baseFrequency = from;
    const int32_t n = std::max(count, 0);
    // count is the number of intervals: 0 to 1 with 4 gives 0, 0.25, 0.5, 0.75, 1, and the return
    // adds 0.75 down to 0 without repeating the top. A count of 0 or less holds from.
    const double d = (to - from) / (n <= 1 ? 1.0 : double(n));
    for (int32_t k = 0; k <= n; ++k)
        steps.push_back(from + double(k) * d);
    if (returnToStart && steps.size() >= 2 && n >= 1) {
        for (int32_t k = n - 1; k >= 0; --k)
            steps.push_back(from + double(k) * d);
    }
    if (steps.size() >= 2 && steps[steps.size() - 1] == steps[steps.size() - 2])
        steps.pop_back();
    stepCount = static_cast<int32_t>(steps.size());
    setTiming(stepCount, smoothness, 1);
}

void StepCurve::setTiming(int32_t slotCount, double smoothness, int32_t firstHoldSteps)
{
    const Easing easing = easingFor(smoothness);
    // 1000 frames in 4 slots at smoothness 50 give 250 a slot, 187 for the transition and 63 for
    // the hold. The first hold loses half a transition and becomes 156, which centres the
    // transitions on the slot edges.
    framesPerStep = slotCount > 0 ? static_cast<int32_t>(totalFrames / uint32_t(slotCount)) : 0;
    transitionFrames = static_cast<int32_t>(std::max(easing.fraction, 0.0) * framesPerStep);
    holdFrames = framesPerStep - transitionFrames;
    firstHold = static_cast<int32_t>(framesPerStep * firstHoldSteps - transitionFrames / 2.0);

    // Times are parts of the pass, 1 being its last frame; the lower limit avoids a division by
    // zero.
    const double last = std::max(double(totalFrames) - 1.0, 1.0);
    stepTimes.assign(std::size_t(stepCount), 0.0);
    for (int32_t k = 1; k < stepCount; ++k)
        stepTimes[k] = double(firstHold + (k - 1) * framesPerStep) / last;

    // An S-shaped curve whose slope in the middle is 1 / control: 5 at 0.2, 1.25 at 0.8.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(
        QPointF(1.0 - easing.control, 0.0), QPointF(easing.control, 1.0), QPointF(1.0, 1.0));
    transitionShape.resize(std::size_t(std::max(transitionFrames, 0)));
    const double span = transitionFrames > 1 ? double(transitionFrames - 1) : 1.0;
    for (int32_t k = 0; k < transitionFrames; ++k)
        transitionShape[k] = transitionFrames > 1 ? curve.valueForProgress(double(k) / span) : 1.0;
}

void StepCurve::fillNoteSliders(NoteSliderSink& sink, double base, double seconds, double start) const
{
    sink.resetForNotes();
    if (steps.empty())
        return;
    const double last = std::max(double(totalFrames) - 1.0, 1.0);
    // Half a transition as a part of the pass: neighbouring sliders meet in the middle of the
    // transition, and the last one ends with the pass.
    const double h = 0.5 * (double(transitionFrames) - 1.0) / last;
    for (int32_t k = 0; k < stepCount; ++k) {
        const auto frequency = static_cast<float>(base * std::pow(2.0, steps[k] / 1200.0));
        const double begin = k == 0 ? 0.0 : stepTimes[k] + h;
        const double end = k + 1 < stepCount ? stepTimes[k + 1] + h : 1.0;
        sink.addSlider(frequency, float(start + seconds * begin), float(start + seconds * end));
    }
}

} // namespace SoundGeneratorPolicies
