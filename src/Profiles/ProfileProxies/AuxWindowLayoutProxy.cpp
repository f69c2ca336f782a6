/*
 * Carries the main window's arrangement between a profile element and the engine through a
 * temporary layout record, stored in a nested child that bears the record's own element name.
 */
#include "Profiles/ProfileProxies/AuxWindowLayoutProxy.h"

#include "Profiles/ProfileEngineAccess.h"
#include "Settings/Layout/AuxWindowLayout.h"

namespace ProfileProxies {

AuxWindowLayoutProxy::AuxWindowLayoutProxy(ProfileEngineAccess& bound)
    : m_bound(&bound)
{
}

AuxWindowLayoutProxy::~AuxWindowLayoutProxy() = default;

void AuxWindowLayoutProxy::readFromElement(const XmlElement& element)
{
    Options::AuxWindowLayout layout;
    layout.readFromElement(element.firstChild(layout.elementName()));
    if (m_bound->hasMainApp())
        m_bound->restoreAuxWindowLayout(layout);
}

void AuxWindowLayoutProxy::writeToElement(XmlElement& element) const
{
    // Leaving before the child is created keeps the element untouched when there is no main window
    // to describe.
    if (!m_bound->hasMainApp())
        return;
    Options::AuxWindowLayout layout;
    m_bound->fillAuxWindowLayout(layout);
    XmlElement child = element.getOrCreateChild(layout.elementName());
    layout.writeToElement(child);
}

} // namespace ProfileProxies
