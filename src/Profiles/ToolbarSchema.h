#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"
#include "Profiles/ToolbarTable.h"

// A named toolbar layout; its manager stores the name. Stored as
// "ToolbarSchema" with "readOnly", "isDefault" and the child "Toolbars".
class ToolbarSchema : public LoadableFromXML {
public:
    ~ToolbarSchema() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ToolbarSchema"; }

    // The process-wide manager whose current schema the main window's
    // toolbars are built from; created on first use with the default name
    // "Standard". Main thread only.
    static SchemaManager<ToolbarSchema, IsNotCategorized, TranslateNames>& globalManager();

    ToolbarTable table;
    bool readOnly = false;
    bool isDefault = false;
};

// A toolbar layout has no category and no visibility; the fall-back layout is
// empty.
template <> struct SchemaKind<ToolbarSchema> : SchemaKindDefaults<ToolbarSchema> {
    static constexpr const char* tableElement = "ToolbarSchemaTable";
    static constexpr const char* entryElement = "ToolbarSchema";
    static constexpr bool dropsInvisible = false;
    static std::string category(const ToolbarSchema&) { return {}; }
};

using ToolbarSchemaManager = SchemaManager<ToolbarSchema, IsNotCategorized, TranslateNames>;
