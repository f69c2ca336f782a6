#include "Core/Xml/SchemaBase.h"

#include "Core/Text/UiTextProvider.h"

SchemaBase::~SchemaBase() = default;

void SchemaBase::readFromElement(const XmlElement& element)
{
    if (s_mergeFlag) {
        // Texts of the user's own file are taken as written.
        getAttributeString(category, element.attribute("category"));
        getAttributeString(description, element.attribute("description"));
        sourceCategory = category;
        sourceDescription = description;
    } else {
        sourceCategory = element.attribute("category").value();
        sourceDescription = element.attribute("description").value();
        category = UiTextProvider::translateContent(sourceCategory);
        description = UiTextProvider::translateContent(sourceDescription);
    }
    XmlAttribute readOnlyAttribute = element.attribute("readOnly");
    if (!readOnlyAttribute.isEmpty())
        readOnly = readOnlyAttribute.value() == "true";
    XmlAttribute isDefaultAttribute = element.attribute("isDefault");
    if (!isDefaultAttribute.isEmpty())
        isDefault = isDefaultAttribute.value() == "true";
    isVisible = true;
    getAttributeBool(isVisible, element.attribute("isVisible"));
}

void SchemaBase::writeToElement(XmlElement& element) const
{
    setAttributeIfNotEmpty(element, "category", category);
    setAttributeIfNotEmpty(element, "description", description);
    setAttributeTrueIf(element, "readOnly", readOnly);
    setAttributeTrueIf(element, "isDefault", isDefault);
    if (!isVisible)
        element.setAttribute("isVisible", "false");
}

void SchemaBase::translateTexts()
{
    if (!sourceDescription.empty())
        description = UiTextProvider::translateContent(sourceDescription);
    if (!sourceCategory.empty())
        category = UiTextProvider::translateContent(sourceCategory);
}
