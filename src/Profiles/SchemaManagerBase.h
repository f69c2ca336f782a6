#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The part of a named preset list that does not depend on the record type:
// display names, hidden and un-hidden names, the category order, the built-in
// names and the current and fall-back names, with their XML form.
//
// Threads: main thread only.
class SchemaManagerBase : public LoadableFromXML {
public:
    // While one lives, a full (not merging) read of a list that holds built-in entries keeps
    // them with their names and replaces only the user's part, as applying a settings profile
    // needs: a profile's table holds only the user's part.
    class BuiltInsKept {
    public:
        BuiltInsKept();
        ~BuiltInsKept();
        BuiltInsKept(const BuiltInsKept&) = delete;
        BuiltInsKept& operator=(const BuiltInsKept&) = delete;

    private:
        bool m_previous;
    };

    ~SchemaManagerBase() override;

    const std::string& currentName() const { return m_currentName; }
    const std::map<std::string, std::string>& displayNames() const { return m_displayNames; }
    // The name under which an entry is shown: its row of displayNames, else the name itself.
    std::string displayName(const std::string& name) const;

    // Pages that hide an entry put its name into hiddenNames and take it out of
    // unhiddenNames; showing it again does the reverse.
    std::set<std::string>& hiddenNames() { return m_hiddenNames; }
    const std::set<std::string>& hiddenNames() const { return m_hiddenNames; }
    std::set<std::string>& unhiddenNames() { return m_unhiddenNames; }
    const std::set<std::string>& unhiddenNames() const { return m_unhiddenNames; }

    const std::vector<std::string>& categoryOrder() const { return m_categoryOrder; }
    const std::string& categoryAtEnd() const { return m_categoryAtEnd; }
    const std::vector<std::string>& builtInNames() const { return m_builtInNames; }

    const std::string& defaultName() const { return m_defaultName; }
    void setDefaultName(const std::string& name) { m_defaultName = name; }

protected:
    SchemaManagerBase() = default;
    SchemaManagerBase(const SchemaManagerBase&) = default;
    SchemaManagerBase& operator=(const SchemaManagerBase&) = default;

    // Empties the lists that a full (not merging) read replaces; the
    // un-hidden names and the current name stay.
    void clearNameLists();
    // Reads "Hidden", "Unhidden", "CategoryOrder" and, unless merging,
    // "categoryAtEnd" of a table element.
    void readNameLists(const XmlElement& table);
    // Writes "current", "Hidden" and "Unhidden" into a table element.
    void writeNameLists(XmlElement& table) const;
    // The category order and categoryAtEnd in the interface language, from the names read.
    void retranslateCategoryNames();

    // base when not taken; else base's prefix followed by the first free
    // number above its trailing decimal digits.
    static std::string makeUniqueName(
        const std::string& base, const std::function<bool(const std::string&)>& isTaken);

    std::map<std::string, std::string> m_displayNames;
    std::set<std::string> m_hiddenNames;
    std::set<std::string> m_unhiddenNames;
    std::vector<std::string> m_categoryOrder;
    std::string m_categoryAtEnd;
    // The two as read, untranslated.
    std::vector<std::string> m_sourceCategoryOrder;
    std::string m_sourceCategoryAtEnd;
    std::vector<std::string> m_builtInNames;
    std::string m_currentName;
    std::string m_defaultName;

    static bool s_keepBuiltIns;
};
