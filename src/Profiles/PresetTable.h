#pragma once

#include "Profiles/Preset.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"
#include "Profiles/SchemaTags.h"

#include <string>

// The element names of a preset table over T and of its entries; specialized
// for each record that has a table.
template <class T> struct PresetElements;

template <class T> struct SchemaKind<Preset<T>> : SchemaKindDefaults<Preset<T>> {
    static constexpr const char* tableElement = PresetElements<T>::tableElement;
    static constexpr const char* entryElement = PresetElements<T>::entryElement;
    static constexpr bool dropsInvisible = false;
};

// The named presets of one display record type. It is read as a part of the
// main settings profile but never written back by one (isWritable is false);
// its writers run only when called on the table directly.
//
// Threads: main thread only.
template <class T> class PresetTable : public SchemaManager<Preset<T>, IsNotCategorized, TranslateNames> {
    using Base = SchemaManager<Preset<T>, IsNotCategorized, TranslateNames>;

public:
    PresetTable() = default;
    PresetTable(const PresetTable&) = default;
    PresetTable& operator=(const PresetTable&) = default;
    ~PresetTable() override = default;

    // Fixed: storing a profile passes the table by (see above).
    bool isWritable() const override { return false; }

    // Stores a copy of the preset, flags included, under name and makes it
    // current. A taken name becomes makeUniqueName of it unless replaceWritable
    // is set and the entry there is not read-only; name receives the name used.
    // False, and nothing stored, for an empty name, which no read could give back.
    bool addPreset(std::string& name, const Preset<T>& preset, bool replaceWritable)
    {
        if (name.empty())
            return false;
        auto existing = this->schemas().find(name);
        if (existing != this->schemas().end() && (!replaceWritable || existing->second.readOnly))
            name = makeUniqueName(name);
        // The manager's own adding clears the flags; the copy below restores them.
        if (this->schemas().contains(name))
            this->setCurrentName(name);
        else
            this->addSchema(name, preset, true);
        *this->current() = preset;
        return true;
    }

    // name when no entry has it, else its stem with the first free number
    // above its trailing digits ("Standard" gives "Standard1", "12" gives "13").
    std::string makeUniqueName(const std::string& name) const { return this->uniqueName(name); }
};
