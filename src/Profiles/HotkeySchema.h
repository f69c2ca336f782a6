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
    // Binds the listed settings profiles that have no profile hotkey yet to the free ones of the
    // live table (HotkeyTableInstance::registerListedProfiles) and, when the live table then binds
    // other profiles than the current schema, commits it (commitLiveTable): the Keyboard Shortcuts
    // page, which reads the schema, shows the keys that work, and the settings file keeps them.
    static void registerListedProfiles();
    // Copies the live table, keys and profile bindings, into the global manager's current schema;
    // one that is read-only or built in stays as it is, and the copy goes into a writable schema
    // under a free variant of its name, which becomes current. Nothing without a current schema.
    static void commitLiveTable();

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
