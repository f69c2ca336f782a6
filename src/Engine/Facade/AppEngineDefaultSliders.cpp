// The engine's own note sliders and rulers, and the rulers of a window.
#include "Engine/Facade/AppEngine.h"

#include "Core/Xml/LoadableFromXML.h"
#include "Engine/Documents/FileSession.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"

void AppEngine::setDefaultSliderData(std::unique_ptr<LoadableFromXML> sliders)
{
    m_defaultSliders = std::move(sliders);
}

RulerData& AppEngine::getDefaultRulerData()
{
    // Made by the first caller; later calls get the same object.
    if (!m_defaultRulers)
        m_defaultRulers = std::make_unique<RulerData>();
    return *m_defaultRulers;
}

RulerData& AppEngine::getRulerData(FileSession* session)
{
    // The session is tested first, so a null one is not asked for rulers; a document that answers
    // null falls back to the engine's own.
    RulerData* own = session && !getOptions().syncRulersAcrossWindows ? session->frequencyRulers() : nullptr;
    return own ? *own : getDefaultRulerData();
}
