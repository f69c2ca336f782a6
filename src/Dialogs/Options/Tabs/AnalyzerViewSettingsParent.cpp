/*
 * Gathers the analyzer settings pages in a tab widget and leaves two of them on show. The
 * constructor adds all five, picks a fallback tab, takes three out again and then applies the tab
 * stored in the options, and that order matters.
 */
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

// Null while there is no engine or it has no implementation; the base class then neither restores
// nor saves the tab.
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
    , m_peaksPage(new SpectrogramPeaksSettings)
    , m_eggPage(new EggSettingsDialog)
    , m_vibratoPage(new VibratoSettingsDialog)
{
    setObjectName(QStringLiteral("AnalyzerViewSettingsParent"));
    m_acousticPage->setObjectName(QStringLiteral("m_acousticSettings"));
    m_waveformPage->setObjectName(QStringLiteral("m_waveformSettings"));
    m_peaksPage->setObjectName(QStringLiteral("m_peakSettings"));
    m_vibratoPage->setObjectName(QStringLiteral("m_vibratoSettings"));
    m_eggPage->setObjectName(QStringLiteral("m_eggSettings"));
    tabs()->setContentsMargins(0, 0, 0, 0);
    addTab(m_acousticPage, tr("Acoustic"));
    addTab(m_waveformPage, tr("Waveform"));
    addTab(m_peaksPage, tr("Peaks"));
    addTab(m_vibratoPage, tr("Vibrato"));
    addTab(m_eggPage, tr("EGG"));
    // Index 1 is "Waveform". The pages removed below all sit after it, so it stays current.
    tabs()->setCurrentIndex(1);
    // The peaks, EGG and vibrato pages stay hidden children of the tab widget: they are not shown
    // here and take no part in live apply, reading or OK.
    for (OptionsPage* page : { m_peaksPage, m_eggPage, m_vibratoPage })
        tabs()->removeTab(tabs()->indexOf(page));
    // Must follow the removal: a stored 3 now fails the check against a count of 2, where earlier
    // it would have picked "Vibrato".
    selectStoredTab();
}
