#include "Profiles/ProfileProxies/InnerWindowLayout.h"

#include "Core/Ui/SearchHistoryData.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace ProfileProxies {

InnerWindowLayout::InnerWindowLayout(Options::KalventGraphOptions& bound)
    : m_bound(&bound)
{
}

InnerWindowLayout::~InnerWindowLayout() = default;

void InnerWindowLayout::readFromElement(const XmlElement& element)
{
    m_bound->windowLayout.readFromElement(element.firstChild("Layout"));
    int mode = -1;
    getAttributeInt(mode, element.attribute("analyzerDisplayMode"));
    if (mode >= 0 && mode <= 3)
        m_bound->analyzerDisplayMode = static_cast<unsigned>(mode);
    getAttributeUInt(m_bound->searchTerms().types, element.attribute("visibleMarkerTypes"));
}

void InnerWindowLayout::writeToElement(XmlElement& element) const
{
    XmlElement layout = element.getOrCreateChild("Layout");
    m_bound->windowLayout.writeToElement(layout);
    setAttributeInt(
        element.getOrCreateAttribute("analyzerDisplayMode"), static_cast<int>(m_bound->analyzerDisplayMode));
    setAttributeUInt(element.getOrCreateAttribute("visibleMarkerTypes"), m_bound->searchTerms().types);
}

} // namespace ProfileProxies
