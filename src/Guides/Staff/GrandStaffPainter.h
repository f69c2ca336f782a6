#pragma once

// The grand staff of a staff view: on a vertical frequency axis ten staff lines with the G and F
// clefs; on a horizontal one the staff in reading direction with octave lines, clefs, the ladder
// of natural note heads with their ledger lines and the octave signs. Notes stand on the staff
// positions of the note converter (28 per octave), so that each line and head lies at the
// frequency of its note. placeNote gives the geometry of one note, which the sounding-note marks
// share.
//
// Threads: wherever its painter may run; it reads the metrics and the axis, which outlive it, and
// draws with fonts of its own, made where it is made (see unsharedFont).

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class AmbitusViewSizeCalculator;
class FrequencyConverter;
class LinLogConverter;
class QPainter;

class GrandStaffPainter {
public:
    // A ledger line across the note at pixel row y, from x1 to x2.
    struct LedgerLine {
        double y;
        double x1;
        double x2;
        bool operator==(const LedgerLine&) const = default;
    };
    struct NotePlacement {
        bool drawn = false;
        // The diatonic step the head stands on (after an octave transposition).
        int step = -1;
        double y = 0.0;
        QString glyph;
        // The baseline origin; with scaled set, in the coordinates of the painter scaled by the
        // horizontal scale (the fixed column).
        QPointF origin;
        bool scaled = false;
        std::vector<LedgerLine> ledgers;
    };

    static constexpr int kBassLines[5] = { 18, 20, 22, 24, 26 };
    static constexpr int kTrebleLines[5] = { 30, 32, 34, 36, 38 };

    GrandStaffPainter(const AmbitusViewSizeCalculator& metrics, const LinLogConverter& axis, int width,
        int height, int stave);

    // The natural note of a diatonic step (0 = C0).
    static int naturalOfStep(int step);
    // Rows layout: the pixel row of a diatonic step.
    double stepY(int step) const;
    // Pixels of a (fractional) staff position on a horizontal and a vertical axis.
    double xpos(double position) const;
    double ypos(double position) const;
    // The staff position of a note (0 = C0).
    int staffPosition(int note) const;

    NotePlacement placeNote(int note, bool fixedColumn, bool accidentals) const;
    void drawNote(QPainter& painter, const NotePlacement& placement, const QColor& color) const;

    void paintColumns(QPainter& painter, const QColor& text, double devicePixelRatio) const;
    void paintRows(QPainter& painter, const QColor& text) const;
    // Rows layout: where the F clef stands for the note at the axis's first pixel.
    double fClefX() const;

private:
    void paintDots(
        QPainter& painter, double right, double baseline, double firstDotY, double leftLimit) const;

    const AmbitusViewSizeCalculator& m_metrics;
    const LinLogConverter& m_axis;
    const FrequencyConverter& m_notes;
    int m_width;
    int m_height;
    int m_stave;
    QFont m_musicFont;
    QFont m_smallMusicFont;
};
