/*
 * Keeps bound and free rulers in two vectors, converts them to and from "Ruler" elements, and
 * finds the one drawn nearest to a pixel. hotRuler is a raw pointer to a vector element, so the
 * functions that add, remove or reorder rulers reset it. Hit tests use the pixel coordinates
 * recorded in the rulers, not their values.
 */
#include "Settings/Guides/RulerData.h"

#include "Core/Ui/CDPI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The comparison needs values free of NaN to be a valid ordering. Rulers of equal value may end up
// in either order.
void sortByValue(std::vector<RulerData::Ruler>& rulers)
{
    std::sort(rulers.begin(), rulers.end(),
        [](const RulerData::Ruler& a, const RulerData::Ruler& b) { return a.value < b.value; });
}

void writeRuler(XmlElement& element, const RulerData::Ruler& ruler, bool bound)
{
    XmlElement child = element.appendChild("Ruler");
    setAttributeFloat(child.getOrCreateAttribute("f"), ruler.value);
    // Only bound rulers get a filter number, by which readFromElement chooses the vector.
    if (!bound)
        return;
    setAttributeInt(child.getOrCreateAttribute("i"), ruler.index);
    if (ruler.level > RulerData::kNoLevel)
        setAttributeFloat(child.getOrCreateAttribute("d"), ruler.level);
}

} // namespace

// The hot ruler points into the source's vectors, so copies start without one.
RulerData::RulerData(const RulerData& other)
    : LoadableFromXML(other)
    , boundRulers(other.boundRulers)
    , freeRulers(other.freeRulers)
    , valuesInDecibels(other.valuesInDecibels)
{
}

RulerData& RulerData::operator=(const RulerData& other)
{
    // Self-assignment leaves the vectors, and so hotRuler, as they are. Otherwise the elements it
    // pointed to are replaced.
    if (this != &other) {
        boundRulers = other.boundRulers;
        freeRulers = other.freeRulers;
        valuesInDecibels = other.valuesInDecibels;
        hotRuler = nullptr;
    }
    return *this;
}

RulerData::~RulerData() = default;

void RulerData::readFromElement(const XmlElement& element)
{
    clear(true);
    for (const XmlElement& child : element.children("Ruler")) {
        Ruler ruler;
        getAttributeFloat(ruler.value, child.attribute("f"));
        getAttributeInt(ruler.index, child.attribute("i"));
        // NaN fails this test too and is dropped.
        if (!(ruler.value > 0.0f))
            continue;
        if (ruler.index >= 0) {
            getAttributeFloat(ruler.level, child.attribute("d"));
            boundRulers.push_back(ruler);
        } else {
            // Brings any negative stored number to the one value that marks a free ruler.
            ruler.index = -1;
            freeRulers.push_back(ruler);
        }
    }
    sortByValue(boundRulers);
    sortByValue(freeRulers);
}

void RulerData::writeToElement(XmlElement& element) const
{
    for (const Ruler& ruler : boundRulers)
        writeRuler(element, ruler, true);
    writeFreeRulers(element);
}

void RulerData::writeFreeRulers(XmlElement& element) const
{
    for (const Ruler& ruler : freeRulers)
        writeRuler(element, ruler, false);
}

void RulerData::clear(bool alsoFree)
{
    // Reset even when it points to a free ruler that stays.
    hotRuler = nullptr;
    boundRulers.clear();
    if (alsoFree)
        freeRulers.clear();
}

void RulerData::setBoundRulersFromFilters(const std::vector<Options::FilterParam>& filters, int count)
{
    clear(false);
    // The sign is tested before the cast, because a negative count would turn into a huge size_t.
    // A count of 5 with 3 filters gives 3.
    const size_t limit = count > 0 ? std::min(filters.size(), static_cast<size_t>(count)) : 0;
    for (size_t j = 0; j < limit; ++j) {
        const Options::FilterParam& filter = filters[j];
        if (!filter.enabled)
            continue;
        Ruler ruler;
        ruler.value = static_cast<float>(filter.frequency);
        ruler.level = static_cast<float>(filter.intensity);
        // The position counts disabled filters too: with only filters 0 and 2 enabled, the rulers
        // get 0 and 2.
        ruler.index = static_cast<int>(j);
        boundRulers.push_back(ruler);
    }
}

void RulerData::addFreeRuler(float value)
{
    hotRuler = nullptr;
    Ruler ruler;
    ruler.value = value;
    // Inserts before the first ruler that is not smaller, which keeps a sorted list sorted. A new
    // 200 among 100, 200, 300 goes before the old 200.
    auto at = std::find_if(
        freeRulers.begin(), freeRulers.end(), [value](const Ruler& r) { return !(r.value < value); });
    freeRulers.insert(at, ruler);
}

void RulerData::removeRuler(const Ruler* ruler)
{
    for (std::vector<Ruler>* rulers : { &boundRulers, &freeRulers }) {
        // Compares addresses, not values, so the argument must point into this object's own
        // vectors; a copy of a ruler matches nothing.
        auto it
            = std::find_if(rulers->begin(), rulers->end(), [ruler](const Ruler& r) { return &r == ruler; });
        if (it != rulers->end()) {
            hotRuler = nullptr;
            rulers->erase(it);
            return;
        }
    }
}

void RulerData::sortFreeRulers()
{
    hotRuler = nullptr;
    sortByValue(freeRulers);
}

void RulerData::setFreeRulers(const std::vector<Ruler>& rulers)
{
    hotRuler = nullptr;
    // The order is taken as given. addFreeRuler relies on sorted values, so an unsorted list needs
    // sortFreeRulers afterwards.
    freeRulers = rulers;
}

RulerData::Ruler* RulerData::findNearestRuler(int coordinate, int slot)
{
    if (slot < 0 || slot >= 3)
        return nullptr;
    Ruler* best = nullptr;
    double bestDistance = 10000.0;
    for (std::vector<Ruler>* rulers : { &boundRulers, &freeRulers }) {
        for (Ruler& ruler : *rulers) {
            // Subtracting as double avoids integer overflow for extreme coordinates.
            const double distance = std::abs(static_cast<double>(ruler.coordinates[slot]) - coordinate);
            // Free rulers are visited second, so on equal distance a free ruler beats a bound one.
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = &ruler;
            }
        }
    }
    return best && bestDistance <= hitTolerance() ? best : nullptr;
}

void RulerData::setValuesInDecibels(bool toDecibels)
{
    // Without this return, a repeated call would convert the values twice.
    if (toDecibels == valuesInDecibels)
        return;
    for (std::vector<Ruler>* rulers : { &boundRulers, &freeRulers }) {
        for (Ruler& ruler : *rulers) {
            // Amplitude 0.5 becomes about -6.02 dB, and -6.02 dB becomes 0.5 again. The logarithm
            // of 0 is infinite, so an amplitude of 0 is kept. Values change in place, which leaves
            // hotRuler valid.
            const float converted
                = toDecibels ? 20.0f * std::log10(ruler.value) : std::pow(10.0f, ruler.value * 0.05f);
            if (std::isfinite(converted))
                ruler.value = converted;
        }
    }
    valuesInDecibels = toDecibels;
}

double RulerData::hitTolerance()
{
    return 3.5 * CDPI::uiScaleFactor;
}
