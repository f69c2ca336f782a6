/*
 * Builds a path of frequency glides from a list of nodes and reads it at a given time. startJob
 * first collects the enabled rows, whose positions in that list index the transitions of every
 * segment, then builds one segment per node. getNodeAtTime picks a segment by start time and lets
 * it write its frequencies into the shared current node. The reference it returns is to that node,
 * so the next call overwrites what it shows.
 */
#include "Analysis/Formants/FormantInterpolator.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kCentsPerLn2 = 1200.0 / std::numbers::ln2;
constexpr double kUnknownInterval = 120000.0;
constexpr double kEasingLow = 0.2;
constexpr double kEasingHigh = 0.5;

} // namespace

FormantInterpolator::Transition FormantInterpolator::Transition::fromFrequencies(double f1, double f2)
{
    Transition entry;
    entry.startFrequency = f1;
    // The logarithm needs two positive frequencies. 500 to 1000 Hz gives 1200 cents, 1000 to 500
    // Hz gives -1200.
    entry.cents = f1 > 0.0 && f2 > 0.0 ? kCentsPerLn2 * std::log(f2 / f1) : kUnknownInterval;
    return entry;
}

double FormantInterpolator::Transition::frequencyAt(double progress) const
{
    // Interpolating in cents makes equal progress an equal musical interval: halfway from 500 to
    // 1000 Hz is about 707 Hz, not 750.
    return startFrequency * std::exp(progress * cents * std::numbers::ln2 / 1200.0);
}

void FormantInterpolator::transitionAndEasing(
    double& fraction, double& control, double smoothness, double low, double high)
{
    control = low;
    // Smoothness first lengthens the transition, and only once that fills the whole gap does it
    // change the curve. 50 gives fraction 0.75 with control at low; 100 gives 1.5, so x is 0.5,
    // control reaches high and fraction is cut to 1.
    fraction = 0.75 + 0.015 * (smoothness - 50.0);
    if (fraction >= 1.0) {
        double x = std::max(fraction - 1.0, 0.0);
        if (x > 1.0)
            x = 0.75;
        control = (x - 0.25) * 2.0 * (high - low) + (low + high) / 2.0;
        fraction = 1.0;
    }
}

void FormantInterpolator::Segment::init(int count, const Node& previous, const Node& node,
    const FormantInterpolator& path, double t0, double tNext)
{
    isStart = 0;
    startTime = t0;
    double fraction = 0.0;
    double control = 0.0;
    transitionAndEasing(fraction, control, node.smoothness, kEasingLow, kEasingHigh);
    // A duration set on the node overrides the smoothness share, though smoothness still shapes
    // the curve. Without one, a start of 0.4, a next node at 0.8 and smoothness 50 end the glide
    // at 0.7.
    endTime = node.duration != 0.0 ? t0 + node.duration : t0 + fraction * (tNext - t0);

    easing = QEasingCurve(QEasingCurve::BezierSpline);
    // The handles mirror each other, giving an S-curve that leaves and arrives flat. A smaller
    // control crosses them further and makes the middle steeper.
    easing.addCubicBezierSegment(QPointF(1.0 - control, 0.0), QPointF(control, 1.0), QPointF(1.0, 1.0));

    duration = endTime - startTime;
    midTime = (startTime + endTime) / 2.0;
    progressOffset = 0.5;
    inverseDuration = duration != 0.0 ? 1.0 / duration : 0.0;

    entries.resize(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        entries[j] = Transition::fromFrequencies(
            path.enabledFrequency(previous.filters, j), path.enabledFrequency(node.filters, j));
    }
}

void FormantInterpolator::Segment::initConstant(int count, const std::vector<Options::FilterParam>& filters,
    const std::vector<int32_t>& indices, double time)
{
    isStart = 1;
    startTime = time;
    endTime = time;
    entries.assign(static_cast<size_t>(count), Transition());
    for (int j = 0; j < count && j < static_cast<int>(indices.size()); ++j) {
        const size_t row = static_cast<size_t>(indices[j]);
        entries[j].startFrequency = row < filters.size() ? filters[row].frequency : 0.0;
    }
}

void FormantInterpolator::Segment::getValues(FormantInterpolator& path, double time) const
{
    // Maps startTime to 0 and endTime to 1. Past the end the easing curve clamps its input, so the
    // filter rests at the node's frequency until the next segment takes over.
    const double progress
        = isStart ? 0.0 : easing.valueForProgress((time - midTime) * inverseDuration + progressOffset);
    for (size_t j = 0; j < entries.size(); ++j) {
        const Transition& entry = entries[j];
        path.setCurrentFrequency(
            static_cast<int>(j), isStart ? entry.startFrequency : entry.frequencyAt(progress));
    }
}

double FormantInterpolator::enabledFrequency(const std::vector<Options::FilterParam>& filters, int j) const
{
    if (j < 0 || j >= static_cast<int>(m_enabledFilters.size()))
        return 0.0;
    const size_t row = static_cast<size_t>(m_enabledFilters[j]);
    return row < filters.size() ? filters[row].frequency : 0.0;
}

void FormantInterpolator::setCurrentFrequency(int j, double frequency)
{
    if (j < 0 || j >= static_cast<int>(m_enabledFilters.size()))
        return;
    const size_t row = static_cast<size_t>(m_enabledFilters[j]);
    if (row < m_current.filters.size())
        m_current.filters[row].frequency = frequency;
}

void FormantInterpolator::startJob(const Node& defaultNode, const std::vector<Node>& nodes)
{
    m_enabledFilters.clear();
    for (size_t i = 0; i < defaultNode.filters.size(); ++i) {
        if (defaultNode.filters[i].enabled)
            m_enabledFilters.push_back(static_cast<int32_t>(i));
    }
    m_segments.assign(nodes.size(), Segment());
    if (nodes.empty())
        return;

    const int count = static_cast<int>(m_enabledFilters.size());
    // A node without a row for an enabled filter keeps that filter where the
    // node before it (the default node for the first) has it.
    std::vector<Node> filled = nodes;
    const Node* before = &defaultNode;
    for (Node& node : filled) {
        // The rows ascend, so a resize never creates a later enabled row unnoticed. In another
        // order a lower enabled row would already exist with a default frequency and miss its
        // fill.
        for (int32_t row : m_enabledFilters) {
            const size_t r = static_cast<size_t>(row);
            if (r >= node.filters.size()) {
                node.filters.resize(r + 1);
                node.filters[r].frequency = before->filters[r].frequency;
            }
        }
        // Pointing at the filled copy carries a frequency across several nodes that lack the row,
        // and guarantees that the row read above exists.
        before = &node;
    }

    // The first node holds from time 0, whatever its own time fraction says.
    m_segments[0].initConstant(count, filled[0].filters, m_enabledFilters, 0.0);
    for (size_t k = 1; k < filled.size(); ++k) {
        // The last node has no successor, so its gap runs to the end of the tone at 1.0.
        const double next = k + 1 < filled.size() ? filled[k + 1].timeFraction : 1.0;
        m_segments[k].init(count, filled[k - 1], filled[k], *this, filled[k].timeFraction, next);
    }
    m_current.filters = defaultNode.filters;
    m_current.lipdiameter = defaultNode.lipdiameter;
}

const FormantInterpolator::Node& FormantInterpolator::getNodeAtTime(double time)
{
    if (m_segments.empty())
        return m_current;
    // Takes the last segment that started strictly before time, which relies on ascending starts.
    // With starts 0, 0.4 and 0.8, time 0.5 selects segment 1, 0.9 finds no later start and keeps
    // the last, and exactly 0.4 still reads segment 0.
    size_t active = m_segments.size() - 1;
    for (size_t k = 1; k < m_segments.size(); ++k) {
        if (!(m_segments[k].startTime < time)) {
            active = k - 1;
            break;
        }
    }
    m_segments[active].getValues(*this, time);
    return m_current;
}
