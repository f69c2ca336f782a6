/*
 * Puts a single schema entry into a profile by calling a stored writer with the entry's name,
 * under the element name of the list it belongs to.
 */
#include "Dialogs/Customize/Schemas/SaveNamedSchema.h"

#include "Profiles/SchemaManagerBase.h"

#include <utility>

SaveNamedSchema::SaveNamedSchema(const SchemaManagerBase* schemaList, std::string name, Writer schema)
    : schemaList(schemaList)
    , name(std::move(name))
    , schema(std::move(schema))
{
}

SaveNamedSchema::~SaveNamedSchema() = default;

void SaveNamedSchema::writeToElement(XmlElement& element) const
{
    // An empty std::function throws when called, so without a writer the element stays as it is.
    if (schema)
        schema(element, name);
}

std::string SaveNamedSchema::elementName() const
{
    return schemaList ? schemaList->elementName() : std::string();
}
