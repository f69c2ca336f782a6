/*
 * Both directions work on scratch XML documents instead of on the record's fields. Reading builds
 * one complete element from a base record, the stored changes and the live values of skipped
 * attributes, then hands it to the live record in a single call. Writing serialises the live
 * record, scores every built-in preset against it, and stores the winner's name plus the
 * differences. Both take their base from writeRecord, so a profile without a usable preset name is
 * read against the same fresh record it was written against.
 */
#pragma once

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/ProfileProxies/PresetChanges.h"
#include "Profiles/SchemaKind.h"

#include <string>
#include <utility>
#include <vector>

namespace ProfileProxies {

// Binds a live record to a profile element named like its preset list: the
// built-in preset closest to the record ("current") and, in a child
// "Changes", only what the record holds differently. Attributes named in the
// skip list are never set by a profile; they keep their live values.
//
// Threads: main thread only. The list and the live record are not owned.
template <class Table, class T> class PresetReference : public LoadableFromXML {
    using Kind = SchemaKind<T>;

public:
    PresetReference(Table& list, T& live, std::vector<std::string> skip = {})
        : m_list(&list)
        , m_live(&live)
        , m_skip(std::move(skip))
    {
    }
    ~PresetReference() override = default;

    void readFromElement(const XmlElement& element) override
    {
        CLocaleGuard guard;
        const std::string name = element.attribute("current").value();
        const T* preset = nullptr;
        if (!name.empty()) {
            auto it = m_list->schemas().find(name);
            if (it != m_list->schemas().end())
                preset = &it->second;
        }
        const std::string rootName = m_live->elementName();
        XmlDocument merged(rootName);
        XmlElement mergedRoot = merged.root();
        writeRecord(preset, mergedRoot);
        PresetChanges::apply(element.firstChild("Changes"), mergedRoot);

        XmlDocument content(rootName);
        XmlElement contentRoot = content.root();
        PresetChanges::copyWithoutSchemeAttributes(mergedRoot, contentRoot);
        // This comes after the changes are applied, so a live value also wins over one that
        // "Changes" carries for a skipped attribute.
        if (!m_skip.empty()) {
            XmlDocument current(rootName);
            XmlElement currentRoot = current.root();
            m_live->writeToElement(currentRoot);
            for (const std::string& skipped : m_skip) {
                const XmlAttribute attribute = currentRoot.attribute(skipped);
                if (attribute)
                    contentRoot.setAttribute(skipped, attribute.value());
            }
        }
        m_live->readFromElement(contentRoot);
        // A name the list lacks leaves the list's current entry as it was, although the live
        // record has been filled from the fresh base.
        if (preset)
            m_list->setCurrentName(name);
    }

    void writeToElement(XmlElement& element) const override
    {
        CLocaleGuard guard;
        const std::string rootName = m_live->elementName();
        XmlDocument liveDocument(rootName);
        XmlElement liveRoot = liveDocument.root();
        m_live->writeToElement(liveRoot);

        const std::string* winner = nullptr;
        const T* winnerRecord = nullptr;
        int bestScore = 0;
        for (const auto& [name, record] : m_list->schemas()) {
            if (!Kind::isBuiltIn(record))
                continue;
            XmlDocument presetDocument(rootName);
            XmlElement presetRoot = presetDocument.root();
            record.writeToElement(presetRoot);
            // Differences weigh 4 because the two tie-breakers add at most 3. An exact match that
            // is neither current nor default scores 3 and still beats the current default preset
            // with one difference, which scores 4.
            const int score = 4 * countChanges(presetRoot, liveRoot) + (name != m_list->currentName() ? 2 : 0)
                + (name != m_list->defaultName() ? 1 : 0);
            // The strict comparison keeps the earlier entry on equal scores.
            if (!winner || score < bestScore) {
                winner = &name;
                winnerRecord = &record;
                bestScore = score;
            }
        }
        if (winner)
            element.setAttribute("current", *winner);
        XmlDocument baseDocument(rootName);
        XmlElement baseRoot = baseDocument.root();
        writeRecord(winnerRecord, baseRoot);
        // Counting first avoids creating an empty "Changes" child when the record equals its base.
        if (countChanges(baseRoot, liveRoot) > 0) {
            XmlElement changes = element.getOrCreateChild("Changes");
            PresetChanges::collect(baseRoot, liveRoot, changes, m_skip);
        }
    }

    std::string elementName() const override { return m_list->elementName(); }

private:
    static void writeRecord(const T* record, XmlElement& root)
    {
        if (record) {
            record->writeToElement(root);
        } else {
            const T fresh = Kind::make();
            fresh.writeToElement(root);
        }
    }

    // Collects into a throwaway element, so scoring a candidate leaves the profile element
    // untouched.
    int countChanges(const XmlElement& preset, const XmlElement& live) const
    {
        XmlDocument scratch("Changes");
        XmlElement changes = scratch.root();
        return PresetChanges::collect(preset, live, changes, m_skip);
    }

    Table* m_list;
    T* m_live;
    std::vector<std::string> m_skip;
};

} // namespace ProfileProxies
