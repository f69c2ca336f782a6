#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"

#include "Dialogs/Options/AnalyzerView/AnalyzerOutputOptionsDialog.h"
#include "Dialogs/Options/Egg/EggSettingsDialog.h"
#include "Dialogs/Options/Peaks/SpectrogramPeaksSettings.h"
#include "Dialogs/Options/Vibrato/VibratoSettingsDialog.h"
#include "Dialogs/Options/Waveform/WaveformSettingsPage.h"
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
    , m_acousticPage(new AnalyzerOutputOptionsDialog)
    , m_waveformPage(new WaveformSettingsPage)
    , m_peaksPage(new SpectrogramPeaksSettings(this))
    , m_eggPage(new EggSettingsDialog(this))
    , m_vibratoPage(new VibratoSettingsDialog(this))
{
    setObjectName(QStringLiteral("AnalyzerViewSettingsParent"));
    m_acousticPage->setObjectName(QStringLiteral("m_acousticSettings"));
    m_waveformPage->setObjectName(QStringLiteral("m_waveformSettings"));
    tabs()->setContentsMargins(0, 0, 0, 0);
    addTab(m_acousticPage, tr("Acoustic"));
    addTab(m_waveformPage, tr("Waveform"));
    m_peaksPage->hide();
    m_eggPage->setObjectName(QStringLiteral("m_eggSettings"));
    m_eggPage->hide();
    m_vibratoPage->hide();
    tabs()->setCurrentIndex(1);
    selectStoredTab();
}
