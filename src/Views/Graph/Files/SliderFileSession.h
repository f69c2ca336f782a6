#pragma once

// What the slider-file commands of a document window need of its session: reading and writing
// note-slider layout files and MIDI files. Each operation throws NMException on failure; loading
// a layout can also throw another standard exception.
// Threads: main thread only.

#include <QString>

class SliderFileSession {
public:
    virtual ~SliderFileSession() = default;
    // The session's name; read as a file name when a layout name is proposed.
    virtual QString sessionName() const = 0;
    virtual void loadSliderLayoutFile(const char* pathUtf8) = 0;
    virtual void saveSliderLayoutFile(const char* pathUtf8) = 0;
    virtual void importSlidersFromMidiFile(const QString& path) = 0;
    virtual void exportSlidersAsMidiFile(const char* pathUtf8) = 0;
};
