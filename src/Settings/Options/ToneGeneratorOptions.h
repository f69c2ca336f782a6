#pragma once

#include "Core/Xml/XmlElement.h"
#include "Settings/Options/FilterParam.h"

#include <cstdint>
#include <vector>

namespace Options {

// The tone generator's settings record. So far it carries its resonance
// node, which the main option set also stores ("DefaultFormantNode").
class ToneGeneratorOptions {
public:
    // One resonance node: the filter rows that shape the generated sound at
    // one point of the node time line. A plain value; copies carry every row.
    // Main thread only.
    class Node {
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

        double timeFraction = 0.0; // 0..1 of the generated duration
        double smoothness = 20.0;
        double duration = 0.0; // 0: derived from smoothness
        uint32_t color = 0;
        std::vector<FilterParam> filters;
        double lipdiameter = 0.0; // 0: not set
    };
};

} // namespace Options
