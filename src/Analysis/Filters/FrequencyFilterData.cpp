/*
 * Edits the band list, loads and saves it, and turns the counting bands into integer frequency
 * ranges. Hover and solo are raw pointers into the vector, so edits that move, add or remove bands
 * finish by clearing them. The editing methods that add or delete bands also refresh anyEnabled. A
 * view normally sets the current band first, and deleting or soloing then acts on it.
 */
#include "Analysis/Filters/FrequencyFilterData.h"

#include "Analysis/Display/LinLogConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double roundHalfAway(double value)
{
    return std::round(value);
}

// An edge raised to 0 (not-a-number too) and rounded; edges beyond the
// integers are held at the largest one.
int rangeEdge(float edge)
{
    // std::max returns its first argument when compared with not-a-number, so 0.0 must stay first.
    // Adding a half before truncating rounds: 99.5 gives 100, and -30 gives 0.
    const double raised = std::max(0.0, static_cast<double>(edge)) + 0.5;
    // Checked before the cast, because converting a double outside the int range is undefined.
    if (raised >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(raised);
}

} // namespace

FrequencyFilterData::FrequencyFilterData(bool inclusiveList)
    : inclusive(inclusiveList)
{
}

// The hover and solo pointers are left at null, as the source's pointers refer to the source's own
// vector.
FrequencyFilterData::FrequencyFilterData(const FrequencyFilterData& other)
    : LoadableFromXML(other)
    , filters(other.filters)
    , inclusive(other.inclusive)
    , active(other.active)
    , useCurve(other.useCurve)
{
}

FrequencyFilterData& FrequencyFilterData::operator=(const FrequencyFilterData& other)
{
    // Without this, assigning a list to itself would drop its hover and solo state.
    if (this == &other)
        return *this;
    LoadableFromXML::operator=(other);
    filters = other.filters;
    inclusive = other.inclusive;
    active = other.active;
    useCurve = other.useCurve;
    clearHoverState();
    hoveredExtra = false;
    return *this;
}

void FrequencyFilterData::clearHoverState()
{
    hoveredFilter = nullptr;
    soloFilter = nullptr;
    hoveredPart = 0;
}

void FrequencyFilterData::sortFilters()
{
    // Bands with the same lower edge go widest first: 100 to 500 comes before 100 to 200. Sorting
    // moves bands under existing pointers, so callers clear the hover state afterwards.
    std::stable_sort(filters.begin(), filters.end(), [](const FrequencyFilter& a, const FrequencyFilter& b) {
        if (a.lowerFrequency != b.lowerFrequency)
            return a.lowerFrequency < b.lowerFrequency;
        return a.upperFrequency > b.upperFrequency;
    });
}

void FrequencyFilterData::readFromElement(const XmlElement& element)
{
    filters.clear();
    for (const XmlElement& child : element.children("Filter")) {
        FrequencyFilter filter;
        filter.readFromElement(child);
        filters.push_back(filter);
    }
    // Assigned directly, since setInclusive would overwrite the strengths just read.
    getAttributeBool(inclusive, element.attribute("inclusive"));
    getAttributeBool(active, element.attribute("active"));
    getAttributeBool(useCurve, element.attribute("useCurve"));
    sortFilters();
    clearHoverState();
}

void FrequencyFilterData::writeToElement(XmlElement& element) const
{
    for (const FrequencyFilter& filter : filters) {
        XmlElement child = element.appendChild("Filter");
        filter.writeToElement(child);
    }
    setAttributeBool(element.getOrCreateAttribute("inclusive"), inclusive);
    setAttributeBool(element.getOrCreateAttribute("active"), active);
    setAttributeBool(element.getOrCreateAttribute("useCurve"), useCurve);
}

void FrequencyFilterData::clear()
{
    filters.clear();
    clearHoverState();
}

void FrequencyFilterData::addFilterAt(const LinLogConverter& axis, double f)
{
    // A fifteenth of the axis: 600 pixels give a half-width of 40.
    const double half = roundHalfAway(axis.pixelLength() / 15.0);
    const double first = axis.pixelToFrequency(axis.firstPixel());
    const double last = axis.pixelToFrequency(axis.pixelLength());
    // The axis may run either way, and std::clamp below needs its limits in order.
    const double low = std::min(first, last);
    const double high = std::max(first, last);

    double lower = 0.0;
    double upper = 0.0;
    if (f > low && f < high) {
        // Held at least half a width from pixel 0, so the band keeps its full size: a click at
        // pixel 10 with half 40 gives pixels 0 to 80.
        const double p = std::max(roundHalfAway(axis.frequencyToPixel(f)), half);
        lower = axis.pixelToFrequency(p - half);
        upper = axis.pixelToFrequency(p + half);
    } else {
        // The new band starts half a width past the last band's upper edge and is 0.6 of that
        // wide. With half 40 and that edge at pixel 200 it covers 240 to 264; an empty list gives
        // 40 to 64.
        double p0 = 0.0;
        if (!filters.empty())
            p0 = roundHalfAway(
                axis.frequencyToPixel(std::clamp<double>(filters.back().upperFrequency, low, high)));
        lower = axis.pixelToFrequency(p0 + half);
        upper = axis.pixelToFrequency(p0 + half + 0.6 * half);
    }
    filters.emplace_back(static_cast<float>(lower), static_cast<float>(upper), newStrength());
    sortFilters();
    clearHoverState();
    updateHasEnabledFilters();
}

void FrequencyFilterData::addFilter(float lower, float upper)
{
    filters.emplace_back(lower, upper, newStrength());
    clearHoverState();
    updateHasEnabledFilters();
}

void FrequencyFilterData::setFirstTwoLines(float f1, float f2)
{
    // Missing bands are added with both edges at 0, so centring gives them the minimum width.
    // Existing bands are moved in place, which leaves pointers to them valid.
    if (filters.size() < 2) {
        filters.resize(2);
        clearHoverState();
        updateHasEnabledFilters();
    }
    filters[0].setCenterFrequency(f1);
    filters[1].setCenterFrequency(f2);
}

void FrequencyFilterData::deleteCurrentFilter()
{
    // Erases only when the pointer lies within the current storage; its offset from the start is
    // the index.
    if (hoveredFilter && hoveredFilter >= filters.data() && hoveredFilter < filters.data() + filters.size()) {
        filters.erase(filters.begin() + (hoveredFilter - filters.data()));
        clearHoverState();
    }
    hoveredFilter = nullptr;
    updateHasEnabledFilters();
}

void FrequencyFilterData::deleteFilter(int position)
{
    if (position < 0 || position >= static_cast<int>(filters.size()))
        return;
    filters.erase(filters.begin() + position);
    clearHoverState();
    updateHasEnabledFilters();
}

void FrequencyFilterData::activateAll()
{
    for (FrequencyFilter& filter : filters)
        filter.enabled = true;
    anyEnabled = !filters.empty();
}

void FrequencyFilterData::disableAll()
{
    for (FrequencyFilter& filter : filters)
        filter.enabled = false;
    anyEnabled = false;
}

void FrequencyFilterData::setInclusive(bool flag)
{
    // Must come first, as newStrength reads the flag. Each band's strength is then replaced by 1
    // or 0, losing any value set by the slider.
    inclusive = flag;
    for (FrequencyFilter& filter : filters)
        filter.strength = newStrength();
}

void FrequencyFilterData::toggleSolo()
{
    if (!hoveredFilter || filters.size() < 2)
        return;
    // Soloing the same band again ends the solo; another band takes it over.
    soloFilter = soloFilter == hoveredFilter ? nullptr : hoveredFilter;
}

void FrequencyFilterData::setCurrentFilter(FrequencyFilter* filter, int part, bool extra)
{
    hoveredFilter = filter;
    hoveredPart = part;
    hoveredExtra = extra;
}

void FrequencyFilterData::updateHasEnabledFilters()
{
    anyEnabled = std::any_of(
        filters.begin(), filters.end(), [](const FrequencyFilter& filter) { return filter.enabled; });
}

bool FrequencyFilterData::counts(const FrequencyFilter& filter) const
{
    // The solo band counts even when disabled. It is matched by address, so the argument must be
    // an element of filters, not a copy.
    return soloFilter ? &filter == soloFilter : filter.enabled;
}

void FrequencyFilterData::getFrequencyRanges(std::vector<std::pair<int, int>>& ranges) const
{
    ranges.clear();
    ranges.reserve(filters.size());
    // Pairs follow list order and overlapping bands are not merged.
    for (const FrequencyFilter& filter : filters) {
        if (counts(filter))
            ranges.emplace_back(rangeEdge(filter.lowerFrequency), rangeEdge(filter.upperFrequency));
    }
}
