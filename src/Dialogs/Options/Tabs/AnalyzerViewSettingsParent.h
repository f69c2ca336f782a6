#pragma once

#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

// The "Analyzer View" page: the tabs "Acoustic", "Waveform", "Peaks", "Vibrato" and "EGG".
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
