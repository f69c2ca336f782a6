/*
 * Builds a centred running mean of a pitch track, subtracts it from the pitch and turns the sign
 * changes of the difference into vibrato cycles. Both the full and the incremental entry point end
 * in run(), which feeds the mean, fills the deviation and then steps a state machine over the
 * slices whose mean is settled. A change of side hands the finished half to evaluateCrossing(),
 * which accepts or drops it and joins the last three accepted crossings into a cycle. The ring
 * buffer, the mean position and the walk's context persist between calls, so an incremental call
 * has to follow on from the previous one.
 */
#include "Analysis/Pitch/VibratoAnalysis.h"

#include "Analysis/Pitch/PitchTrack.h"
#include "Settings/Guides/VibratoDisplaySettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Distance in cents regardless of order, so 440 against 220 gives 1200 either way round. Both
// values must be above 0; the callers below check this first.
double centsBetween(double a, double b)
{
    return std::fabs(1200.0 * std::log2(a / b));
}

} // namespace

VibratoAnalysis::VibratoAnalysis(const Options::VibratoDisplaySettings* settings, double rate)
{
    if (settings && rate > 0.0)
        takeParameters(*settings, rate);
}

void VibratoAnalysis::takeParameters(const Options::VibratoDisplaySettings& settings, double rate)
{
    m_meanInterval = settings.meanInterval;
    m_peakThreshold = settings.peakThreshold;
    m_minimumPeriod = settings.minimumPeriod;
    m_maxRate = settings.minimumPeriod > 0.0 ? 1.0 / settings.minimumPeriod : 0.0;
    m_maxMeanStep = settings.maxMeanStep;
    m_rate = rate;
}

void VibratoAnalysis::setUp(const Options::VibratoDisplaySettings& settings, bool force, double rate)
{
    if (!force && rate == m_rate && settings.meanInterval == m_meanInterval
        && settings.peakThreshold == m_peakThreshold && settings.minimumPeriod == m_minimumPeriod
        && settings.maxMeanStep == m_maxMeanStep)
        return;
    takeParameters(settings, rate);
    reset();
}

// 0 stands for no crossing and no extreme here, which is why evaluateCrossing() tests these fields
// with > 0 and drops a crossing that falls exactly on 0.
void VibratoAnalysis::resetCycleMemory()
{
    m_count = 0;
    m_c1 = m_c2 = 0.0;
    m_lastValue = 0.0;
}

void VibratoAnalysis::emptyRing()
{
    // The slots are zeroed too, because feedMean() subtracts whatever the slot it overwrites
    // holds; a leftover value would distort the sum.
    std::fill(m_ring.begin(), m_ring.end(), 0.0);
    m_sum = 0.0;
    m_filled = 0;
    m_writeIndex = 0;
}

void VibratoAnalysis::reset()
{
    resetCycleMemory();
    emptyRing();
    m_mean.clear();
    m_meanNext = 0;
    m_deviation.clear();
    m_crossings.clear();
    m_cyclePositions.clear();
    m_cycleRates.clear();
    m_cycleExtents.clear();
    m_context.reset();
}

void VibratoAnalysis::resize(int32_t n)
{
    m_context.reset();
    emptyRing();
    if (n == 0)
        m_mean.clear();
    m_meanNext = std::max(n, 0);
}

void VibratoAnalysis::clearMean(const FrameRange& slices)
{
    if (slices.isEmpty() || slices.start < 0 || slices.end > static_cast<int32_t>(m_mean.size()))
        return;
    std::fill(m_mean.begin() + slices.start, m_mean.begin() + slices.end, 0.0f);
}

void VibratoAnalysis::startAfresh(int32_t count)
{
    resetCycleMemory();
    // At 100 slices per second and an interval of 0.25 s this gives 25 slices and a delay of 12,
    // so the mean of a slice is known 12 slices later and covers 12 on either side.
    const auto window = static_cast<int32_t>(std::lround(m_rate * m_meanInterval));
    m_window = window < 2 ? 1 : window;
    m_delay = m_window / 2;
    m_ring.assign(static_cast<std::size_t>(m_window), 0.0);
    emptyRing();
    m_mean.clear();
    m_meanNext = 0;
    m_deviation.clear();
    m_crossings.clear();
    m_cyclePositions.clear();
    m_cycleRates.clear();
    m_cycleExtents.clear();
    m_count = count;
}

void VibratoAnalysis::feedMean(const PitchTrack& track, int32_t start, int32_t count)
{
    if (start == 0) {
        m_mean.clear();
        m_meanNext = 0;
    }
    m_mean.resize(track.pitch.size(), 0.0f);
    const int32_t end = std::min(count, track.size());
    const auto jumps = static_cast<int32_t>(track.jumpCents.size());
    // A mean is written m_delay slices behind the slice fed and stays 0 until the window is full
    // of unbroken pitch. With a window of 5 and a delay of 2, a run starting at slice 11 gets 0 at
    // 11 and 12, and slice 15 yields the first mean, at 13, from slices 11 to 15.
    for (int32_t i = std::max(start, 0); i < end; ++i) {
        const float p = track.pitch[i];
        const float jump = i < jumps ? track.jumpCents[i] : 0.0f;
        if (p != 0.0f && jump < kJumpLimitCents) {
            m_sum += p - m_ring[m_writeIndex];
            m_ring[m_writeIndex] = p;
            m_writeIndex = (m_writeIndex + 1) % m_window;
            m_filled = std::min(m_filled + 1, m_window);
            if (i - m_delay == m_meanNext) {
                m_mean[m_meanNext] = m_filled == m_window ? static_cast<float>(m_sum / m_window) : 0.0f;
                ++m_meanNext;
            }
            continue;
        }
        // A gap: flush what the window still tells, then start over behind it.
        for (int32_t k = m_meanNext; k < i; ++k) {
            m_mean[k] = m_filled == m_window ? static_cast<float>(m_sum / m_window) : 0.0f;
            // The oldest value lies m_filled slots behind the write index. As a value leaves the
            // ring here, the first pending slice can still get a full mean, while the later ones
            // get 0.
            const int32_t oldest = (m_writeIndex + m_window - m_filled) % m_window;
            if (m_filled > 0) {
                m_sum -= m_ring[oldest];
                m_ring[oldest] = 0.0;
                --m_filled;
            }
        }
        m_mean[i] = 0.0f;
        m_meanNext = i + 1;
        emptyRing();
    }
}

void VibratoAnalysis::analyze(const PitchTrack& track, int32_t count)
{
    startAfresh(count);
    m_context = Context();
    m_context->next = 1;
    run(track, 0);
}

void VibratoAnalysis::analyzeFrom(const PitchTrack& track, int32_t count, int32_t start)
{
    if (start == 0)
        m_context.reset();
    // A context from an earlier call is kept, and its own next and deviationIndex decide where the
    // walk goes on; start places the walk when there is no context.
    if (!m_context) {
        m_context = Context();
        m_context->deviationIndex = start;
        m_context->next = start;
    }
    if (start == 0)
        startAfresh(count);
    m_count = count;
    run(track, start);
}

void VibratoAnalysis::run(const PitchTrack& track, int32_t start)
{
    Context& context = *m_context;
    feedMean(track, start, m_count);
    const int32_t m = std::min(m_count, track.size());
    // The last m_delay slices have no centred mean yet. They wait for a later incremental call,
    // which finds them through context.next.
    const int32_t end = m - m_delay;
    if (m < 2 || end <= 0)
        return;
    m_deviation.resize(track.pitch.size(), 0.0f);
    if (m_meanNext <= context.deviationIndex)
        return;
    for (int32_t k = context.deviationIndex; k < m_meanNext; ++k)
        m_deviation[k] = track.pitch[k] - m_mean[k];
    context.deviationIndex = m_meanNext;
    for (int32_t i = context.next; i < end; ++i)
        step(track, i);
    context.next = std::max(context.next, end);
}

void VibratoAnalysis::appendBreak(double position)
{
    // A rate of 0 parts two segments, so no break is needed before the first cycle or right after
    // another break.
    if (m_cycleRates.empty() || m_cycleRates.back() <= 0.0)
        return;
    m_cyclePositions.push_back(position);
    m_cycleRates.push_back(0.0);
    m_cycleExtents.push_back(0.0);
}

void VibratoAnalysis::step(const PitchTrack& track, int32_t i)
{
    Context& context = *m_context;
    if (m_mean[i] == 0.0f) {
        appendBreak(i);
        // Without a last slice the next change of side is not evaluated, so no crossing is
        // interpolated across the gap.
        context.lastProcessed = -1;
        context.crossingCount = 0;
        m_c1 = m_c2 = 0.0;
        context.state = 0;
        return;
    }
    const double d = m_deviation[i];
    const double p = track.pitch[i];
    if (d > 0.0) {
        if (context.state == 2) {
            if (p > context.extremePitch) {
                context.extremePitch = p;
                context.extremePitchSlice = i;
            }
        } else {
            // Must run before the extreme is reset, since it reads the slice of the half that has
            // just ended. The reset follows even when the crossing is turned down.
            evaluateCrossing(track, i);
            context.extremePitch = std::numeric_limits<double>::min();
            context.state = 2;
            if (p > context.extremePitch) {
                context.extremePitch = p;
                context.extremePitchSlice = i;
            }
        }
    } else if (d < 0.0) {
        if (context.state == 1) {
            if (p < context.extremePitch) {
                context.extremePitch = p;
                context.extremePitchSlice = i;
            }
        } else {
            evaluateCrossing(track, i);
            context.extremePitch = std::numeric_limits<double>::max();
            context.state = 1;
            if (p < context.extremePitch) {
                context.extremePitch = p;
                context.extremePitchSlice = i;
            }
        }
    } else if (context.state == 0) {
        return;
    }
    context.lastProcessed = i;
}

void VibratoAnalysis::evaluateCrossing(const PitchTrack& track, int32_t i)
{
    Context& context = *m_context;
    const int32_t l = context.lastProcessed;
    if (l < 0)
        return;
    const std::vector<float>& dev = m_deviation;
    const std::vector<float>& pitch = track.pitch;
    const double slope = (dev[i] - dev[l]) / static_cast<double>(i - l);
    if (slope == 0.0)
        return;
    // Zero of the straight line between the two slices: a deviation of -2 at slice 10 and 6 at
    // slice 11 gives a slope of 8 and a crossing at 10.25.
    const double t = l - dev[l] / slope;
    if (t == 0.0)
        return;
    // The distance to the last crossing is half a cycle. At 100 slices per second, 4 slices make
    // 12.5 Hz, which a minimum period of 0.1 s (10 Hz) rejects. m_c1 stays, so the next crossing
    // is measured from the same point.
    if (m_c1 > 0.0 && m_rate / (2.0 * (t - m_c1)) >= m_maxRate)
        return;

    const int32_t size = static_cast<int32_t>(pitch.size());
    const int32_t e = context.extremePitchSlice;
    double value = 0.0;
    // Vertex of the parabola through the extreme and its neighbours: 440, 444, 442 gives 444 + 4 /
    // 48, about 444.08. Slice 0 has no left neighbour and uses its raw pitch.
    if (e >= 1 && e < m_count && e + 1 < size) {
        const double denominator = 8.0 * (pitch[e - 1] - 2.0 * pitch[e] + pitch[e + 1]);
        const double difference = pitch[e - 1] - pitch[e + 1];
        value = denominator != 0.0 ? pitch[e] - difference * difference / denominator : pitch[e];
    } else if (e == 0 && size > 0) {
        value = pitch[0];
    }
    const double mean = e >= 0 && e < static_cast<int32_t>(m_mean.size()) ? m_mean[e] : 0.0;
    // A missing extreme or mean gives an extent of 0, which fails any positive threshold.
    const double extent = value > 0.0 && mean > 0.0 ? centsBetween(value, mean) : 0.0;
    if (extent < m_peakThreshold)
        return;

    m_crossings.push_back(t);
    ++context.crossingCount;
    // Three accepted crossings bound one full cycle, and successive cycles overlap by half. At 100
    // slices per second, crossings at 10, 20 and 30 put the cycle at 20 with 100 / 20 = 5 Hz.
    if (m_c2 > 0.0 && m_c2 < m_c1) {
        const auto c2Slice = static_cast<int32_t>(std::lround(m_c2));
        const double from = c2Slice >= 0 && c2Slice < size ? pitch[c2Slice] : 0.0;
        const double to = pitch[i];
        // Without both pitches the step is unknown and counts as too large.
        const double meanStep = from > 0.0 && to > 0.0 ? centsBetween(from, to) : std::numeric_limits<double>::infinity();
        if (meanStep <= m_maxMeanStep) {
            m_cyclePositions.push_back(m_c1);
            m_cycleRates.push_back(m_rate / (t - m_c2));
            // Peak to trough is twice the extent: extremes of 445 and 435 lie about 39.4 cents
            // apart and give 19.7.
            m_cycleExtents.push_back(m_lastValue > 0.0 && value > 0.0 ? centsBetween(m_lastValue, value) / 2.0 : 0.0);
        } else {
            appendBreak(i);
            context.crossingCount = 0;
        }
    }
    m_c2 = m_c1;
    m_c1 = t;
    m_lastValue = value;
}
