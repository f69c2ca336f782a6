#pragma once

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/SchemaKind.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

#include <map>
#include <string>
#include <type_traits>
#include <utility>

// Adds the schemas of a table element (of a settings or profile file) to a
// manager without replacing any: a schema whose content equals one the
// manager holds is skipped, one whose name is taken gets a unique name. As a
// profile part it receives the manager's table element of a file.
//
// Threads: main thread only; the import sets the process-wide merge flag.
// The manager is not owned.
template <class Manager> class ImportSchemaItems : public LoadableFromXML {
    using Record = typename std::decay_t<decltype(std::declval<const Manager&>().schemas())>::mapped_type;
    using Kind = SchemaKind<Record>;

public:
    explicit ImportSchemaItems(Manager& manager)
        : m_manager(&manager)
    {
    }
    ~ImportSchemaItems() override = default;

    // Exceptions of the records' reading pass on; what was added before stays.
    void readFromElement(const XmlElement& element) override
    {
        MergeFlagScope merging;
        rebuildContentDigests();
        m_importedNames.clear();
        m_skippedNames.clear();
        std::string name;
        for (const XmlElement& child : element.children(Kind::entryElement)) {
            const XmlAttribute nameAttribute = child.attribute("name");
            if (!nameAttribute.isEmpty())
                name = nameAttribute.value();
            Record record = Kind::make();
            record.readFromElement(child);
            if (m_digests.contains(contentDigest(record))) {
                m_skippedNames.append(QByteArray::fromStdString(name));
                continue;
            }
            std::string uniqueName = name;
            if (m_manager->addSchema(uniqueName, record, false))
                m_importedNames.append(QByteArray::fromStdString(name));
        }
    }

    // An import only reads: it writes nothing back.
    void writeToElement(XmlElement&) const override { }
    std::string elementName() const override { return m_manager->elementName(); }

    // The names, as the file writes them, of the schemas the last import added.
    const QList<QByteArray>& importedNames() const { return m_importedNames; }
    // The names of the schemas it left out because their content was there already.
    const QList<QByteArray>& skippedNames() const { return m_skippedNames; }

    // SHA-256 of the text the record writes of itself alone; the name, which
    // the manager writes, plays no part.
    static QByteArray contentDigest(const Record& record)
    {
        CLocaleGuard guard;
        std::string text;
        record.saveToText(text, false);
        return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256);
    }

private:
    class MergeFlagScope {
    public:
        MergeFlagScope() { LoadableFromXML::s_mergeFlag = true; }
        ~MergeFlagScope() { LoadableFromXML::s_mergeFlag = false; }
        MergeFlagScope(const MergeFlagScope&) = delete;
        MergeFlagScope& operator=(const MergeFlagScope&) = delete;
    };

    // Equal contents map to the first name in the manager's order.
    void rebuildContentDigests()
    {
        m_digests.clear();
        CLocaleGuard guard;
        for (const auto& [name, record] : m_manager->schemas())
            m_digests.try_emplace(contentDigest(Record(record)), name);
    }

    Manager* m_manager;
    std::map<QByteArray, std::string> m_digests;
    QList<QByteArray> m_importedNames;
    QList<QByteArray> m_skippedNames;
};
