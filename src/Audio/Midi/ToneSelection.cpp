#include "Audio/Midi/ToneSelection.h"

#include "Analysis/Display/FrequencyConverter.h"

#include <cmath>

ToneSelection::ToneSelection(int id, int side, float frequency)
    : id(id)
    , frequency(frequency)
    , side(side)
{
}

ToneSelection ToneSelection::fromNote(int sourceId, int note)
{
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    const double f = note >= 0 && note < FrequencyConverter::kNoteCount
        ? notes.noteFrequency(note)
        : notes.a1Freq * std::exp2((note - FrequencyConverter::kA4Index) / 12.0);
    return ToneSelection(sourceId, 0, float(f));
}

int ToneSelection::noteNumber() const
{
    if (id < 0 || !(frequency > 0.0f))
        return -1;
    return FrequencyConverter::getInstance().noteIndex(frequency);
}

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
