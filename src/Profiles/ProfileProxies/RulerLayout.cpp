/*
 * Passes the element straight to the bound engine access in both directions. SliderPart::Rulers
 * selects the portion of the slider data, so reading and writing must name the same part.
 */
#include "Profiles/ProfileProxies/RulerLayout.h"

#include "Profiles/ProfileEngineAccess.h"

namespace ProfileProxies {

RulerLayout::RulerLayout(ProfileEngineAccess& bound)
    : m_bound(&bound)
{
}

RulerLayout::~RulerLayout() = default;

void RulerLayout::readFromElement(const XmlElement& element)
{
    m_bound->readSliderElement(element, ProfileEngineAccess::SliderPart::Rulers);
}

void RulerLayout::writeToElement(XmlElement& element) const
{
    m_bound->writeSliderElement(element, ProfileEngineAccess::SliderPart::Rulers);
}

} // namespace ProfileProxies
