/*
 * Stores named sets of hotkeys and moves them between the current schema and the live table.
 * installCurrent copies schema to live, commitLiveTable copies live to schema, and
 * registerListedProfiles commits only when its new bindings make the two differ.
 */
#include "Profiles/HotkeySchema.h"

HotkeySchema::~HotkeySchema() = default;

void HotkeySchema::readFromElement(const XmlElement& element)
{
    table.readFromElement(element.firstChild("Hotkeys2"));
    getAttributeBool(readOnly, element.attribute("readOnly"));
    getAttributeBool(isDefault, element.attribute("isDefault"));
}

void HotkeySchema::writeToElement(XmlElement& element) const
{
    XmlElement hotkeys = element.appendChild("Hotkeys2");
    table.writeToElement(hotkeys);
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
}

void HotkeySchema::loadDefault()
{
    // Only the table is reset; readOnly and isDefault keep their values.
    table.loadDefaultValues();
}

HotkeySchemaManager& HotkeySchema::globalManager()
{
    static HotkeySchemaManager manager = [] {
        HotkeySchemaManager created;
        created.setDefaultName("Standard");
        return created;
    }();
    return manager;
}

void HotkeySchema::installCurrent()
{
    // Assigns into the existing live object, so references to it stay valid.
    if (const HotkeySchema* current = globalManager().current())
        HotkeyTable::HotkeyTableInstance::getInstance() = current->table;
}

void HotkeySchema::registerListedProfiles()
{
    HotkeyTable::HotkeyTableInstance& live = HotkeyTable::HotkeyTableInstance::getInstance();
    live.registerListedProfiles();
    const HotkeySchema* current = globalManager().current();
    // The comparison comes after the live table took its new bindings; with equal bindings the
    // schema is left alone and no copy of a protected one is made.
    if (current && !current->table.hasSameProfiles(live))
        commitLiveTable();
}

void HotkeySchema::commitLiveTable()
{
    HotkeySchemaManager& sets = globalManager();
    HotkeySchema* current = sets.current();
    if (!current)
        return;
    const HotkeyTable::HotkeyTableInstance& live = HotkeyTable::HotkeyTableInstance::getInstance();
    if (current->readOnly || current->isDefault) {
        // The protected schema is copied first and only the copy gets the live table.
        HotkeySchema copy = *current;
        copy.table = live;
        std::string name = sets.uniqueName(sets.currentName());
        sets.addSchema(name, copy, false);
        return;
    }
    current->table = live;
    current->isDefault = false;
}
