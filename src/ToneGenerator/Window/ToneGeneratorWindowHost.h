#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class AppEngineListener;
class DeviceOptionsManager;
class QAction;
class QObject;
class QWidget;
class ResonancePathTimeline;
class ToneDispatcher;

namespace Options {
class AnalyzerData;
class KalventGraphOptions;
class ToneGeneratorOptions;
} // namespace Options

// What the tone generator window needs of the engine, the active document and
// the main window. The application implements it over AppEngine, FileSession
// and MainWindow and hands it to the window; tests use a double.
//
// Threads: main thread only. The returned records belong to the host and
// outlive every window and page that uses them.
class ToneGeneratorWindowHost {
public:
    virtual ~ToneGeneratorWindowHost() = default;

    // The engine's live preset, edited in place.
    virtual Options::ToneGeneratorOptions& toneGeneratorOptions() = 0;
    virtual Options::KalventGraphOptions& mainOptions() = 0;
    virtual Options::AnalyzerData& analyzerOptions() = 0;
    virtual DeviceOptionsManager& deviceOptions() = 0;

    // Hands the preset to a running generator (AppEngine::updateToneGenerator).
    virtual void updateToneGenerator(bool frequencyChanged, bool restart) = 0;
    // Applies the preset to the generators and every engine listener.
    virtual void applyToneGeneratorOptions() = 0;
    // The same, told to every engine listener except the originator; by
    // default told to all.
    virtual void applyToneGeneratorOptionsFrom(const AppEngineListener* /*originator*/)
    {
        applyToneGeneratorOptions();
    }
    // Tells the engine listeners that the preset's resonances changed, except
    // the resonance editor that made the change.
    virtual void toneGeneratorOptionsChanged() = 0;
    virtual void applyDeviceSettings() = 0;
    virtual void stopRecordingAndPlayback() = 0;
    // Makes the tone generator the recording input and starts that recording.
    virtual void useToneGeneratorInput() = 0;
    virtual void startToneGenerator(int mode) = 0;

    // Chooses or creates a document that can take a recording and makes it
    // active; false when there is none.
    virtual bool prepareRecordingDocument() = 0;
    // Identifies the active document; 0 when none is active.
    virtual std::uintptr_t activeDocument() const = 0;
    virtual void processEvents() = 0;
    // Drops the active document's redo history, flushes its audio files,
    // prepares its recording store and its view range; false when the store
    // cannot be prepared.
    virtual bool prepareDocumentForInsert() = 0;
    // Inserts the rendered preset at the end of the active document (undoable).
    virtual void insertGeneratedSound() = 0;
    virtual void startPlayback() = 0;
    // Empties the frequency rulers of the active document's note sliders and
    // refreshes the generator; nothing without an active document.
    virtual void clearActiveDocumentRulers() = 0;

    // The services below do nothing by default (no note published, no
    // document, no path editor); the program overrides them.

    // Publishes the note the generator plays (0: none) to the note views.
    virtual void setGeneratorNote(int /*note*/) { }
    // The engine's hub of selected and sounding tones, whose focus tones the fundamental page
    // follows; null where there is none.
    virtual ToneDispatcher* toneDispatcher() const { return nullptr; }
    // Copies the active document's note sliders into the preset's
    // "CustomSteps"; false without an active document.
    virtual bool loadCustomStepsFromActiveDocument(Options::ToneGeneratorOptions& /*preset*/)
    {
        return false;
    }
    // A slider frequency's label as the note sliders draw it (note name or Hz).
    virtual QString sliderLabel(float frequency) const { return QString::number(double(frequency), 'f', 1); }
    // The dB levels of harmonics 1, 2, ... of the pitch at the cursor in the
    // active document's spectrum; empty when they cannot be sampled.
    virtual std::vector<double> harmonicLevelsAtCursor() { return {}; }

    // The resonance curve of the current analyzer display type.
    virtual bool resonanceCurveShown() const { return false; }
    virtual void setResonanceCurve(bool /*on*/) { }
    virtual void showVowelChart() { }
    virtual void loadDefaultResonances() { }
    // Fits the current node's filters to the active document's long-term
    // spectrum; false without an active document.
    virtual bool matchResonancesToSpectrum() { return false; }
    // The resonance path editor over the preset's nodes, owned by the parent;
    // null where none is available.
    virtual ResonancePathTimeline* createPathTimeline(QWidget* /*parent*/) { return nullptr; }

    // Runs handler, while receiver lives, each time the program has translated the names of its
    // lists again after a change of the user-interface language.
    virtual void connectListsRetranslated(QObject* /*receiver*/, std::function<void()> /*handler*/) { }

    virtual void showHelp(const QString& helpId) = 0;
    // Shows an exported file in the file manager (IO::revealInFinder).
    virtual void revealFile(const QString& path) = 0;
    // Asks for the file to export to, as the export dialogs ask (a protected or program folder is
    // refused and asked again); empty when the user cancelled.
    virtual QString exportFileName(
        QWidget* parent, const QString& caption, const QString& startFolder, const QString& filter)
        = 0;
    // The main window's Rewind to Start, Play and Stop actions, in that order.
    virtual QList<QAction*> transportActions() = 0;
    virtual QSize mainToolBarIconSize() const = 0;
};
