#pragma once

// The hover readout of one document window: time and frequency under the
// mouse with their texts, filled by the views and scales.
//
// Threads: main thread.

#include <QString>

#include <cstdint>

struct HoverCursorInfo {
    double time = -1.0;
    double frequency = -1.0;
    QString timeText;
    QString noteText;
    QString frequencyText;
    QString levelText;
    QString extraText;
    uint64_t extraValue = 0;

    // Forgets the frequency, note and level; with alsoTime the time as well.
    void clear(bool alsoTime);
};

// "%.1f dB" into the level text; a level that is not finite empties it.
void formatDecibelLabel(HoverCursorInfo& info, double level);
// "%.*f Hz" into the frequency text; a frequency that is not finite empties it.
void formatHertzLabel(HoverCursorInfo& info, int decimals, double frequency);
