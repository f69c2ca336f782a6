#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

namespace Options {

// Axis ranges, cycle-detection parameters and curves of the vibrato view.
// Nothing of it is stored: reading and writing do nothing, so the record
// always starts from its defaults. Main thread only.
class VibratoDisplaySettings : public LoadableFromXML {
public:
    VibratoDisplaySettings() = default;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    void setDefaults();
    void setShowRate(bool on) { showRate = on; }
    void setShowExtent(bool on) { showExtent = on; }

    // Whether the eight numeric parameters are equal; the flags are not compared.
    bool sameParameters(const VibratoDisplaySettings& other) const;

    double rateFrom = -5.0; // Hz
    double rateTo = 10.0; // Hz
    double extentFrom = 0.0; // cents
    double extentTo = 200.0; // cents
    double meanInterval = 0.2; // seconds
    double peakThreshold = 5.0; // cents
    double minimumPeriod = 0.025; // seconds
    double maxMeanStep = 100.0;
    bool showRate = true;
    bool showExtent = true;
    bool highlightCurrentCycle = false;
};

} // namespace Options
