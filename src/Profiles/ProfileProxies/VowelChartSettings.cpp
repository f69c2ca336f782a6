/*
 * Delegates both directions to the bound option set, which reads and writes its vowel chart part
 * directly on the given element; no state is kept here besides the pointer.
 */
#include "Profiles/ProfileProxies/VowelChartSettings.h"

#include "Settings/Options/KalventGraphOptions.h"

namespace ProfileProxies {

VowelChartSettings::VowelChartSettings(Options::KalventGraphOptions& bound)
    : m_bound(&bound)
{
}

VowelChartSettings::~VowelChartSettings() = default;

void VowelChartSettings::readFromElement(const XmlElement& element)
{
    m_bound->readVowelChartPart(element);
}

void VowelChartSettings::writeToElement(XmlElement& element) const
{
    m_bound->writeVowelChartPart(element);
}

} // namespace ProfileProxies
