#pragma once

#include "Settings/Guides/BaseLine.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

// One frequency line of a note slider (its fundamental, a harmonic or an
// undertone) with its nearest note, nearest voice range, colours and label.
// formatLabel is also the common formatter of frequency labels.
//
// Threads: main thread only; the three process-wide values are plain values
// that the views write and read while they draw.
class Line : public BaseLine {
public:
    static constexpr int kLabelBufferSize = 150;

    Line(int harmonicIndex, bool makeLabel, bool showNoteName, bool showFrequency, uint32_t lineColor,
        uint32_t labelColor, int rangeIndex, bool withHarmonicNumber, float frequency, float rangeCents);

    void updateLabel(bool showNoteName, bool showFrequency, bool withHarmonicNumber);
    // Takes selected and matching from a line of the same harmonic.
    void copyStateFrom(const Line& other);
    void setSelected(bool on) { selected = on; }
    // "Playing", "Selected" or the line's own label colour.
    uint32_t labelColor() const;
    // "MatchingLine" for a matching line, else the line's own colour.
    uint32_t lineColor() const;

    // Writes the label of a frequency into buffer (kLabelBufferSize bytes, NUL
    // terminated) and returns the length written; with neither note nor
    // frequency nor harmonic number shown it writes nothing and returns 0.
    // sampleText formats the widest label ("G#3" +99ct) for measuring. The
    // range part names range rangeIndex of the active voice-range set.
    static int formatLabel(bool withHarmonicNumber, bool showNoteName, bool showFrequency, int harmonicIndex,
        char* buffer, bool sampleText, int rangeIndex, float frequency, float rangeCents);

    // Raised whenever a view starts a tone from a line or a slider.
    static inline int s_playGeneration = 1;
    static inline bool s_selectedPlaying = false;
    static inline bool s_markedPlaying = false;

    bool selected = false;
    int harmonicIndex = 0; // 0 fundamental; n > 0 harmonic n + 1; n < 0 undertone 1/(1 - n)
    float frequency = 0.0f; // Hz
    int noteIndex = 0; // nearest note from C0, A4 at 440 Hz
    float cents = 0.0f;
    int rangeIndex = -1;
    float rangeCents = 0.0f;
    QString label;
    bool fullLabel = true;
    std::array<QPoint, 3> labelPositions {}; // per view, written as they draw
    // Placed by the note-slider drawing, per orientation of the frequency axis (0 vertical,
    // 1 horizontal): the line's pixel along that axis and its label rectangle; and the size of
    // the label text last drawn.
    std::array<int, 2> pixel {};
    std::array<QRect, 2> labelRect {};
    QSize drawnTextSize;
    bool marked = false;
    int playMark = 0;
    bool matching = false;

private:
    uint32_t m_lineColor = 0;
    uint32_t m_labelColor = 0;
};
