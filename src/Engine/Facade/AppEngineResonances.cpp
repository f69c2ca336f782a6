// The rulers that follow the tone generator's resonances.
#include "Engine/Facade/AppEngineImplementation.h"

#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/RulerData.h"

void AppEngineImplementation::applyResonances()
{
    // The filters are held by reference and not copied, so both ruler sets below are built from
    // the same current list and count.
    const std::vector<Options::FilterParam>& filters = m_toneGenerator->settings().currentFilters();
    const int count = m_options.analyzerDisplayType().resonanceLoadType;
    // Rulers shared across windows skip this step, and a session can also have none of its own.
    if (!m_options.syncRulersAcrossWindows && m_activeSession) {
        if (RulerData* rulers = m_activeSession->frequencyRulers())
            rulers->setBoundRulersFromFilters(filters, count);
    }
    // The default rulers are updated in either case, even with no active window.
    m_facade->getDefaultRulerData().setBoundRulersFromFilters(filters, count);
}
