/*
 * Lets the generator window's pages run in tests with no audio engine or open document behind
 * them. The host hands out references to its own settings records, and most other requests append
 * a short text to one list of calls, so a test can check both what was asked and in which order.
 * Answers come from public fields that the test fills before it acts, such as the document number,
 * the harmonic levels or the export path. Preparing a document sets the document number, which
 * later decides whether loading sliders and matching resonances succeed.
 */
#pragma once

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "TestSupport/LanguageChangeHandlers.h"
#include "ToneGenerator/Window/Resonances/ResonancePathTimeline.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// A path timeline that counts its layouts and keeps the page's selection handler.
class FakePathTimeline : public QWidget, public ResonancePathTimeline {
public:
    using QWidget::QWidget;
    QWidget* widget() override { return this; }
    void layoutTimeline() override { ++layouts; }
    // The handler stays empty until a page sets one; a test calls the stored copy to play a change
    // of selection.
    void setSelectionHandler(std::function<void()> handler) override { selected = std::move(handler); }
    int layouts = 0;
    std::function<void()> selected;
};

// A host over real settings records that logs what the window asks of the
// engine and the document.
class FakeToneGeneratorWindowHost : public ToneGeneratorWindowHost {
public:
    Options::ToneGeneratorOptions& toneGeneratorOptions() override { return preset; }
    Options::KalventGraphOptions& mainOptions() override { return options; }
    Options::AnalyzerData& analyzerOptions() override { return analyzer; }
    DeviceOptionsManager& deviceOptions() override { return devices; }

    void updateToneGenerator(bool frequencyChanged, bool restart) override
    {
        // The flags are logged as digits, so a call with true and false reads update(1,0).
        calls << QStringLiteral("update(%1,%2)").arg(frequencyChanged).arg(restart);
    }
    void applyToneGeneratorOptions() override { calls << QStringLiteral("applyTone"); }
    void applyToneGeneratorOptionsFrom(const AppEngineListener* originator) override
    {
        calls << QStringLiteral("applyToneFrom");
        lastOriginator = originator;
    }
    void toneGeneratorOptionsChanged() override { calls << QStringLiteral("toneChanged"); }
    void applyDeviceSettings() override { calls << QStringLiteral("applyDevices"); }
    void stopRecordingAndPlayback() override { calls << QStringLiteral("stop"); }
    void useToneGeneratorInput() override { calls << QStringLiteral("useInput"); }
    void startToneGenerator(int mode) override { calls << QStringLiteral("startTone(%1)").arg(mode); }
    bool prepareRecordingDocument() override
    {
        calls << QStringLiteral("prepareDocument");
        // Format and rate are copied at the moment of the call, so a test can tell whether the
        // device options were already set when the document was asked for. Both copies hold -1
        // until the first call.
        formatSeenByPrepare = devices.inputChannelFormat3;
        rateSeenByPrepare = devices.inputSamplingRate2;
        // A zero documentToPrepare plays a failed preparation: the result is false and the active
        // document stays what it was. With the default of 1, document goes from 0 to 1 and the
        // result is true.
        if (documentToPrepare != 0)
            document = documentToPrepare;
        return documentToPrepare != 0;
    }
    std::uintptr_t activeDocument() const override { return document; }
    void processEvents() override
    {
        calls << QStringLiteral("processEvents");
        // The hook runs inside the caller's own event processing, so a test can change things
        // halfway through an operation. It is checked first because calling an empty std::function
        // throws.
        if (duringEvents)
            duringEvents();
    }
    bool prepareDocumentForInsert() override
    {
        calls << QStringLiteral("prepareInsert");
        return insertPreparable;
    }
    void insertGeneratedSound() override { calls << QStringLiteral("insert"); }
    void startPlayback() override { calls << QStringLiteral("play"); }
    void clearActiveDocumentRulers() override { calls << QStringLiteral("clearRulers"); }
    // Notes go into a list of their own, so a test that compares the call log need not allow for
    // them.
    void setGeneratorNote(int note) override { generatorNotes.push_back(note); }
    ToneDispatcher* toneDispatcher() const override { return dispatcher; }
    bool loadCustomStepsFromActiveDocument(Options::ToneGeneratorOptions& target) override
    {
        calls << QStringLiteral("loadSliders");
        // The request is logged even without a document; the target's steps are then left
        // untouched.
        if (document == 0)
            return false;
        target.customSteps = documentSliders;
        return true;
    }
    QString sliderLabel(float frequency) const override { return QString::number(double(frequency)) + " Hz"; }
    std::vector<double> harmonicLevelsAtCursor() override { return harmonicLevels; }
    bool resonanceCurveShown() const override { return resonanceCurve; }
    void setResonanceCurve(bool on) override
    {
        resonanceCurve = on;
        calls << QStringLiteral("curve(%1)").arg(on);
    }
    void showVowelChart() override { calls << QStringLiteral("vowelChart"); }
    void loadDefaultResonances() override { calls << QStringLiteral("defaultResonances"); }
    bool matchResonancesToSpectrum() override
    {
        calls << QStringLiteral("matchResonances");
        // Success depends on the document number alone; the preset is not written.
        return document != 0;
    }
    ResonancePathTimeline* createPathTimeline(QWidget* parent) override
    {
        // Only a factory supplied by the test makes a timeline; without one the caller gets null.
        return makeTimeline ? makeTimeline(parent) : nullptr;
    }
    void connectListsRetranslated(QObject* receiver, std::function<void()> handler) override
    {
        languageChange.add(receiver, std::move(handler));
    }
    void showHelp(const QString& helpId) override { calls << QStringLiteral("help:") + helpId; }
    void revealFile(const QString& path) override { calls << QStringLiteral("reveal:") + path; }
    QString exportFileName(
        QWidget*, const QString& caption, const QString& startFolder, const QString&) override
    {
        calls << QStringLiteral("exportFileName:") + caption + QLatin1Char('|') + startFolder;
        return exportPath;
    }
    // The actions are members of the host, so the receiver must not delete them, and the pointers
    // are good only while the host lives.
    QList<QAction*> transportActions() override { return { &rewind, &play, &stopAction }; }
    QSize mainToolBarIconSize() const override { return { 20, 20 }; }

    Options::ToneGeneratorOptions preset;
    Options::KalventGraphOptions options { false };
    Options::AnalyzerData analyzer;
    DeviceOptionsManager devices;
    QAction rewind { QStringLiteral("Rewind") };
    QAction play { QStringLiteral("Play") };
    QAction stopAction { QStringLiteral("Stop") };

    QStringList calls;
    // What the export's file question answers; empty: cancelled.
    QString exportPath;
    TestSupport::LanguageChangeHandlers languageChange;
    std::uintptr_t documentToPrepare = 1;
    std::uintptr_t document = 0;
    bool insertPreparable = true;
    std::function<void()> duringEvents;
    std::vector<int> generatorNotes;
    const AppEngineListener* lastOriginator = nullptr;
    std::vector<float> documentSliders;
    std::vector<double> harmonicLevels;
    bool resonanceCurve = false;
    ToneDispatcher* dispatcher = nullptr;
    std::function<ResonancePathTimeline*(QWidget*)> makeTimeline;
    int formatSeenByPrepare = -1;
    int rateSeenByPrepare = -1;
};
