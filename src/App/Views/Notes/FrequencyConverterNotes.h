#pragma once

#include "Profiles/FontTable.h"
#include "Settings/Guides/NoteLookup.h"

class FrequencyConverter;

// The notes of a frequency converter as the settings layer's frequency labels read them, and its
// notation as the font table reads it: the program installs the user's converter and the 440 Hz
// one at start-up, and the user's as the notation.
// Threads: main thread, as the converter's tables.
class FrequencyConverterNotes : public NoteLookup, public FontTable::NotationSource {
public:
    explicit FrequencyConverterNotes(const FrequencyConverter& converter);

    int nearestNote(double frequency) const override;
    double noteFrequency(int index) const override;
    double referenceFrequency() const override;
    std::string noteName(int index) const override;
    int notation() const override;

private:
    const FrequencyConverter& m_converter;
};
