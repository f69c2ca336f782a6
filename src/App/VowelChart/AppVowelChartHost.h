#pragma once

#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/VowelChartHost.h"

#include <QPointer>

class AppEngine;
class MainWindow;

// The engine and the main window as the vowel chart sees them: the program's options, the tone
// generator's current settings and its vowel mode, the chart the engine shows (kept here), the
// active document's note sliders, the device options' vowel chart volume, and the main window's
// context menu, actions and tool-bar state, and the rulers of the active document.
// Threads: main thread only. One host for the run, installed before the main window is made;
// the window is set while it lives. The engine is the current one at each call.
class AppVowelChartHost : public VowelChartHost {
public:
    Options::KalventGraphOptions& options() override;
    std::array<double, 4> defaultRanges() const override;
    Options::ToneGeneratorOptions& toneGeneratorOptions() override;
    IPAChartData& chartData() override { return m_chart; }

    bool hasActiveSession() const override;
    SliderData* sliderData() override;
    const RulerData* rulerData() override;

    void setVowelResonances(const void* originator, double f1, double f2) override;
    bool startToneGenerator(int mode) override;
    void stopToneGenerator() override;
    double toneFundamental() const override;

    float vowelChartVolume() const override;
    void setVowelChartVolume(float volume) override;

    QComboBox* makeProfileCombo(QWidget* parent) override;
    QWidget* makePercentEditor(QWidget* parent, std::function<void(double)> onChanged) override;
    void setPercentEditorValue(QWidget* editor, double percent) override;

    QMenu* contextMenu(int menuId) override;
    void popupContextMenu(int menuId, QPoint globalPosition, QObject* source) override;
    QAction* action(const char* commandId) override;
    int toolbarIconSize() const override;
    void updateToolbarActionStates() override;
    bool isEnglishInterface() const override;
    void connectListsRetranslated(QObject* receiver, std::function<void()> handler) override;

    void setWindow(MainWindow* window);

    // The host of the run, installed on first use.
    static AppVowelChartHost& installProgramHost();

private:
    IPAChartData m_chart;
    QPointer<MainWindow> m_window;
};
