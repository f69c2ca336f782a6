/*
 * Takes a snapshot of a view's axis, size and control layout, then answers hit tests and
 * coordinate questions from it; after a resize or zoom a new object is needed.
 */
#include "Views/Frequency/States/FreqViewFilterGeometry.h"

#include "Analysis/Filters/FilterHandles.h"
#include "Views/Frequency/View/FrequencyView.h"

FreqViewFilterGeometry::FreqViewFilterGeometry(FrequencyView& view)
    : m_axis(view.frequencyAxis())
    , m_vertical(view.isFrequencyVertical())
{
    // The hit test counts a vertical axis from the far end when the axis says it is inverted.
    m_axis.setInverted(m_vertical);
    // Points into this object, so a member-wise copy would still refer to the axis of its source.
    m_geometry.axis = &m_axis;
    m_geometry.width = view.viewWidth();
    m_geometry.height = view.viewHeight();
    m_geometry.orientation = m_vertical ? 1 : 0;
    // The controls lie across the frequency axis, hence the width when that axis is vertical.
    m_geometry.buttons.init(m_vertical ? m_geometry.width : m_geometry.height, m_geometry.orientation, 0);
}

int FreqViewFilterGeometry::hitTest(FrequencyFilterData& data, QPoint p, FrequencyFilter*& band)
{
    return FilterHandles::findFilterPx(data, p.x(), p.y(), m_geometry, band);
}

double FreqViewFilterGeometry::axisCoordinate(QPoint p) const
{
    // With height 100, y = 99 gives 0 and y = 0 gives 99.
    return m_vertical ? double(m_geometry.height - 1 - p.y()) : double(p.x());
}

double FreqViewFilterGeometry::frequencyAtCoordinate(double c) const
{
    return m_axis.pixelToFrequency(c);
}

double FreqViewFilterGeometry::coordinateOfFrequency(double f) const
{
    return m_axis.frequencyToPixel(f);
}

int FreqViewFilterGeometry::strengthCoordinate(QPoint p) const
{
    return m_vertical ? p.x() : p.y();
}
