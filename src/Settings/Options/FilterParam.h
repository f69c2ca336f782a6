#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Options/FilterParamBase.h"

namespace Options {

// One resonance filter row as stored: a "Filter" element of its node's
// "Filters" list (the list names the element). Main thread only.
class FilterParam : public LoadableFromXML, public FilterParamBase {
public:
    // "enabled", "frequency" and "bandwidth" change only when present; gain
    // and intensity start from 1 and none before their attributes are read.
    void readFromElement(const XmlElement& element) override;
    // "intensity" only when one is set.
    void writeToElement(XmlElement& element) const override;

    static constexpr double kNoIntensity = -10000.0;
};

} // namespace Options
