#include "Settings/Guides/VibratoDisplaySettings.h"

namespace Options {

// Nothing of the record is stored (see the header): it always starts from its defaults.
void VibratoDisplaySettings::readFromElement(const XmlElement&) { }

void VibratoDisplaySettings::writeToElement(XmlElement&) const { }

std::string VibratoDisplaySettings::elementName() const
{
    return "VibratoSettings";
}

void VibratoDisplaySettings::setDefaults()
{
    *this = VibratoDisplaySettings();
}

bool VibratoDisplaySettings::sameParameters(const VibratoDisplaySettings& other) const
{
    return rateFrom == other.rateFrom && rateTo == other.rateTo && extentFrom == other.extentFrom
        && extentTo == other.extentTo && meanInterval == other.meanInterval
        && peakThreshold == other.peakThreshold && minimumPeriod == other.minimumPeriod
        && maxMeanStep == other.maxMeanStep;
}

} // namespace Options
