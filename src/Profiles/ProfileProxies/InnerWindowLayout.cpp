/*
 * Maps the option set's pane layout, analyzer mode and marker types to one profile element: the
 * layout goes into a child "Layout", the two numbers into attributes beside it.
 */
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
    // Read before the mode, so the new layout is already in place when the pane rule runs.
    m_bound->windowLayout.readFromElement(element.firstChild("Layout"));
    // Stays -1 when no number is read, which fails the range check below: 2 is passed on, while -1
    // or 4 gives way to the live mode.
    int mode = -1;
    getAttributeInt(mode, element.attribute("analyzerDisplayMode"));
    const unsigned kept = m_bound->analyzerDisplayMode;
    // A kept mode goes through the pane rule too, so that a window never shows no analyzer pane.
    m_bound->setAnalyzerDisplayMode(mode >= 0 && mode <= 3 ? static_cast<unsigned>(mode) : kept);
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
