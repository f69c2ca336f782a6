#pragma once

// A frequency view's geometry as the band hit test and the filter states see it: the view's
// frequency axis (counted from the bottom when it runs vertically), its size and the layout of a
// band's controls and strength scale across the view. Made from the view when needed.
// Threads: main thread only. A plain value; it copies the axis.

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FilterViewGeometry.h"

#include <QPoint>

class FrequencyFilter;
class FrequencyFilterData;
class FrequencyView;

class FreqViewFilterGeometry {
public:
    explicit FreqViewFilterGeometry(FrequencyView& view);
    FreqViewFilterGeometry(const FreqViewFilterGeometry&) = delete;
    FreqViewFilterGeometry& operator=(const FreqViewFilterGeometry&) = delete;

    // The hit code (FilterHandles::HitCode) at p; band gets the band hit, else nullptr.
    int hitTest(FrequencyFilterData& data, QPoint p, FrequencyFilter*& band);

    // The coordinate of p along the frequency axis, growing with frequency.
    double axisCoordinate(QPoint p) const;
    double frequencyAtCoordinate(double c) const;
    double coordinateOfFrequency(double f) const;
    // The coordinate of p along the strength scale (across the frequency axis).
    int strengthCoordinate(QPoint p) const;

    const FilterViewGeometry& geometry() const { return m_geometry; }
    const ButtonPositions& buttons() const { return m_geometry.buttons; }

private:
    LinLogConverter m_axis;
    FilterViewGeometry m_geometry;
    bool m_vertical;
};
