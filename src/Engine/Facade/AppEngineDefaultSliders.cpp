// The engine's own note sliders and rulers.
#include "Engine/Facade/AppEngine.h"

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Guides/RulerData.h"

void AppEngine::setDefaultSliderData(std::unique_ptr<LoadableFromXML> sliders)
{
    m_defaultSliders = std::move(sliders);
}

RulerData& AppEngine::getDefaultRulerData()
{
    if (!m_defaultRulers)
        m_defaultRulers = std::make_unique<RulerData>();
    return *m_defaultRulers;
}
