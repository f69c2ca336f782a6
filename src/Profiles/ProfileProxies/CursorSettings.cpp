/*
 * Hands the profile element unchanged to the bound option set in both directions; only a pointer
 * is held, so the option set must outlive the proxy.
 */
#include "Profiles/ProfileProxies/CursorSettings.h"

#include "Settings/Options/KalventGraphOptions.h"

namespace ProfileProxies {

CursorSettings::CursorSettings(Options::KalventGraphOptions& bound)
    : m_bound(&bound)
{
}

CursorSettings::~CursorSettings() = default;

void CursorSettings::readFromElement(const XmlElement& element)
{
    m_bound->readCursorPart(element);
}

void CursorSettings::writeToElement(XmlElement& element) const
{
    m_bound->writeCursorPart(element);
}

} // namespace ProfileProxies
