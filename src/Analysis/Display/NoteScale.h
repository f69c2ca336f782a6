#pragma once

#include <string>

// What the frequency axis needs of the note converter: nearest notes, the
// scale notes and the piano-key grid (key-edge frequencies at 28 steps an
// octave, and each note's position in that table). The note converter
// installs itself at start-up; without one, axis ends stay where they are
// asked to be and notes have no index and no name.
//
// Threads: installed on the main thread before any axis reads it.
class NoteScale {
public:
    virtual ~NoteScale() = default;

    // Index (0 .. 156) of the note nearest to frequency, scale or not.
    virtual int noteIndex(double frequency) const = 0;
    // Position of the nearest note among the scale notes, or -1.
    virtual int scaleNoteIndex(double frequency) const = 0;
    virtual std::string noteName(int noteIndex) const = 0;
    // Entry of a note in the piano-key grid table.
    virtual int keyPosition(int noteIndex) const = 0;
    virtual double gridFrequency(int entry) const = 0;
    virtual int gridSize() const = 0;

    // Not owned; nullptr uninstalls.
    static void install(const NoteScale* scale);
    static const NoteScale* installed();
};
