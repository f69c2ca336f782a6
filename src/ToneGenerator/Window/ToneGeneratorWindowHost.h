#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>

class DeviceOptionsManager;
class QAction;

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

    virtual void showHelp(const QString& helpId) = 0;
    // Shows an exported file in the file manager (IO::revealInFinder).
    virtual void revealFile(const QString& path) = 0;
    // The main window's Rewind, Play and Stop actions, in that order.
    virtual QList<QAction*> transportActions() = 0;
    virtual QSize mainToolBarIconSize() const = 0;
};
