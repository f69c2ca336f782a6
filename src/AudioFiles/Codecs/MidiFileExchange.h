#pragma once

#include <QString>

#include <string>

class NoteSliderLines;
class NoteSliderSnapshot;

// Note sliders to and from Standard MIDI Files (100 ticks per quarter note at one second per
// quarter, so one tick is 10 ms). Main thread only.

// Writes format 1: a control track, then "fundamental" (or "overtones" and "fundamental" with
// overtones), one note per slider on channel 1, with the cents as a pitch bend when asked to.
// The file is written whole or not at all (IO::WholeFileWriter): false, with the system's reason,
// no file left and an earlier file kept, when it cannot be. Notes outside the MIDI range 0 to 127
// are left out.
bool exportMidiFile(const NoteSliderLines& sliders, const std::string& pathUtf8, bool pitchBends,
    bool overtones, QString& reason);

// Fills snapshot with one note slider per note of the file; false, with snapshot untouched, when
// the file cannot be read, and false when the last note added does not end after 0 seconds.
bool importMidiFile(NoteSliderSnapshot& snapshot, const QString& path);
