#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/FontTable.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Colors/ColorTable.h"

// A named set of user-interface colours and fonts; its manager stores the
// name. Stored as "FontAndColorSchema" with "readOnly", "isDefault" and the
// children "Colors" (only the colours that differ from the standard colour
// table) and "Fonts". A schema read with "isStandard" becomes the standard
// colour table that later schemas are written against.
//
// Threads: main thread only (the standard colour table is a function-local
// static).
class FontAndColorSchema : public LoadableFromXML {
public:
    FontAndColorSchema();
    ~FontAndColorSchema() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "FontAndColorSchema"; }

    // The built-in contents of the fall-back schema: the standard colours
    // (the built-in default colours while no standard schema was read) and
    // the default fonts.
    void loadDefault();

    // Puts the schema in force: its colours, with the set colours of
    // linkedColors over them, become the global colour table, and its fonts
    // the live font table.
    void apply(const ColorTable::ColorTableInstance& linkedColors) const;

    // The colours of the schema read with "isStandard"; every colour unset
    // until then.
    static const ColorTable::ColorTableInstance& standardColorTable();

    // The process-wide manager whose current schema is in force; created on
    // first use with the default name "Standard". Main thread only.
    static SchemaManager<FontAndColorSchema, IsNotCategorized, TranslateNames>& globalManager();

    ColorTable::ColorTableInstance colors;
    FontTable::FontTableInstance fonts;
    bool readOnly = false;
    bool isDefault = false;
};

// A font and colour schema has no category and no visibility.
template <> struct SchemaKind<FontAndColorSchema> : SchemaKindDefaults<FontAndColorSchema> {
    static constexpr const char* tableElement = "FontAndColorTable";
    static constexpr const char* entryElement = "FontAndColorSchema";
    static constexpr bool dropsInvisible = false;
    static std::string category(const FontAndColorSchema&) { return {}; }
    static void resetToDefaults(FontAndColorSchema& record) { record.loadDefault(); }
};

using FontAndColorSchemaManager = SchemaManager<FontAndColorSchema, IsNotCategorized, TranslateNames>;
