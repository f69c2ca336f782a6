#include "Settings/Options/TQOptions.h"

namespace Options {

void TQOptions::setDefaults()
{
    *this = TQOptions();
}

void TQOptions::readFromElement(const XmlElement& e)
{
    getAttributeDouble(criterionLevel, e.attribute("criterionLevel"));
    getAttributeBool(useDEGGPeaks, e.attribute("useDEGGPeaks"));
    getAttributeDouble(eggPitchThreshold, e.attribute("eggPitchThreshold"));
    getAttributeDouble(smoothingRadius, e.attribute("smoothingRadius"));
    getAttributeDouble(secondPeakDelta, e.attribute("secondPeakDelta"));
    getAttributeDouble(hysteresisAngleDelta, e.attribute("hysteresisAngleDelta"));
}

void TQOptions::writeToElement(XmlElement& e) const
{
    setAttributeDouble(e.getOrCreateAttribute("criterionLevel"), criterionLevel);
    setAttributeBool(e.getOrCreateAttribute("useDEGGPeaks"), useDEGGPeaks);
    setAttributeDouble(e.getOrCreateAttribute("eggPitchThreshold"), eggPitchThreshold);
    setAttributeDouble(e.getOrCreateAttribute("smoothingRadius"), smoothingRadius);
    setAttributeDouble(e.getOrCreateAttribute("secondPeakDelta"), secondPeakDelta);
    setAttributeDouble(e.getOrCreateAttribute("hysteresisAngleDelta"), hysteresisAngleDelta);
}

std::string TQOptions::elementName() const
{
    return "EggOptions";
}

} // namespace Options
