#include "Settings/Options/ToneGeneratorOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Options {

void ToneGeneratorOptions::Node::reset()
{
    *this = Node();
}

void ToneGeneratorOptions::Node::readElement(const XmlElement& element)
{
    getAttributeDouble(timeFraction, element.attribute("timeFraction"));
    getAttributeDouble(smoothness, element.attribute("smoothness"));
    getAttributeDouble(duration, element.attribute("duration"));
    getAttributeUInt(color, element.attribute("color"));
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

void ToneGeneratorOptions::Node::writeElement(XmlElement& element) const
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

void ToneGeneratorOptions::Node::sortFilters(bool keepFirstTwo)
{
    if (filters.size() < 2)
        return;
    const auto first = keepFirstTwo ? filters.begin() + 2 : filters.begin();
    // A NaN frequency from a damaged file sorts as the highest, so that the
    // comparison stays a strict weak order.
    auto key = [](double hz) { return std::isnan(hz) ? std::numeric_limits<double>::infinity() : hz; };
    std::sort(first, filters.end(), [&key](const FilterParam& a, const FilterParam& b) {
        if (a.enabled != b.enabled)
            return a.enabled;
        return key(a.frequency) < key(b.frequency);
    });
}

} // namespace Options
