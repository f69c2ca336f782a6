#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <functional>
#include <string>

class SchemaManagerBase;

// A write-only profile part: the element of a schema list holding one entry
// under a name. Neither the list nor the entry is owned.
//
// Threads: main thread only.
class SaveNamedSchema : public LoadableFromXML {
public:
    using Writer = std::function<void(XmlElement& table, const std::string& name)>;

    SaveNamedSchema(const SchemaManagerBase* schemaList, std::string name, Writer schema);
    ~SaveNamedSchema() override;

    // Only written: the saved file is read back by the list it belongs to.
    void readFromElement(const XmlElement&) override { }
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override;

    const SchemaManagerBase* schemaList;
    std::string name;
    Writer schema;
};
