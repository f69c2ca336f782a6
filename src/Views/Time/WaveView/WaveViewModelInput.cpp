/*
 * Holds the request that wave lanes are computed from and folds its changes into one pending
 * level, where a lower number means more work. Changes of range, capacity or width only ever lower
 * the level, so a small change cannot hide a larger one still waiting.
 */
#include "Views/Time/WaveView/WaveViewModelInput.h"

#include "Core/Ui/CDPI.h"

#include <algorithm>
#include <cmath>

int WaveViewModelInput::laneMargin() { return static_cast<int>(12.0 * CDPI::uiScaleFactor); }

int WaveViewModelInput::laneGap() { return static_cast<int>(2.0 * CDPI::uiScaleFactor); }

// Stores the pair as already satisfied. A pending level is dropped, so a caller that still needs
// an update has to set the level afterwards.
void WaveViewModelInput::setRangeAndColumns(const FrameRange& range, int32_t columns)
{
    m_range = range;
    m_columnCount = columns;
    m_updateLevel = kNothingPending;
}

void WaveViewModelInput::requestRangeUpdate()
{
    // Level 0 already covers the range and must not be weakened to 1.
    if (m_updateLevel >= 2)
        m_updateLevel = 1;
}

void WaveViewModelInput::requestUpdate(int level) { m_updateLevel = std::min(m_updateLevel, level); }

bool WaveViewModelInput::changeFrameRange(const FrameRange& range)
{
    if (range == m_range)
        return false;
    requestRangeUpdate();
    m_range = range;
    return true;
}

void WaveViewModelInput::setRingCapacity(int32_t columns)
{
    m_ringCapacity = columns;
    if (m_updateLevel >= 1)
        m_updateLevel = 0;
}

void WaveViewModelInput::setAvailableWidth(int32_t width, bool laneHeaderShown, bool wholeFramesPerColumn)
{
    // The header is taken off after the cap: ring 1000, width 1200 and scale 1 leave 1000 - (12 +
    // 2) = 986 columns. A very narrow width can give a negative count.
    int32_t columns = std::min(m_ringCapacity, width);
    if (laneHeaderShown)
        columns -= laneMargin() + laneGap();
    if (columns == m_columnCount && laneHeaderShown == m_laneHeaderShown
        && wholeFramesPerColumn == m_wholeFramesPerColumn)
        return;
    if (m_updateLevel >= 1)
        m_updateLevel = 0;
    m_columnCount = columns;
    m_laneHeaderShown = laneHeaderShown;
    m_wholeFramesPerColumn = wholeFramesPerColumn;
}

void WaveViewModelInput::setColumns(int32_t count, bool reserve, bool)
{
    setAvailableWidth(count, reserve, m_wholeFramesPerColumn);
}

int32_t WaveViewModelInput::frameAtPixel(int x) const
{
    const double frame = (x - m_mapping.centrePixel) * m_mapping.valuesPerPixel + m_mapping.centreValue;
    // Halves round away from zero, and the limits apply before the cast, which is undefined for
    // values out of range. With centre pixel 100, centre value 5000 and 10 values per pixel, x =
    // 103 gives 5030.
    const double rounded = std::trunc(frame >= 0.0 ? frame + 0.5 : frame - 0.5);
    return rounded < 0.0 ? 0 : static_cast<int32_t>(std::min(rounded, 2147483647.0));
}

WaveDisplayGeometry WaveViewModelInput::geometry() const { return geometryOf(m_mapping); }

void WaveViewModelInput::setGeometry(const WaveDisplayGeometry& geometry) { m_mapping = axisMappingOf(geometry); }

AxisMapping axisMappingOf(const WaveDisplayGeometry& geometry)
{
    const double* v = geometry.values;
    return AxisMapping { v[0], v[1], v[2], v[3], v[4] };
}

WaveDisplayGeometry geometryOf(const AxisMapping& mapping)
{
    WaveDisplayGeometry geometry;
    geometry.values[0] = mapping.extent;
    geometry.values[1] = mapping.centreValue;
    geometry.values[2] = mapping.pixelsPerValue;
    geometry.values[3] = mapping.valuesPerPixel;
    geometry.values[4] = mapping.centrePixel;
    return geometry;
}
