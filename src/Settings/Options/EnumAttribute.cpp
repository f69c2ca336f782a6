#include "Settings/Options/EnumAttribute.h"

#include "Core/Xml/LoadableFromXML.h"

namespace Options {

void readEnumAttribute(int& field, const XmlAttribute& attribute, int low, int high, int fallback)
{
    if (attribute.isNull()) {
        if (!LoadableFromXML::s_mergeFlag)
            field = fallback;
        return;
    }
    int value = fallback;
    getAttributeInt(value, attribute);
    field = value >= low && value <= high ? value : fallback;
}

} // namespace Options
