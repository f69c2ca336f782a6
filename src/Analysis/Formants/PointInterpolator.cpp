/*
 * Moves each parameter along a straight line to its target, one increment per tick. setTarget
 * fixes the increment and the count of ticks, tick applies them, and an index outside the bank is
 * ignored, or read as 0.
 */
#include "Analysis/Formants/PointInterpolator.h"

#include <algorithm>

PointInterpolator::PointInterpolator(int count, uint32_t steps)
    : m_steps(steps)
{
    init(count);
}

void PointInterpolator::init(int count)
{
    m_count = std::max(count, 0);
    ParameterRamp fresh;
    fresh.steps = m_steps;
    m_ramps.assign(static_cast<size_t>(m_count), fresh);
    m_active = true;
}

void PointInterpolator::resize(int count)
{
    m_count = std::max(count, 0);
    ParameterRamp fresh;
    fresh.steps = m_steps;
    m_ramps.resize(static_cast<size_t>(m_count), fresh);
    m_active = true;
}

void PointInterpolator::setCurrent(int index, double value)
{
    if (!contains(index))
        return;
    ParameterRamp& ramp = m_ramps[index];
    ramp.current = value;
    ramp.target = value;
    ramp.increment = 0.0;
    ramp.remaining = 0;
}

void PointInterpolator::setTarget(int index, double value)
{
    if (!contains(index))
        return;
    ParameterRamp& ramp = m_ramps[index];
    if (ramp.steps == 0) {
        setCurrent(index, value);
        return;
    }
    ramp.remaining = static_cast<int32_t>(ramp.steps);
    ramp.target = value;
    // The glide starts from where the ramp stands, so a new target in mid-glide causes no jump:
    // from 2.0 to 6.0 over 4 steps adds 1.0 per tick.
    ramp.increment = (value - ramp.current) / ramp.steps;
}

double PointInterpolator::value(int index) const
{
    return contains(index) ? m_ramps[index].current : 0.0;
}

bool PointInterpolator::tick()
{
    bool running = false;
    for (ParameterRamp& ramp : m_ramps) {
        if (ramp.remaining < 1)
            continue;
        ramp.current += ramp.increment;
        // The last step assigns the target itself, since the summed increments may miss it by a
        // rounding error.
        if (--ramp.remaining == 0)
            ramp.current = ramp.target;
        else
            running = true;
    }
    m_active = running;
    return m_active;
}
