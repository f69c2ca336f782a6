#pragma once

#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

// The "Analyzer View" page: the tabs "Acoustic" and "Waveform".
//
// Threads: main thread only.
class AnalyzerViewSettingsParent : public TabbedOptionsPage {
    Q_OBJECT

public:
    explicit AnalyzerViewSettingsParent(QWidget* parent = nullptr);

    OptionsPage* acousticPage() const { return m_acousticPage; }

private:
    OptionsPage* m_acousticPage;
    OptionsPage* m_waveformPage;
};
