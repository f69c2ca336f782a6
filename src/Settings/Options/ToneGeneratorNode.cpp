/*
 * Loads, stores and edits the filter rows and timing of one resonance node. Reading replaces the
 * rows and leaves them sorted; the editing methods change rows in place and do not sort, so a
 * caller that needs the order calls sortFilters itself. Row positions carry meaning between calls:
 * rows 0 and 1 take the two formant frequencies, and a ResonanceHandle names its row by index.
 * Sorting or resizing therefore makes earlier handles point at other rows.
 */
#include "Settings/Options/ToneGeneratorNode.h"

#include "Settings/Options/ToneGeneratorAttributes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Options {

void ToneGeneratorNode::reset()
{
    *this = ToneGeneratorNode();
}

void ToneGeneratorNode::readElement(const XmlElement& element)
{
    getAttributeDouble(timeFraction, element.attribute("timeFraction"));
    getAttributeDouble(smoothness, element.attribute("smoothness"));
    getAttributeDouble(duration, element.attribute("duration"));
    getAttributeUInt(color, element.attribute("color"));
    // The attribute is missing whenever the diameter was not above 0 at writing, so absence has to
    // mean 0 and must not keep the value held before.
    lipdiameter = 0.0;
    getAttributeDouble(lipdiameter, element.attribute("lipdiameter"));

    filters.clear();
    for (const XmlElement& row : element.firstChild("Filters").children("Filter")) {
        FilterParam filter;
        filter.readFromElement(row);
        filters.push_back(filter);
    }
    sortFilters(false);
}

void ToneGeneratorNode::writeElement(XmlElement& element) const
{
    setAttributeDouble(element.getOrCreateAttribute("timeFraction"), timeFraction);
    setAttributeDouble(element.getOrCreateAttribute("smoothness"), smoothness);
    setAttributeDouble(element.getOrCreateAttribute("duration"), duration);
    setAttributeUInt(element.getOrCreateAttribute("color"), color);
    if (lipdiameter > 0.0)
        setAttributeDouble(element.getOrCreateAttribute("lipdiameter"), lipdiameter);
    else
        element.removeAttribute("lipdiameter");

    // Writing over an earlier node must not leave its rows behind.
    while (XmlElement old = element.firstChild("Filters"))
        element.removeChild(old);
    if (filters.empty())
        return;
    XmlElement list = element.appendChild("Filters");
    for (const FilterParam& filter : filters) {
        XmlElement row = list.appendChild("Filter");
        filter.writeToElement(row);
    }
}

// The sort is stable, so rows of equal rank keep their order. Rows 700 Hz off, 1200 Hz on, 500 Hz
// on become 500, 1200, 700.
void ToneGeneratorNode::sortFilters(bool keepFirstTwo)
{
    // This also keeps begin() + 2 within the vector; with exactly two rows kept in place the
    // sorted range is empty.
    if (filters.size() < 2)
        return;
    const auto first = keepFirstTwo ? filters.begin() + 2 : filters.begin();
    // A NaN frequency set by code sorts as the highest, so that the
    // comparison stays a strict weak order.
    auto key = [](double hz) { return std::isnan(hz) ? std::numeric_limits<double>::infinity() : hz; };
    std::stable_sort(first, filters.end(), [&key](const FilterParam& a, const FilterParam& b) {
        if (a.enabled != b.enabled)
            return a.enabled;
        return key(a.frequency) < key(b.frequency);
    });
}

void ToneGeneratorNode::setTimeFraction(double t)
{
    // NaN is tested first because std::clamp would pass it through.
    timeFraction = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
}

void ToneGeneratorNode::setTransition(double newSmoothness, double newDuration)
{
    smoothness = newSmoothness;
    duration = newDuration;
}

void ToneGeneratorNode::assignFilters(const ToneGeneratorNode& other)
{
    filters = other.filters;
    lipdiameter = other.lipdiameter;
}

// The row must exist; callers test the size first.
void ToneGeneratorNode::setRowFrequency(size_t row, double hz)
{
    filters[row].setFrequency(hz);
    filters[row].enabled = true;
}

void ToneGeneratorNode::copyFiltersFrom(const ToneGeneratorNode& other, double f1, double f2)
{
    // A node given as its own source skips the copy and just takes f1 and f2. Otherwise only the
    // FilterParamBase part of a row is assigned, so what FilterParam adds to it stays as it was
    // here.
    if (&other != this) {
        filters.resize(other.filters.size());
        for (size_t i = 0; i < filters.size(); ++i)
            static_cast<FilterParamBase&>(filters[i]) = other.filters[i];
    }
    if (f1 > 0.0 && !filters.empty())
        setRowFrequency(0, f1);
    if (f2 > 0.0 && filters.size() >= 2)
        setRowFrequency(1, f2);
}

void ToneGeneratorNode::setFiltersFromFrequencies(const std::vector<double>& frequencies, double bandwidth)
{
    filters.assign(frequencies.size(), FilterParam());
    for (size_t i = 0; i < frequencies.size(); ++i) {
        filters[i].frequency = frequencies[i];
        filters[i].bandwidth = bandwidth;
        filters[i].enabled = true;
    }
}

// Rows past the end of the source stay at their defaults: growing 2 rows to 5 from a source of 4
// copies rows 2 and 3 and leaves row 4 default. The node is never shrunk.
void ToneGeneratorNode::growFiltersFrom(size_t n, const ToneGeneratorNode& source)
{
    const size_t old = filters.size();
    if (old >= n)
        return;
    filters.resize(n);
    for (size_t i = old; i < n && i < source.filters.size(); ++i)
        filters[i] = source.filters[i];
}

const FilterParam& ToneGeneratorNode::filterAt(const ResonanceHandle& handle) const
{
    static const FilterParam kDefaultRow;
    if (handle.index < 0 || size_t(handle.index) >= filters.size())
        return kDefaultRow;
    return filters[size_t(handle.index)];
}

// Returns false and changes nothing when the index points at no row. The rows are not sorted
// afterwards, so the index stays right during a drag.
bool ToneGeneratorNode::setFilterFromHandle(const ResonanceHandle& handle, bool withIntensity)
{
    if (handle.index < 0 || size_t(handle.index) >= filters.size())
        return false;
    FilterParam& row = filters[size_t(handle.index)];
    row.frequency = handle.frequency;
    if (withIntensity) {
        row.intensity = handle.intensity;
        row.hasIntensity = true;
    }
    return true;
}

std::pair<double, double> ToneGeneratorNode::firstTwoFrequencies() const
{
    if (filters.size() < 2)
        return { 0.0, 0.0 };
    return { filters[0].frequency, filters[1].frequency };
}

} // namespace Options
