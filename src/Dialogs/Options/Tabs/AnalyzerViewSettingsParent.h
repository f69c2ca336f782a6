#pragma once

#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

// The "Analyzer View" page: the tabs "Acoustic" and "Waveform". The "Peaks", "Vibrato" and "EGG"
// pages are built with them but not shown; a stored tab that names no tab leaves "Waveform".
//
// Threads: main thread only.
class AnalyzerViewSettingsParent : public TabbedOptionsPage {
    Q_OBJECT

public:
    explicit AnalyzerViewSettingsParent(QWidget* parent = nullptr);

    OptionsPage* acousticPage() const { return m_acousticPage; }
    OptionsPage* peaksPage() const { return m_peaksPage; }
    OptionsPage* eggPage() const { return m_eggPage; }
    OptionsPage* vibratoPage() const { return m_vibratoPage; }

private:
    OptionsPage* m_acousticPage;
    OptionsPage* m_waveformPage;
    OptionsPage* m_peaksPage;
    OptionsPage* m_eggPage;
    OptionsPage* m_vibratoPage;
};
