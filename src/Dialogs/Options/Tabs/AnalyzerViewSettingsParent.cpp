#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"

#include "Dialogs/Options/Base/PlaceholderOptionsPage.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QTabWidget>

namespace {

int* storedTab()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? &engine->getOptions().activeAnalyzerViewTab : nullptr;
}

} // namespace

AnalyzerViewSettingsParent::AnalyzerViewSettingsParent(QWidget* parent)
    : TabbedOptionsPage(parent, tr("Analyzer View"), tr("Analyzer View"), storedTab())
    , m_acousticPage(new PlaceholderOptionsPage(tr("Acoustic"), "ref-settings-display"))
    , m_waveformPage(new PlaceholderOptionsPage(tr("Waveform"), "ref-settings-display-waveform"))
{
    setObjectName(QStringLiteral("AnalyzerViewSettingsParent"));
    m_acousticPage->setObjectName(QStringLiteral("m_acousticSettings"));
    m_waveformPage->setObjectName(QStringLiteral("m_waveformSettings"));
    tabs()->setContentsMargins(0, 0, 0, 0);
    addTab(m_acousticPage, tr("Acoustic"));
    addTab(m_waveformPage, tr("Waveform"));
    tabs()->setCurrentIndex(1);
    selectStoredTab();
}
