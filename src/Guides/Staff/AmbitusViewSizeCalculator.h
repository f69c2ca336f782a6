#pragma once

// The measurements of the music font for a staff view's frequency axis: the music font sized
// to the staff's line distance, the advances and tight bounds of the note strings, the clef
// advance and the horizontal squeeze that fits the glyphs into the maximum staff width.
//
// Threads: main thread, and the render thread while the main thread is blocked (the view's
// paint measures before every paint). The axis is not owned and outlives the calculator.

#include "Guides/Staff/AmbitusViewBase.h"

#include <QFont>
#include <QRect>

#include <array>

class LinLogConverter;

class AmbitusViewSizeCalculator : public AmbitusViewBase {
public:
    enum StringIndex { NoteString = 0, SharpString = 1, FlatString = 2 };

    explicit AmbitusViewSizeCalculator(const LinLogConverter* axis);

    int requiredSize() override;

    // Measures for a stave distance and a maximum width (device pixels). False when the music
    // pixel size comes out as 0 (the calculator is then invalid); size gets the view's size
    // across the axis.
    bool measure(int stave, int maxWidth, int* size = nullptr);

    // The staff height of a stave distance and back, for the pane's resize drag.
    static int staffHeightForStaveDistance(int distance);
    static int staveDistanceForStaffHeight(int height);

    // The stave distance and maximum width of the window layout, in device pixels.
    static int optionStaveDistance();
    static int optionMaxStaffWidth();

    const LinLogConverter* axis() const { return m_axis; }
    bool isVertical() const;

    double horizontalScale = 1.0;
    int musicAscent = 0;
    std::array<int, 3> scaledAdvances {};
    std::array<int, 3> rawAdvances {};
    std::array<QRect, 3> tightRects {};
    int halfNoteWidth = 0;
    int clefAdvance = 0;
    int scaledClefAdvance = 0;
    bool valid = false;
    QFont musicFont;
    QFont smallMusicFont;

private:
    const LinLogConverter* m_axis;
};
