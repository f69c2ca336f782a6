#pragma once

#include <cstdint>

// One sounding tone of a channel's tone list (lists are sorted by id, each id once).
// Threads: a plain value.
struct ToneSelection {
    // The kind bit of a fundamental.
    static constexpr int kFundamental = 1;

    ToneSelection() = default;
    ToneSelection(int id, int side, float frequency);

    // Notes above this are taken as this one (about 536 kHz at A4 = 440 Hz).
    static constexpr int kMaxNote = 180;

    // The tone of a note (0 = C0) of the user's note converter; above its table from the
    // reference A. The note is held within 0..kMaxNote.
    static ToneSelection fromNote(int sourceId, int note);
    // The user's note nearest to the frequency; -1 for no tone (an id below 0 or no frequency).
    int noteNumber() const;
    void clear() { *this = ToneSelection(); }
    bool operator==(const ToneSelection&) const = default;

    int id = 0;
    float frequency = 0.0f;
    // The MIDI channel a tone player gave the tone; -1 when none.
    int channel = -1;
    // 1 left, 2 right, 0 unspecified.
    int side = 0;
    int kind = 0;

    // The nearest note of the 440 Hz converter as a MIDI note (A4 = 69).
    int midiNote() const;
    // Cents from that note scaled to a +-2 semitone bend range, held within -8192..8191.
    int16_t pitchBend() const;
};
