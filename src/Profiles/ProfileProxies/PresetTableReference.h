#pragma once

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/PresetTable.h"
#include "Profiles/ProfileProxies/PresetChanges.h"
#include "Profiles/ProfileProxies/PresetReference.h"

#include <string>
#include <vector>

namespace ProfileProxies {

// The preset reference over a preset table, whose entries wrap the record
// type rather than being it: the nearest built-in preset ("current") and, in
// a child "Changes", only the attributes in which the live record differs.
// Kept attributes are neither recorded nor taken from a preset.
//
// Threads: main thread only. The table and the live record belong to the
// engine and outlive the part.
template <class T> class PresetReference<PresetTable<T>, T> : public LoadableFromXML {
public:
    PresetReference(PresetTable<T>& table, T& live, std::vector<std::string> kept = {})
        : m_table(&table)
        , m_live(&live)
        , m_keptAttributes(std::move(kept))
    {
    }
    ~PresetReference() override = default;

    const std::vector<std::string>& keptAttributes() const { return m_keptAttributes; }

    // The live record becomes the named preset (or T's defaults when the
    // table lacks it) with the changes laid over it; a found preset becomes current.
    void readFromElement(const XmlElement& element) override
    {
        CLocaleGuard guard;
        const std::string name = element.attribute("current").value();
        const Preset<T>* preset = nullptr;
        if (!name.empty()) {
            auto it = m_table->schemas().find(name);
            if (it != m_table->schemas().end())
                preset = &it->second;
        }
        const std::string rootName = m_live->elementName();
        XmlDocument work(rootName);
        XmlElement workRoot = work.root();
        writeBase(preset, workRoot);
        PresetChanges::apply(element.firstChild("Changes"), workRoot);

        XmlDocument content(rootName);
        XmlElement contentRoot = content.root();
        PresetChanges::copyWithoutSchemeAttributes(workRoot, contentRoot);
        if (!m_keptAttributes.empty()) {
            XmlDocument live(rootName);
            XmlElement liveRoot = live.root();
            m_live->writeToElement(liveRoot);
            for (const std::string& kept : m_keptAttributes) {
                const XmlAttribute attribute = liveRoot.attribute(kept);
                if (attribute)
                    contentRoot.setAttribute(kept, attribute.value());
            }
        }
        m_live->readFromElement(contentRoot);
        if (preset)
            m_table->setCurrentName(name);
    }

    // Chooses the built-in preset with the fewest differences; on a tie the
    // current entry, then the default-named one, then the first by name.
    void writeToElement(XmlElement& element) const override
    {
        CLocaleGuard guard;
        const std::string rootName = m_live->elementName();
        XmlDocument live(rootName);
        XmlElement liveRoot = live.root();
        m_live->writeToElement(liveRoot);

        const std::string* winnerName = nullptr;
        const Preset<T>* winner = nullptr;
        int bestScore = 0;
        for (const auto& [name, preset] : m_table->schemas()) {
            if (!preset.isDefault)
                continue;
            XmlDocument candidate(rootName);
            XmlElement candidateRoot = candidate.root();
            preset.record.writeToElement(candidateRoot);
            // One difference outweighs being current and being the default entry together.
            const int score = 4 * countChanges(candidateRoot, liveRoot)
                + (name != m_table->currentName() ? 2 : 0) + (name != m_table->defaultName() ? 1 : 0);
            if (!winner || score < bestScore) {
                winnerName = &name;
                winner = &preset;
                bestScore = score;
            }
        }
        if (winner)
            element.setAttribute("current", *winnerName);
        XmlDocument base(rootName);
        XmlElement baseRoot = base.root();
        writeBase(winner, baseRoot);
        if (countChanges(baseRoot, liveRoot) > 0) {
            XmlElement changes = element.getOrCreateChild("Changes");
            PresetChanges::collect(baseRoot, liveRoot, changes, m_keptAttributes);
        }
    }

    std::string elementName() const override { return m_table->elementName(); }

private:
    static void writeBase(const Preset<T>* preset, XmlElement& root)
    {
        if (preset)
            preset->record.writeToElement(root);
        else
            T().writeToElement(root);
    }

    int countChanges(const XmlElement& base, const XmlElement& live) const
    {
        XmlDocument scratch("Changes");
        XmlElement changes = scratch.root();
        return PresetChanges::collect(base, live, changes, m_keptAttributes);
    }

    PresetTable<T>* m_table;
    T* m_live;
    std::vector<std::string> m_keptAttributes;
};

} // namespace ProfileProxies
