#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/ProfileTexts.h"
#include "Profiles/SchemaKind.h"

#include <string>

namespace ProfileProxies {

// Binds which schema of a list is current to a profile element named like
// the list: "current" names it, and a schema that is not built in travels
// along as the child named by the list's entry element. The live record shows
// the current schema; installLive puts it in force after a read.
//
// Threads: main thread only. The list and the live record are not owned.
template <class Manager, class T> class SchemaManagerProxy : public LoadableFromXML {
    using Kind = SchemaKind<T>;

public:
    SchemaManagerProxy(Manager& list, T& live)
        : m_list(&list)
        , m_live(&live)
    {
    }
    ~SchemaManagerProxy() override = default;

    void readFromElement(const XmlElement& element) override
    {
        std::string name = ProfileTexts::text(ProfileTexts::kImportedProfile);
        const std::string current = element.attribute("current").value();
        if (!current.empty())
            name = current;
        const XmlElement embedded = element.firstChild(Kind::entryElement);
        if (embedded) {
            m_live->readFromElement(embedded);
            storeLive(name);
            m_list->setCurrentName(name);
        } else {
            m_list->setCurrentName(name);
            if (const T* schema = m_list->current())
                *m_live = *schema;
        }
        installLive();
    }

    void writeToElement(XmlElement& element) const override
    {
        element.setAttribute("current", m_list->currentName());
        const T* schema = m_list->current() ? m_list->current() : m_live;
        if (Kind::isBuiltIn(*schema))
            return;
        XmlElement child = element.getOrCreateChild(Kind::entryElement);
        schema->writeToElement(child);
    }

    std::string elementName() const override { return m_list->elementName(); }
    std::string valueSummary() const override { return m_list->currentName(); }

protected:
    virtual void installLive() { }

    Manager& list() const { return *m_list; }
    T& live() const { return *m_live; }

private:
    // A read-only entry of that name is never overwritten: the record goes
    // under a unique variant of the name. Any other entry of that name, built
    // in or not, becomes a copy of the live record with its flags.
    void storeLive(std::string& name)
    {
        auto existing = m_list->schemas().find(name);
        if (existing != m_list->schemas().end() && Kind::isReadOnly(existing->second))
            name = m_list->uniqueName(name);
        if (m_list->schemas().contains(name)) {
            m_list->setCurrentName(name);
            *m_list->current() = *m_live;
            return;
        }
        m_list->addSchema(name, *m_live, false);
        T& added = *m_list->current();
        Kind::setReadOnly(added, Kind::isReadOnly(*m_live));
        Kind::setBuiltIn(added, Kind::isBuiltIn(*m_live));
    }

    Manager* m_list;
    T* m_live;
};

} // namespace ProfileProxies
