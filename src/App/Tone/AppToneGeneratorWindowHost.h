#pragma once

#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"

class AppEngine;
class MainWindow;
class SliderData;

// The tone generator window's view of the program: the engine's live generator preset and
// options, the active document and the main window's transport actions.
//
// Threads: main thread only. Made once for the run; the engine and the window it is given
// outlive every generator window.
class AppToneGeneratorWindowHost : public ToneGeneratorWindowHost {
public:
    explicit AppToneGeneratorWindowHost(AppEngine& engine);

    void setMainWindow(MainWindow* window) { m_window = window; }
    // Opens the one generator window over window, making a document that can take a
    // recording first when none is active; nothing when none can be made.
    void openWindow(MainWindow& window);
    bool isWindowShown() const;
    void closeWindow();

    Options::ToneGeneratorOptions& toneGeneratorOptions() override;
    Options::KalventGraphOptions& mainOptions() override;
    Options::AnalyzerData& analyzerOptions() override;
    DeviceOptionsManager& deviceOptions() override;
    void updateToneGenerator(bool frequencyChanged, bool restart) override;
    void applyToneGeneratorOptions() override;
    // The resonances changed: a sounding generator glides to them rather than starting over.
    void applyToneGeneratorOptionsFrom(const AppEngineListener* originator) override;
    void toneGeneratorOptionsChanged() override;
    void applyDeviceSettings() override;
    void stopRecordingAndPlayback() override;
    void useToneGeneratorInput() override;
    void startToneGenerator(int mode) override;
    bool prepareRecordingDocument() override;
    std::uintptr_t activeDocument() const override;
    void processEvents() override;
    bool prepareDocumentForInsert() override;
    void insertGeneratedSound() override;
    void startPlayback() override;
    void clearActiveDocumentRulers() override;
    void connectListsRetranslated(QObject* receiver, std::function<void()> handler) override;
    void showHelp(const QString& helpId) override;
    void revealFile(const QString& path) override;
    QString exportFileName(
        QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter) override;
    QList<QAction*> transportActions() override;
    QSize mainToolBarIconSize() const override;
    bool resonanceCurveShown() const override;
    void setResonanceCurve(bool on) override;
    void showVowelChart() override;
    ResonancePathTimeline* createPathTimeline(QWidget* parent) override;
    void setGeneratorNote(int note) override;
    ToneDispatcher* toneDispatcher() const override;
    bool loadCustomStepsFromActiveDocument(Options::ToneGeneratorOptions& preset) override;
    QString sliderLabel(float frequency) const override;
    std::vector<double> harmonicLevelsAtCursor() override;
    void loadDefaultResonances() override;
    bool matchResonancesToSpectrum() override;

private:
    // The note sliders of the active document; null without one.
    SliderData* activeSliders() const;

    AppEngine& m_engine;
    MainWindow* m_window = nullptr;
};
