/*
 * Converts a vowel chart profile to and from its XML element. Reading keeps each text twice, raw
 * and translated; writing uses only the raw one, and translateTexts derives the shown one from it
 * again.
 */
#include "Guides/VowelChart/IPAChartData.h"

#include "Core/Text/UiTextProvider.h"
#include "Core/Xml/XmlAttributes.h"

namespace {
// True only for exactly "true"; a missing attribute keeps the flag.
void readFlag(bool& flag, const XmlAttribute& attribute)
{
    if (attribute)
        flag = attribute.value() == "true";
}
}

void IPAChartData::readFromElement(const XmlElement& element)
{
    untranslatedDescription = element.attribute("description").value();
    untranslatedCategory = element.attribute("category").value();
    description = UiTextProvider::translateContent(untranslatedDescription);
    category = UiTextProvider::translateContent(untranslatedCategory);
    readFlag(readOnly, element.attribute("readOnly"));
    readFlag(isDefault, element.attribute("isDefault"));

    // Reading into a used object replaces its vowels and texts, while a flag whose attribute is
    // missing keeps its earlier value.
    vowels.clear();
    // Each child becomes a vowel whatever its element name, in document order.
    for (const XmlElement& child : element.children()) {
        Vowel vowel;
        vowel.symbol = QString::fromStdString(child.attribute("c").value());
        getAttributeFloat(vowel.f1, child.attribute("f1"));
        getAttributeFloat(vowel.f2, child.attribute("f2"));
        vowels.push_back(vowel);
    }
}

void IPAChartData::writeToElement(XmlElement& element) const
{
    element.setAttribute("description", untranslatedDescription);
    element.setAttribute("category", untranslatedCategory);
    element.setAttribute("readOnly", readOnly ? "true" : "false");
    element.setAttribute("isDefault", isDefault ? "true" : "false");
    for (const Vowel& vowel : vowels) {
        // Children are appended without removing existing ones, so writing twice to the same
        // element would double the vowels.
        XmlElement child = element.appendChild("Vowel");
        child.setAttribute("c", vowel.symbol.toStdString());
        setAttributeFloat(child.getOrCreateAttribute("f1"), vowel.f1);
        setAttributeFloat(child.getOrCreateAttribute("f2"), vowel.f2);
    }
}

void IPAChartData::translateTexts()
{
    // Without this check, a text set only in its shown form would be replaced by the translation
    // of an empty string.
    if (!untranslatedDescription.empty())
        description = UiTextProvider::translateContent(untranslatedDescription);
    if (!untranslatedCategory.empty())
        category = UiTextProvider::translateContent(untranslatedCategory);
}
