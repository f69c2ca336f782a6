#include "Settings/Options/ModifierParam.h"

#include "Settings/Options/ToneGeneratorAttributes.h"

namespace Options {

ModifierParam::~ModifierParam() = default;

void ModifierParam::readFromElement(const XmlElement& element)
{
    readGeneratorFlag(enabled, element.attribute("enabled"));
}

void ModifierParam::writeToElement(XmlElement& element) const
{
    setAttributeBool(element.getOrCreateAttribute("enabled"), enabled);
}

// A modifier of no known kind shows no editor.
void ModifierParam::acceptClient(Client& /*client*/, int /*target*/) const { }

} // namespace Options
