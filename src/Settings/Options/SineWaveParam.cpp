#include "Settings/Options/SineWaveParam.h"

namespace Options {

void SineWaveParam::readFromElement(const XmlElement& element)
{
    ModifierParam::readFromElement(element);
    getAttributeDouble(frequency, element.attribute("frequency"));
    getAttributeDouble(amplitude, element.attribute("amplitude"));
}

void SineWaveParam::writeToElement(XmlElement& element) const
{
    ModifierParam::writeToElement(element);
    setAttributeDouble(element.getOrCreateAttribute("frequency"), frequency);
    setAttributeDouble(element.getOrCreateAttribute("amplitude"), amplitude);
}

void SineWaveParam::acceptClient(Client& client, int target) const
{
    client.onSineWaveParam(target);
}

} // namespace Options
