#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <string>

namespace Options {

// Parameters of the EGG analysis, stored as "EggOptions". Main thread only.
class TQOptions : public LoadableFromXML {
public:
    TQOptions() = default;

    // Attributes that are absent or empty leave their fields; the record is
    // not reset first.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    void setDefaults();

    double criterionLevel = 0.5; // fraction of the cycle's amplitude
    bool useDEGGPeaks = true;
    double eggPitchThreshold = 0.65;
    double smoothingRadius = 1.5;
    double secondPeakDelta = 10.0;
    double hysteresisAngleDelta = 4.0;
};

} // namespace Options
