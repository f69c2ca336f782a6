/*
 * Holds one band's edges, strength and switch, and moves them to and from XML attributes.
 * Construction, setting, moving and loading each end by putting the edges in order. The fields are
 * public, so code that writes an edge directly must call normalizeFrequencies itself.
 */
#include "Analysis/Filters/FrequencyFilter.h"

#include <algorithm>
#include <utility>

namespace {
constexpr float kMinimumHalfWidth = 50.0f;
}

FrequencyFilter::FrequencyFilter(float lower, float upper, float strength)
{
    set(lower, upper, strength);
}

void FrequencyFilter::normalizeFrequencies()
{
    if (upperFrequency < lowerFrequency)
        std::swap(lowerFrequency, upperFrequency);
}

void FrequencyFilter::set(float lower, float upper, float newStrength)
{
    lowerFrequency = lower;
    upperFrequency = upper;
    strength = newStrength;
    normalizeFrequencies();
}

void FrequencyFilter::setCenterFrequency(float f)
{
    // A band of 100 to 300 moved to 1000 becomes 900 to 1100. An empty band moved to 20 gets the
    // minimum half-width and becomes -30 to 70, so the lower edge can be negative.
    const float half = std::max((upperFrequency - lowerFrequency) / 2.0f, kMinimumHalfWidth);
    lowerFrequency = f - half;
    upperFrequency = f + half;
    normalizeFrequencies();
}

void FrequencyFilter::readFromElement(const XmlElement& element)
{
    getAttributeFloat(lowerFrequency, element.attribute("lowerFrequency"));
    getAttributeFloat(upperFrequency, element.attribute("upperFrequency"));
    getAttributeBool(enabled, element.attribute("enabled"));
    getAttributeFloat(strength, element.attribute("strength"));
    // Ordering waits until both edges are read, since swapping after the first would compare it
    // with a stale one.
    normalizeFrequencies();
}

void FrequencyFilter::writeToElement(XmlElement& element) const
{
    setAttributeFloat(element.getOrCreateAttribute("lowerFrequency"), lowerFrequency);
    setAttributeFloat(element.getOrCreateAttribute("upperFrequency"), upperFrequency);
    setAttributeBool(element.getOrCreateAttribute("enabled"), enabled);
    setAttributeFloat(element.getOrCreateAttribute("strength"), strength);
}
