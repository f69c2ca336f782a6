#pragma once

#include "Core/Xml/XmlElement.h"
#include "Settings/Options/FilterParam.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Options {

// A resonance the frequency views drag: its row, frequency and intensity.
struct ResonanceHandle {
    float frequency = 0.0f;
    float intensity = 0.0f;
    int32_t index = -1;
};

// One resonance node of the generator: the filter rows that shape the sound at
// one point of the node time line. A plain value; copies carry every row.
// Main thread only.
class ToneGeneratorNode {
public:
    // Back to the defaults, all rows removed.
    void reset();

    // Reads the attributes present and replaces the rows by the "Filter"
    // children of "Filters", then sorts them.
    void readElement(const XmlElement& element);
    // Writes the attributes ("lipdiameter" only when above 0) and, when
    // there are rows, "Filters" with one "Filter" per row; an earlier
    // "Filters" of the element is replaced.
    void writeElement(XmlElement& element) const;

    // Enabled rows before disabled ones, each group by ascending frequency;
    // with keepFirstTwo the first two rows stay in place.
    void sortFilters(bool keepFirstTwo);

    // Held within 0..1.
    void setTimeFraction(double t);
    void setTransition(double newSmoothness, double newDuration);
    // Rows and lip diameter become copies of the other node's.
    void assignFilters(const ToneGeneratorNode& other);
    // The other node's rows, then rows 0 and 1 set from f1 and f2 where they are above 0.
    void copyFiltersFrom(const ToneGeneratorNode& other, double f1, double f2);
    // One enabled row per frequency, with the bandwidth, gain 1 and no intensity.
    void setFiltersFromFrequencies(const std::vector<double>& frequencies, double bandwidth);
    // Grows to n rows, the added ones copied from the source row by row.
    void growFiltersFrom(size_t n, const ToneGeneratorNode& source);
    // Row i takes the first member of item i as frequency, with its default bandwidth.
    template <class Items> void setFilterFrequencies(const Items& items);
    // The handle's row, or a shared default row when the index points at none.
    const FilterParam& filterAt(const ResonanceHandle& handle) const;
    bool setFilterFromHandle(const ResonanceHandle& handle, bool withIntensity);
    // Rows 0 and 1, or (0, 0) with fewer than two rows.
    std::pair<double, double> firstTwoFrequencies() const;

    double timeFraction = 0.0; // 0..1 of the generated duration
    double smoothness = 20.0;
    double duration = 0.0; // 0: derived from smoothness
    uint32_t color = 0;
    std::vector<FilterParam> filters;
    double lipdiameter = 0.0; // 0: not set

private:
    void setRowFrequency(size_t row, double hz);
};

template <class Items> void ToneGeneratorNode::setFilterFrequencies(const Items& items)
{
    if (filters.size() < items.size())
        filters.resize(items.size());
    size_t row = 0;
    for (const auto& item : items)
        filters[row++].setFrequency(double(float(item.first)));
}

} // namespace Options
