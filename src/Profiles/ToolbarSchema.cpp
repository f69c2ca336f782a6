/*
 * Stores a toolbar layout as a nested table plus two flags, and owns the shared manager of the
 * named layouts.
 */
#include "Profiles/ToolbarSchema.h"

ToolbarSchema::~ToolbarSchema() = default;

void ToolbarSchema::readFromElement(const XmlElement& element)
{
    table.readFromElement(element.firstChild("Toolbars"));
    getAttributeBool(readOnly, element.attribute("readOnly"));
    getAttributeBool(isDefault, element.attribute("isDefault"));
}

void ToolbarSchema::writeToElement(XmlElement& element) const
{
    // Appends a new child on each call, so the element should be fresh: reading looks only at the
    // first "Toolbars".
    XmlElement toolbars = element.appendChild("Toolbars");
    table.writeToElement(toolbars);
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
}

ToolbarSchemaManager& ToolbarSchema::globalManager()
{
    static ToolbarSchemaManager manager = [] {
        ToolbarSchemaManager created;
        created.setDefaultName("Standard");
        return created;
    }();
    return manager;
}
