/*
 * Copies the two fields to and from XML attributes, parsing under a fixed C locale so the user's
 * locale has no influence.
 */
#include "Core/Math/SizeCxCy.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/XmlAttributes.h"

#include <stdlib.h>

namespace {

// Writes only when the attribute is present, so values the caller set beforehand serve as
// defaults.
void readField(int64_t& field, const XmlAttribute& attribute)
{
    if (!attribute.isNull())
        field = strtol_l(attribute.valueCStr(), nullptr, 10, CLocaleGuard::cLocale());
}

} // namespace

void readSizeCxCy(SizeCxCy& size, const XmlElement& element)
{
    readField(size.cx, element.attribute("cx"));
    readField(size.cy, element.attribute("cy"));
}

void writeSizeCxCy(const SizeCxCy& size, XmlElement& element)
{
    setAttributeLong(element.getOrCreateAttribute("cx"), static_cast<long>(size.cx));
    setAttributeLong(element.getOrCreateAttribute("cy"), static_cast<long>(size.cy));
}
