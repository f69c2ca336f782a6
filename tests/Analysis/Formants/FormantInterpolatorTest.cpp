/*
 * Checks how a list of timed nodes becomes filter frequencies at a given time fraction of the
 * path. startJob builds the segments from the defaults and the nodes, and getNodeAtTime evaluates
 * the segment for the requested time. A transition begins at its node's time, moves evenly in
 * pitch rather than in Hz along a Bezier easing, and then holds its end value. Its length is the
 * node's duration or, if that is 0, follows from the smoothness.
 */
#include "Analysis/Formants/FormantInterpolator.h"

#include <QEasingCurve>
#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Node = FormantInterpolator::Node;

Options::FilterParam row(double frequency, bool enabled = true)
{
    Options::FilterParam filter;
    filter.frequency = frequency;
    filter.enabled = enabled;
    return filter;
}

// With the default arguments the transition takes 0.3 of the time up to the next node or the end
// of the path.
Node node(
    double time, std::vector<Options::FilterParam> filters, double duration = 0.0, double smoothness = 20.0)
{
    Node n;
    n.timeFraction = time;
    n.duration = duration;
    n.smoothness = smoothness;
    n.filters = std::move(filters);
    return n;
}

// The easing of a transition with curve control value c.
double eased(double c, double progress)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The control points mirror each other about (0.5, 0.5), so half the progress gives about half
    // the way.
    curve.addCubicBezierSegment(QPointF(1.0 - c, 0.0), QPointF(c, 1.0), QPointF(1.0, 1.0));
    return curve.valueForProgress(progress);
}

double frequencyAt(FormantInterpolator& path, double t, size_t filter = 0)
{
    return path.getNodeAtTime(t).filters.at(filter).frequency;
}

} // namespace

TEST(FormantInterpolator, GlidesBetweenTwoNodes)
{
    FormantInterpolator path;
    const Node defaults = node(0, { row(440) });
    // The glide runs from 0.5 to 0.6. Halfway, at 0.55, it is half an octave up, near 622 Hz and
    // not at the arithmetic middle of 660.
    path.startJob(defaults, { node(0, { row(440) }), node(0.5, { row(880) }, 0.1) });
    ASSERT_EQ(path.segments().size(), 2u);
    EXPECT_EQ(frequencyAt(path, 0.25), 440.0);
    EXPECT_EQ(frequencyAt(path, 0.5), 440.0);
    EXPECT_NEAR(frequencyAt(path, 0.55), 440.0 * std::exp2(eased(0.2, 0.5)), 1e-9);
    EXPECT_NEAR(frequencyAt(path, 0.6), 880.0, 1e-9);
    EXPECT_NEAR(frequencyAt(path, 0.9), 880.0, 1e-9);
    // Times before the first transition hold the first node.
    EXPECT_EQ(frequencyAt(path, -1.0), 440.0);
}

TEST(FormantInterpolator, SmoothnessSetsTheTransitionLength)
{
    struct Case {
        double smoothness;
        double fraction;
        double control;
    };
    // The fraction grows by 0.015 per unit of smoothness and stops at 1. What exceeds 1 raises the
    // control value instead: 70 gives 1.05, so 0.05 is left over and the control is 0.23. The
    // excess is capped at 0.75, which limits the control to 0.65.
    const Case cases[] = {
        { 20, 0.3, 0.2 }, { 0, 0.0, 0.2 }, { 50, 0.75, 0.2 }, { 70, 1.0, 0.35 + 0.6 * (0.05 - 0.25) },
        { 100, 1.0, 0.35 + 0.6 * (0.5 - 0.25) }, { 200, 1.0, 0.35 + 0.6 * (0.75 - 0.25) }, // beyond the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smoothness);
        double fraction = -1;
        double control = -1;
        FormantInterpolator::transitionAndEasing(fraction, control, c.smoothness, 0.2, 0.5);
        EXPECT_NEAR(fraction, c.fraction, 1e-12);
        EXPECT_NEAR(control, c.control, 1e-12);

        FormantInterpolator path;
        path.startJob(
            node(0, { row(300) }), { node(0, { row(300) }), node(0.2, { row(600) }, 0.0, c.smoothness) });
        const FormantInterpolator::Segment& segment = path.segments()[1];
        // The last node's transition is scaled to the time left until 1: smoothness 20 ends at 0.2
        // + 0.3 * 0.8 = 0.44.
        EXPECT_NEAR(segment.endTime, 0.2 + c.fraction * 0.8, 1e-12);
        if (c.fraction > 0) {
            const double expected = 300.0 * std::exp2(eased(c.control, 0.5));
            EXPECT_NEAR(frequencyAt(path, 0.2 + c.fraction * 0.4), expected, 1e-6 * expected);
        }
    }
}

TEST(FormantInterpolator, ZeroLengthTransitionHoldsTheEasedMidpoint)
{
    FormantInterpolator path;
    path.startJob(node(0, { row(500) }),
        { node(0, { row(500) }), node(0.3, { row(1000) }, 0.0, 0.0), node(0.7, { row(250) }) });
    // A length of zero has no reciprocal, so 0 is stored. The segment then stays at one point of
    // the easing, about 707 Hz between 500 and 1000, until the next node.
    EXPECT_EQ(path.segments()[1].inverseDuration, 0.0);
    const double midpoint = 500.0 * std::exp2(eased(0.2, 0.5));
    EXPECT_NEAR(frequencyAt(path, 0.31), midpoint, 1e-9);
    EXPECT_NEAR(frequencyAt(path, 0.69), midpoint, 1e-9);
    // The next transition starts from the node's own frequency and ends at the next.
    EXPECT_NEAR(frequencyAt(path, 0.70001), 1000.0, 0.1);
    // The last node has the default smoothness, so its glide takes 0.3 of the remaining 0.3 and
    // ends at 0.79.
    EXPECT_NEAR(frequencyAt(path, 0.7 + 0.3 * 0.3), 250.0, 1e-6);
}

TEST(FormantInterpolator, OnlyEnabledFiltersMove)
{
    FormantInterpolator path;
    // The defaults decide which filters move. Filter 1 is disabled here, so it keeps 1200 Hz
    // although both nodes list it as enabled.
    const Node defaults = node(0, { row(700), row(1200, false), row(2600) });
    path.startJob(defaults,
        { node(0, { row(700), row(1200), row(2600) }),
            node(0.5, { row(350), row(3000), row(2600 * 2) }, 0.1) });
    EXPECT_EQ(path.enabledFilters(), (std::vector<int32_t> { 0, 2 }));
    const Node& at = path.getNodeAtTime(0.8);
    ASSERT_EQ(at.filters.size(), 3u);
    EXPECT_NEAR(at.filters[0].frequency, 350.0, 1e-9);
    EXPECT_EQ(at.filters[1].frequency, 1200.0);
    EXPECT_FALSE(at.filters[1].enabled);
    EXPECT_NEAR(at.filters[2].frequency, 5200.0, 1e-9);
}

TEST(FormantInterpolator, FrequencyOfZeroStaysZero)
{
    // A ratio with zero has no usable logarithm, so the cents take the fixed value 120000 in both
    // directions. Scaling a start of 0 still gives 0, whatever the progress.
    const FormantInterpolator::Transition entry
        = FormantInterpolator::Transition::fromFrequencies(0.0, 500.0);
    EXPECT_EQ(entry.cents, 120000.0);
    EXPECT_EQ(entry.frequencyAt(0.7), 0.0);
    EXPECT_EQ(FormantInterpolator::Transition::fromFrequencies(500.0, 0.0).cents, 120000.0);
    EXPECT_NEAR(FormantInterpolator::Transition::fromFrequencies(500.0, 1000.0).cents, 1200.0, 1e-9);
}

TEST(FormantInterpolator, WithoutNodesNothingChanges)
{
    FormantInterpolator path;
    path.startJob(node(0, { row(440) }), { node(0, { row(440) }), node(0.5, { row(880) }, 0.1) });
    const Node& before = path.getNodeAtTime(0.9);
    ASSERT_EQ(before.filters.size(), 1u);
    // An empty node list clears the segments but leaves the last evaluated node in place, so the
    // single row at 880 Hz is returned and not the two new defaults.
    path.startJob(node(0, { row(300), row(900) }), {});
    EXPECT_TRUE(path.segments().empty());
    const Node& after = path.getNodeAtTime(0.1);
    ASSERT_EQ(after.filters.size(), 1u);
    EXPECT_NEAR(after.filters[0].frequency, 880.0, 1e-9);

    // With no earlier evaluation to keep, the returned node has no filters at all.
    FormantInterpolator fresh;
    fresh.startJob(node(0, { row(300) }), {});
    EXPECT_TRUE(fresh.getNodeAtTime(0.5).filters.empty());
}

TEST(FormantInterpolator, NodeWithFewerRowsKeepsTheMissingFilters)
{
    FormantInterpolator path;
    const Node defaults = node(0, { row(500), row(1500) });
    // A filter missing from the first node starts at its default, 1500 Hz for filter 1. One
    // missing from a later node stays where the path had brought it, so the empty last node holds
    // 800 and 2000 Hz.
    path.startJob(
        defaults, { node(0, { row(600) }), node(0.4, { row(800), row(2000) }, 0.1), node(0.7, {}, 0.1) });
    EXPECT_EQ(frequencyAt(path, 0.2, 0), 600.0);
    EXPECT_EQ(frequencyAt(path, 0.2, 1), 1500.0);
    EXPECT_NEAR(frequencyAt(path, 0.6, 1), 2000.0, 1e-9);
    EXPECT_NEAR(frequencyAt(path, 0.9, 0), 800.0, 1e-9);
    EXPECT_NEAR(frequencyAt(path, 0.9, 1), 2000.0, 1e-9);
}
