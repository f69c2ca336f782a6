/*
 * Spaces redraws by a hold flag and the time of the last redraw. Holding begins only when that
 * time is set, and finish clears both, so heldDueIn may dereference it.
 */
#include "Views/Graph/Container/RedrawPacer.h"

RedrawPacer::RedrawPacer(Clock::duration interval)
    : m_interval(interval)
{
}

bool RedrawPacer::request(Clock::time_point now)
{
    if (m_holding)
        return false;
    if (m_lastRedraw && now - *m_lastRedraw < m_interval) {
        m_holding = true;
        return false;
    }
    m_lastRedraw = now;
    return true;
}

std::optional<RedrawPacer::Clock::duration> RedrawPacer::heldDueIn(Clock::time_point now) const
{
    if (!m_holding)
        return std::nullopt;
    // With an interval of 250 ms and a redraw 100 ms ago, 150 ms remain; an overdue redraw gives
    // zero, not a negative wait.
    const Clock::duration left = *m_lastRedraw + m_interval - now;
    return left > Clock::duration::zero() ? left : Clock::duration::zero();
}

bool RedrawPacer::releaseHeld(Clock::time_point now)
{
    if (!m_holding)
        return false;
    m_holding = false;
    m_lastRedraw = now;
    return true;
}

void RedrawPacer::finish()
{
    m_holding = false;
    m_lastRedraw.reset();
}
