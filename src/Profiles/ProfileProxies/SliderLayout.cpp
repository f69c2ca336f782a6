/*
 * Hands the element to the engine access for both reading and writing. The SliderPart::Sliders
 * argument picks the portion handled, and the two calls have to agree on it.
 */
#include "Profiles/ProfileProxies/SliderLayout.h"

#include "Profiles/ProfileEngineAccess.h"

namespace ProfileProxies {

SliderLayout::SliderLayout(ProfileEngineAccess& bound)
    : m_bound(&bound)
{
}

SliderLayout::~SliderLayout() = default;

void SliderLayout::readFromElement(const XmlElement& element)
{
    m_bound->readSliderElement(element, ProfileEngineAccess::SliderPart::Sliders);
}

void SliderLayout::writeToElement(XmlElement& element) const
{
    m_bound->writeSliderElement(element, ProfileEngineAccess::SliderPart::Sliders);
}

} // namespace ProfileProxies
