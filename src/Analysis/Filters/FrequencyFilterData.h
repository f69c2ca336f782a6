#pragma once

#include "Analysis/Filters/FrequencyFilter.h"
#include "Core/Xml/LoadableFromXML.h"

#include <utility>
#include <vector>

class LinLogConverter;

// An ordered list of frequency bands that the spectral filter keeps
// (inclusive) or removes (exclusive), with the views' hover and solo state.
// hoveredFilter and soloFilter point into filters; every change of the
// vector clears them with hoveredPart. A filter counts when it is the solo
// filter, or, without one, when it is enabled. Its owner names its element.
// Main thread only.
class FrequencyFilterData : public LoadableFromXML {
public:
    explicit FrequencyFilterData(bool inclusive);
    // Copies the list and the three flags; no hover state, anyEnabled false.
    FrequencyFilterData(const FrequencyFilterData& other);
    // As copying, but anyEnabled stays.
    FrequencyFilterData& operator=(const FrequencyFilterData& other);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;

    void clear();
    // Adds a band sized on the screen around f, or beside the last band when
    // f is outside the visible range; sorts.
    void addFilterAt(const LinLogConverter& axis, double f);
    // Appends without sorting.
    void addFilter(float lower, float upper);
    void setFirstTwoLines(float f1, float f2);
    void deleteCurrentFilter();
    void deleteFilter(int position);
    void activateAll();
    void disableAll();
    void setInclusive(bool inclusive);
    void toggleSolo();
    void setCurrentFilter(FrequencyFilter* filter, int part, bool extra);
    void updateHasEnabledFilters();
    // One (lower, upper) pair per counting filter, edges raised to 0 and rounded.
    void getFrequencyRanges(std::vector<std::pair<int, int>>& ranges) const;
    bool counts(const FrequencyFilter& filter) const;

    std::vector<FrequencyFilter> filters;
    FrequencyFilter* hoveredFilter = nullptr;
    FrequencyFilter* soloFilter = nullptr;
    int hoveredPart = 0;
    bool hoveredExtra = false;
    bool inclusive;
    bool active = true;
    bool useCurve = false;
    bool anyEnabled = false;

private:
    void clearHoverState();
    void sortFilters();
    float newStrength() const { return inclusive ? 1.0f : 0.0f; }
};
