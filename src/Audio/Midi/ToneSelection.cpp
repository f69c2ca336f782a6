#include "Audio/Midi/ToneSelection.h"

#include "Analysis/Display/FrequencyConverter.h"

#include <cmath>

int ToneSelection::midiNote() const
{
    return FrequencyConverter::get440HzInstance().noteIndex(frequency) + 12;
}

int16_t ToneSelection::pitchBend() const
{
    const FrequencyConverter& notes = FrequencyConverter::get440HzInstance();
    const double noteFrequency = notes.noteFrequency(notes.noteIndex(frequency));
    const double cents = 1200.0 * std::log2(frequency / noteFrequency);
    return static_cast<int16_t>(std::lround(cents / 200.0 * 8191.0));
}
