#include "Settings/Options/ToneGeneratorAttributes.h"

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Options/EnumAttribute.h"

#include <algorithm>

namespace Options {

void readGeneratorFlag(bool& field, const XmlAttribute& attribute)
{
    if (attribute)
        field = attribute.value() == "true";
}

void readGeneratorEnum(int& field, const XmlAttribute& attribute, int count, int fallback)
{
    readEnumAttribute(field, attribute, 0, count - 1, fallback);
}

void readClampedInt(int& field, const XmlAttribute& attribute, int low, int high)
{
    if (getAttributeInt(field, attribute))
        field = std::clamp(field, low, high);
}

void readClampedDouble(double& field, const XmlAttribute& attribute, double low, double high)
{
    // The reader never stores a NaN or an infinity.
    if (getAttributeDouble(field, attribute))
        field = std::clamp(field, low, high);
}

void readLacunarity(double& field, const XmlAttribute& attribute)
{
    if (getAttributeDouble(field, attribute) && field > 1.0)
        field = std::clamp(field, 1.001, 1000.0);
}

} // namespace Options
