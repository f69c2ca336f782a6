#pragma once

#include <string>

// Equal-tempered notes for frequency labels: 157 notes in semitones from C0
// (A4 is 57). The analysis layer's frequency converters implement it and are
// installed at start-up: the user's (reference pitch and notation from the
// settings) and a standard one with A4 at 440 Hz.
//
// Threads: installed and used on the main thread.
class NoteLookup {
public:
    static constexpr int kNoteCount = 157;

    virtual ~NoteLookup();
    // The nearest note, 0..156.
    virtual int nearestNote(double frequency) const = 0;
    // The note table's frequency of index 0..156.
    virtual double noteFrequency(int index) const = 0;
    // The reference frequency of A4.
    virtual double referenceFrequency() const = 0;
    // The note's name, UTF-8, in the lookup's notation.
    virtual std::string noteName(int index) const = 0;

    // Neither is owned; nullptr uninstalls.
    static void install(const NoteLookup* user, const NoteLookup* standard);
    static const NoteLookup* user();
    static const NoteLookup* standard();

    // The note's frequency, also above the table (A4 × 2^((index − 57)/12) there).
    double frequencyOfNote(int index) const;
};
