#include "Settings/Options/FilterParam.h"

namespace Options {

void FilterParam::readFromElement(const XmlElement& element)
{
    // A present flag is true only for "true", an empty one included.
    if (const XmlAttribute flag = element.attribute("enabled"))
        enabled = flag.value() == "true";
    getAttributeDouble(frequency, element.attribute("frequency"));
    getAttributeDouble(bandwidth, element.attribute("bandwidth"));
    intensity = kNoIntensity;
    getAttributeDouble(intensity, element.attribute("intensity"));
    hasIntensity = intensity > kNoIntensity;
    gain = 1.0;
    getAttributeDouble(gain, element.attribute("gain"));
}

void FilterParam::writeToElement(XmlElement& element) const
{
    setAttributeBool(element.getOrCreateAttribute("enabled"), enabled);
    setAttributeDouble(element.getOrCreateAttribute("frequency"), frequency);
    setAttributeDouble(element.getOrCreateAttribute("bandwidth"), bandwidth);
    setAttributeDouble(element.getOrCreateAttribute("gain"), gain);
    if (hasIntensity && intensity > kNoIntensity)
        setAttributeDouble(element.getOrCreateAttribute("intensity"), intensity);
}

} // namespace Options
