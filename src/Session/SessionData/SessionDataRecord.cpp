/*
 * Treats several settings parts as one record, each stored in a child element that carries the
 * part's own name. Text goes through a settings document that borrows the parts for one load,
 * while the element methods walk them directly. The parts are plain pointers and must stay alive
 * as long as the record is used.
 */
#include "Session/SessionData/SessionDataRecord.h"

#include "Profiles/Profile.h"

#include <algorithm>

SessionDataRecord::SessionDataRecord(std::vector<LoadableFromXML*> parts)
    : m_parts(std::move(parts))
{
    // Null parts are dropped here, so the loops below can use each pointer unchecked.
    m_parts.erase(std::remove(m_parts.begin(), m_parts.end(), nullptr), m_parts.end());
}

std::string SessionDataRecord::toText() const
{
    std::string text;
    saveToText(text, false);
    return text;
}

void SessionDataRecord::readText(const std::string& text)
{
    // The parts read through a settings document, so that each reads only its own child.
    Profile settings(true);
    for (LoadableFromXML* part : m_parts)
        settings.addElement(part);
    try {
        settings.loadFromText(text.c_str(), "SessionData", text.size());
    } catch (...) {
        // The parts are taken out of the settings document on failure too, before the error goes
        // on to the caller.
        for (LoadableFromXML* part : m_parts)
            settings.removeElement(part);
        throw;
    }
    for (LoadableFromXML* part : m_parts)
        settings.removeElement(part);
}

void SessionDataRecord::readFromElement(const XmlElement& element)
{
    for (LoadableFromXML* part : m_parts) {
        // A part without a child element is skipped and keeps its present values.
        if (const XmlElement child = element.firstChild(part->elementName()))
            part->readFromElement(child);
    }
}

void SessionDataRecord::writeToElement(XmlElement& element) const
{
    for (const LoadableFromXML* part : m_parts) {
        XmlElement child = element.appendChild(part->elementName());
        part->writeToElement(child);
    }
}
