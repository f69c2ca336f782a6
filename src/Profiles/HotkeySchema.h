#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/HotkeyTable.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"

// A named set of key sequences for all hotkey entries; its manager stores the
// name. Stored as "HotkeySchema" with "readOnly", "isDefault" and the child
// "Hotkeys2".
class HotkeySchema : public LoadableFromXML {
public:
    ~HotkeySchema() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "HotkeySchema"; }
    // The fall-back schema: no key sequences, no profiles bound.
    void loadDefault();

    // The process-wide manager whose current schema the live table is copied
    // from; created on first use with the default name "Standard". Main thread only.
    static SchemaManager<HotkeySchema, IsNotCategorized, TranslateNames>& globalManager();
    // Copies the key sequences and profile bindings of the global manager's current schema into
    // the live table; nothing while the list has no current schema.
    static void installCurrent();
    // Binds the listed settings profiles to the free profile hotkeys of the current schema and of
    // the live table alike (HotkeyTableInstance::registerListedProfiles), so that the keys the
    // Keyboard Shortcuts page shows for them, read from the schema, are the keys that work.
    static void registerListedProfiles();

    HotkeyTable::HotkeyTableInstance table;
    bool readOnly = false;
    bool isDefault = false;
};

// A hotkey schema has no category and no visibility.
template <> struct SchemaKind<HotkeySchema> : SchemaKindDefaults<HotkeySchema> {
    static constexpr const char* tableElement = "HotkeySchemaTable";
    static constexpr const char* entryElement = "HotkeySchema";
    static constexpr bool dropsInvisible = false;
    static std::string category(const HotkeySchema&) { return {}; }
    static void resetToDefaults(HotkeySchema& record) { record.loadDefault(); }
};

using HotkeySchemaManager = SchemaManager<HotkeySchema, IsNotCategorized, TranslateNames>;
