/*
 * Splits the element between two sources: the engine access handles the label settings itself,
 * while the "temporal" attribute is converted here to and from the note slider mode.
 */
#include "Profiles/ProfileProxies/SliderSettings.h"

#include "Profiles/ProfileEngineAccess.h"

namespace ProfileProxies {

SliderSettings::SliderSettings(ProfileEngineAccess& bound)
    : m_bound(&bound)
{
}

SliderSettings::~SliderSettings() = default;

void SliderSettings::readFromElement(const XmlElement& element)
{
    m_bound->readSliderLabelSettings(element);
    // False is the mode set if the attribute supplies no value.
    bool temporal = false;
    getAttributeBool(temporal, element.attribute("temporal"));
    m_bound->setNoteSliderMode(temporal);
}

void SliderSettings::writeToElement(XmlElement& element) const
{
    m_bound->writeSliderLabelSettings(element);
    setAttributeBool(element.getOrCreateAttribute("temporal"), m_bound->noteSliderMode());
}

} // namespace ProfileProxies
