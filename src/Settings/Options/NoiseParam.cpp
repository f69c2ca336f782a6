#include "Settings/Options/NoiseParam.h"

#include "Settings/Options/ToneGeneratorAttributes.h"

namespace Options {

void NoiseParam::readFromElement(const XmlElement& element)
{
    ModifierParam::readFromElement(element);
    getAttributeDouble(frequency, element.attribute("frequency"));
    getAttributeDouble(amplitude, element.attribute("amplitude"));
    readClampedInt(numOvertones, element.attribute("numOvertones"), 0, kMaxOvertones);
    readLacunarity(lacunarity, element.attribute("lacunarity"));
    getAttributeDouble(dbDelta, element.attribute("dbDelta"));
}

void NoiseParam::writeToElement(XmlElement& element) const
{
    ModifierParam::writeToElement(element);
    setAttributeDouble(element.getOrCreateAttribute("frequency"), frequency);
    setAttributeDouble(element.getOrCreateAttribute("amplitude"), amplitude);
    setAttributeInt(element.getOrCreateAttribute("numOvertones"), numOvertones);
    setAttributeDouble(element.getOrCreateAttribute("lacunarity"), lacunarity);
    setAttributeDouble(element.getOrCreateAttribute("dbDelta"), dbDelta);
}

void NoiseParam::acceptClient(Client& client, int target) const
{
    client.onNoiseParam(target);
}

} // namespace Options
