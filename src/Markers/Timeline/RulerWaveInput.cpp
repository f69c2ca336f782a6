/*
 * Update requests only lower the level, so a weaker one never hides a stronger one still pending;
 * commit stores a finished range and column count and clears the pending work.
 */
#include "Markers/Timeline/RulerWaveInput.h"

#include <algorithm>

void RulerWaveInput::requestUpdate(int level)
{
    m_updateLevel = std::min(m_updateLevel, level);
}

void RulerWaveInput::setFrameRange(const FrameRange& range)
{
    if (range == m_range)
        return;
    m_range = range;
    requestUpdate(1);
}

void RulerWaveInput::setColumns(int32_t count, bool, bool)
{
    m_columns = std::max(0, std::min(m_width, count));
}

void RulerWaveInput::commit(const FrameRange& range, int32_t columns)
{
    m_range = range;
    m_columns = columns;
    m_updateLevel = kNothingPending;
}
