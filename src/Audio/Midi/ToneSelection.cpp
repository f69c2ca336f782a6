#include "Audio/Midi/ToneSelection.h"

#include "Analysis/Display/FrequencyConverter.h"

#include <algorithm>
#include <cmath>

ToneSelection::ToneSelection(int id, int side, float frequency)
    : id(id)
    , frequency(frequency)
    , side(side)
{
}

ToneSelection ToneSelection::fromNote(int sourceId, int note)
{
    // Outside input (remote control) may name any note; beyond kMaxNote the
    // frequency would leave the float range.
    note = std::clamp(note, 0, kMaxNote);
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
    // Held within the 14-bit bend range: a tone below C0 lies more than 200 cents from its note.
    const double amount = std::round(cents / 200.0 * 8191.0);
    if (!(amount > -8192.0))
        return -8192;
    return static_cast<int16_t>(std::min(amount, 8191.0));
}
