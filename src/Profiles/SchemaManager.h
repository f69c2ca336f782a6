#pragma once

#include "Core/Text/UiTextProvider.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManagerBase.h"
#include "Profiles/SchemaTags.h"

#include <QCoreApplication>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

// A named list of presets of one record type T: the entries by name, the
// current entry, the built-in entries of the compiled-in defaults and the
// user's own entries layered over them. Only the user's entries are written
// back. T's kind is described by SchemaKind<T>.
//
// The current entry points into the map; std::map keeps it valid across
// insertions and the removal of other entries.
//
// Threads: main thread only.
template <class T, class Categorization, class Naming = TranslateNames>
class SchemaManager : public SchemaManagerBase {
    static_assert(
        std::is_same_v<Categorization, IsCategorized> || std::is_same_v<Categorization, IsNotCategorized>);
    static_assert(std::is_same_v<Naming, TranslateNames>);
    using Kind = SchemaKind<T>;

public:
    SchemaManager() = default;
    SchemaManager(const SchemaManager& other)
        : SchemaManagerBase(other)
        , m_schemas(other.m_schemas)
    {
        findCurrent();
    }
    SchemaManager& operator=(const SchemaManager& other)
    {
        if (this != &other) {
            SchemaManagerBase::operator=(other);
            m_schemas = other.m_schemas;
            findCurrent();
        }
        return *this;
    }
    ~SchemaManager() override = default;

    void readFromElement(const XmlElement& element) override
    {
        const bool merging = s_mergeFlag;
        // Under BuiltInsKept a full read replaces only the user's part.
        const bool keepsBuiltIns = !merging && s_keepBuiltIns && !m_builtInNames.empty();
        if (keepsBuiltIns) {
            eraseUserEntries();
            m_hiddenNames.clear();
        } else if (!merging) {
            m_schemas.clear();
            m_current = nullptr;
            clearNameLists();
        }
        readNameLists(element);
        for (const XmlElement& entry : element.children(Kind::entryElement))
            readEntry(entry, merging, keepsBuiltIns);

        const std::string current = element.attribute("current").value();
        if (!m_hiddenNames.contains(current))
            setCurrentName(current);
        if (!merging && m_schemas.empty() && !m_defaultName.empty()) {
            T& fallback = m_schemas.try_emplace(m_defaultName, Kind::make()).first->second;
            Kind::resetToDefaults(fallback);
            Kind::setReadOnly(fallback, true);
        }
        // Also when the current name names no entry: the first entry stands in.
        if (!m_current && !m_schemas.empty())
            setCurrentName(m_schemas.begin()->first);
    }

    // The user's part: every entry that is not built in, then the names.
    void writeToElement(XmlElement& element) const override
    {
        for (const auto& [name, record] : m_schemas) {
            if (!Kind::isBuiltIn(record))
                writeSchema(element, name, record);
        }
        writeNameLists(element);
    }

    std::string elementName() const override { return Kind::tableElement; }

    // The named entries in list order, built-in ones included; names the list
    // lacks are passed by.
    virtual void writeSelectedSchemas(XmlElement& element, const std::vector<std::string>& names) const
    {
        for (const std::string& name : names) {
            auto it = m_schemas.find(name);
            if (it != m_schemas.end())
                writeSchema(element, name, it->second);
        }
    }

    // One entry element with the given name and record, which need not be in the list.
    virtual void writeSchema(XmlElement& element, const std::string& name, const T& record) const
    {
        XmlElement entry = element.appendChild(Kind::entryElement);
        entry.setAttribute("name", name);
        record.writeToElement(entry);
    }

    const std::map<std::string, T>& schemas() const { return m_schemas; }
    const T* current() const { return m_current; }
    T* current() { return m_current; }

    // No entry is current any more, as in a list that was never chosen from.
    void clearCurrent()
    {
        m_current = nullptr;
        m_currentName.clear();
    }

    // True when the current entry changed, by name or by object; false when
    // the list lacks the name or it was current already.
    bool setCurrentName(const std::string& name)
    {
        auto it = m_schemas.find(name);
        if (it == m_schemas.end())
            return false;
        const bool changed = name != m_currentName || &it->second != m_current;
        m_currentName = name;
        m_current = &it->second;
        return changed;
    }

    // Stores a copy of record under name and makes it current. A name that is
    // taken and may not be replaced becomes uniqueName of it, in the caller's
    // variable too. False only for an empty name.
    bool addSchema(std::string& name, const T& record, bool allowReplace)
    {
        if (name.empty())
            return false;
        auto existing = m_schemas.find(name);
        const bool replaceable = allowReplace
            && (existing == m_schemas.end()
                || (!Kind::isReadOnly(existing->second) && !Kind::isBuiltIn(existing->second)));
        if (!replaceable)
            name = uniqueName(name);
        auto [slot, inserted] = m_schemas.try_emplace(name, record);
        T& entry = slot->second;
        if (!inserted && &entry != &record)
            entry = record;
        Kind::setReadOnly(entry, false);
        Kind::setBuiltIn(entry, false);
        m_currentName = name;
        m_current = &entry;
        return true;
    }

    // A name the list does not hold: base itself, or base with its trailing
    // number counted up ("Standard" gives "Standard1", "Take 9" "Take 10").
    std::string uniqueName(const std::string& base) const
    {
        return makeUniqueName(base, [this](const std::string& name) { return m_schemas.contains(name); });
    }

    // Moves the current entry to a new name; the name of another entry gives a
    // unique variant of it. Built-in and read-only entries keep their names.
    bool renameCurrent(const std::string& newName)
    {
        if (!m_current || Kind::isReadOnly(*m_current) || Kind::isBuiltIn(*m_current))
            return false;
        const std::string oldName = m_currentName;
        std::string name = newName;
        const bool added = addSchema(name, *m_current, newName == oldName);
        if (added && name != oldName)
            m_schemas.erase(oldName);
        return added;
    }

    // Removes the current entry; its neighbour (the next entry when it was the
    // first, else the previous one) becomes current.
    bool deleteCurrent(bool allowLast)
    {
        auto it = m_schemas.find(m_currentName);
        if (it == m_schemas.end() || Kind::isReadOnly(it->second) || Kind::isBuiltIn(it->second))
            return false;
        if (!allowLast && m_schemas.size() < 2)
            return false;
        auto neighbour = it == m_schemas.begin() ? std::next(it) : std::prev(it);
        const bool hasNeighbour = neighbour != m_schemas.end();
        const std::string neighbourName = hasNeighbour ? neighbour->first : std::string();
        m_schemas.erase(it);
        m_current = nullptr;
        m_currentName.clear();
        if (hasNeighbour)
            setCurrentName(neighbourName);
        return true;
    }

    // Replaces the current entry's contents, or, when it is read-only, adds
    // the record under a unique variant of its name (then true).
    bool storeInCurrent(const T& record) requires Kind::storesInCurrent
    {
        if (!m_current)
            return false;
        if (Kind::isReadOnly(*m_current)) {
            std::string name = uniqueName(m_currentName);
            addSchema(name, record, false);
            return true;
        }
        *m_current = record;
        Kind::setReadOnly(*m_current, false);
        Kind::setBuiltIn(*m_current, false);
        return false;
    }

    // The record's display category, or "uncategorized" translated.
    std::string categoryOf(const T& record) const
    {
        std::string category = Kind::category(record);
        if (category.empty())
            category = QCoreApplication::translate("QObject", "uncategorized").toStdString();
        return category;
    }

    // After a change of the interface language: the shown names of the built-in entries, the
    // shown texts of every entry and the category names, translated again from those read.
    void retranslateNames()
    {
        for (const std::string& name : m_builtInNames) {
            if (m_schemas.contains(name))
                m_displayNames[name] = UiTextProvider::translateContent(name);
        }
        for (auto& entry : m_schemas)
            Kind::translateTexts(entry.second);
        retranslateCategoryNames();
    }

private:
    void readEntry(const XmlElement& entry, bool merging, bool keepsBuiltIns)
    {
        const std::string name = entry.attribute("name").value();
        // An entry without a name could be neither chosen nor written back.
        if (name.empty())
            return;
        if (keepsBuiltIns) {
            // The table can neither replace a built-in entry nor add one.
            if (entry.attribute("isDefault").value() == "true" || m_schemas.contains(name))
                return;
        } else if (merging) {
            // A user file cannot replace a built-in entry that it marks as
            // built in, and one older than release 2 none at all.
            if (s_fileReleaseVersion < 2) {
                if (m_schemas.contains(name))
                    return;
            } else if (entry.attribute("isDefault").value() == "true") {
                return;
            }
        }
        T record = Kind::make();
        record.readFromElement(entry);
        if constexpr (Kind::dropsInvisible) {
            if (!Kind::isVisible(record))
                return;
        }
        m_schemas.insert_or_assign(name, record);
        m_displayNames[name] = merging || keepsBuiltIns ? name : UiTextProvider::translateContent(name);
        if (!merging && !keepsBuiltIns && Kind::isBuiltIn(record))
            m_builtInNames.push_back(name);
    }

    // Removes every entry but the built-in ones, with its display name; a built-in current
    // entry stays current.
    void eraseUserEntries()
    {
        std::erase_if(m_schemas, [this](const auto& item) {
            if (Kind::isBuiltIn(item.second))
                return false;
            m_displayNames.erase(item.first);
            return true;
        });
        findCurrent();
    }

    void findCurrent()
    {
        auto it = m_schemas.find(m_currentName);
        m_current = it == m_schemas.end() ? nullptr : &it->second;
    }

    std::map<std::string, T> m_schemas;
    T* m_current = nullptr;
};
