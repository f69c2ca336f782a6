#pragma once

// The four note-slider file commands of a document window: load and save a slider layout
// (".tsy"), import sliders from a MIDI file and export them as one. Reading and writing the
// files is the session's; this class asks for the paths and reports failures.
// Threads: main thread only. Ownership: the session and the dialogs belong to the caller and
// outlive this object.

#include <QString>

#include <functional>
#include <string>

class QWidget;
class SliderFileDialogs;
class SliderFileSession;

class SliderFileCommands {
public:
    struct Hooks {
        // The folder proposed for a saved layout (UTF-8); may be empty.
        std::function<std::string()> defaultRecordingFolder;
        // After a layout was loaded: invalidate the window layout and request an update.
        std::function<void()> layoutLoaded;
    };

    SliderFileCommands(QWidget* host, SliderFileSession& session, SliderFileDialogs& dialogs, Hooks hooks);

    void OnFileLoadSliderLayout();
    void OnFileSaveSliderLayout();
    void OnFileImportSlidersFromMidiFile();
    void OnFileExportNoteSlidersAsMidi();
    void loadSliderLayout(const char* pathUtf8);

    // The path proposed when a layout is saved.
    QString proposedLayoutPath() const;

    static QString layoutFilter();
    static QString midiFilter();

private:
    void reportLoadFailure(const char* pathUtf8, const char* reason);

    QWidget* m_host;
    SliderFileSession& m_session;
    SliderFileDialogs& m_dialogs;
    Hooks m_hooks;
};
