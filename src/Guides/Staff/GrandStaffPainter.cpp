/*
 * Paints the grand staff and its notes for both directions of the frequency axis. paintColumns()
 * serves the vertical axis, where rows come from the axis itself; paintRows() serves the
 * horizontal one, where rows are evenly spaced and notes spread out along x. Rows are counted in
 * steps, the naturals from note 0 upwards, seven to an octave. placeNote() only computes a
 * placement and drawNote() paints it. The measurements must be filled before construction, because
 * the fonts are copied from them there.
 */
#include "Guides/Staff/GrandStaffPainter.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Core/Text/UnsharedFont.h"
#include "Guides/Staff/AmbitusViewSizeCalculator.h"
#include "Guides/Staff/StaffGlyphs.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Semitones of the seven naturals above the C of their octave.
constexpr int kNaturalOffsets[7] = { 0, 2, 4, 5, 7, 9, 11 };
// The notes on the staff lines: five of the bass staff, 31 to 45, then five of the treble staff,
// 52 to 65.
constexpr int kColumnNotes[10] = { 31, 35, 38, 41, 45, 52, 55, 59, 62, 65 };
constexpr int kG4 = 55;
constexpr int kF3 = 41;
constexpr int kMaxDots = 201;
}

GrandStaffPainter::GrandStaffPainter(
    const AmbitusViewSizeCalculator& metrics, const LinLogConverter& axis, int width, int height, int stave)
    : m_metrics(metrics)
    , m_axis(axis)
    , m_notes(FrequencyConverter::getInstance())
    , m_width(width)
    , m_height(height)
    , m_stave(stave)
    , m_musicFont(unsharedFont(metrics.musicFont))
    , m_smallMusicFont(unsharedFont(metrics.smallMusicFont))
{
}

int GrandStaffPainter::naturalOfStep(int step)
{
    // Rounds down for negative steps too, which plain division would not: step -1 gives octave -1
    // and index 6, so note -12 + 11 = -1.
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return 12 * octave + kNaturalOffsets[step - 7 * octave];
}

double GrandStaffPainter::stepY(int step) const
{
    // Step 2 lies on the lower edge and each step up is one stave distance. With a height of 300
    // and a distance of 6, step 28 is at 300 - 26 * 6 = 144.
    return m_height + (2 - step) * double(m_stave);
}

double GrandStaffPainter::xpos(double position) const
{
    return m_notes.getPixelFrac_f(position, m_axis);
}

double GrandStaffPainter::ypos(double position) const
{
    return m_notes.getPixelFracInv_f(position, m_axis);
}

int GrandStaffPainter::staffPosition(int note) const
{
    return m_notes.keyPosition(note);
}

GrandStaffPainter::NotePlacement GrandStaffPainter::placeNote(
    int note, bool fixedColumn, bool accidentals) const
{
    NotePlacement placement;
    if (note < 0 || note >= FrequencyConverter::kNoteCount)
        return placement;
    int natural = note;
    const bool accidental = m_notes.naturalIndex[size_t(note)] < 0;
    if (accidental) {
        if (!accidentals)
            return placement;
        // An accidental borrows the row of a neighbouring natural: note 49 is drawn as a sharpened
        // 48 or a flattened 50.
        natural = m_notes.useSharpAccidental ? note - 1 : note + 1;
        if (natural < 0 || natural >= FrequencyConverter::kNoteCount)
            return placement;
    }
    int step = m_notes.naturalIndex[size_t(natural)];
    const bool vertical = m_metrics.isVertical();
    // On a vertical axis each row is looked up separately, since the naturals are not evenly
    // spaced there.
    auto rowOf = [&](int k) { return vertical ? ypos(staffPosition(naturalOfStep(k)) + 2) : stepY(k); };

    // The horizontal extent of the head and of its ledger lines.
    const int noteWidth = m_metrics.scaledAdvances[AmbitusViewSizeCalculator::NoteString];
    const int accidentalString = m_notes.useSharpAccidental ? AmbitusViewSizeCalculator::SharpString
                                                            : AmbitusViewSizeCalculator::FlatString;
    double ledgerFrom = 0.0;
    double ledgerTo = 0.0;
    if (fixedColumn) {
        // Ledger lines are drawn without the horizontal squeeze, so they use the scaled advance.
        const double cx = m_metrics.scaledClefAdvance;
        ledgerFrom = cx - 4;
        ledgerTo = cx + noteWidth + 4;
        // The glyph is drawn under the squeeze, so its x is unscaled: an advance of 40 at a scale
        // of 0.75 lands on 30, where the ledger lines expect it.
        double x = m_metrics.clefAdvance;
        if (accidental)
            x -= m_metrics.rawAdvances[size_t(accidentalString)] - m_metrics.rawAdvances[0];
        placement.origin.setX(x);
        placement.scaled = true;
    } else {
        const int s = staffPosition(note);
        // The head is centred on position s + 2, the middle of the span from s to s + 4.
        const double xl = xpos(s + 2) - m_metrics.halfNoteWidth;
        // The lines reach 3 pixels past the head but stay a pixel inside the note's span, so those
        // of neighbouring notes do not run together when zoomed out.
        ledgerFrom = std::max(xpos(s) + 1, xl - 3);
        ledgerTo = std::min(xl + noteWidth + 3, xpos(s + 4) - 1);
        // An accidental's string is wider than the bare head. Moving it left by the difference
        // keeps the right edges aligned: 30 against 18 moves it by 12.
        double x = xl;
        if (accidental)
            x -= m_metrics.scaledAdvances[size_t(accidentalString)] - noteWidth;
        placement.origin.setX(x);
    }

    // Middle C, note 48, lies between the two staves and has a single ledger line of its own.
    if (step == 28) {
        placement.ledgers.push_back({ rowOf(28), ledgerFrom, ledgerTo });
    } else if (step < kBassLines[0]) {
        // The free layout writes notes 0 to 16 an octave higher, under the lower octave sign: step
        // 9 becomes 16. The fixed column does not, as its rows follow the axis.
        if (!fixedColumn && step <= 9)
            step += 7;
        // Ledger lines lie on even steps, so an odd step starts at the next one towards the staff:
        // step 13 gets lines at 14 and 16, step 17 gets none.
        for (int k = step + (step & 1); k <= 16; k += 2)
            placement.ledgers.push_back({ rowOf(k), ledgerFrom, ledgerTo });
    } else if (step > kTrebleLines[4]) {
        // The mirror case above the treble staff: from note 81 on, step 47 is written as 40.
        if (!fixedColumn && step >= 47)
            step -= 7;
        // Here an odd step rounds down towards the staff: step 43 gets lines at 42 and 40.
        for (int k = step - (step & 1); k >= 40; k -= 2)
            placement.ledgers.push_back({ rowOf(k), ledgerFrom, ledgerTo });
    }
    placement.step = step;
    // The fixed column keeps the note's own row; the free layout its (transposed) step.
    placement.y = vertical ? ypos(staffPosition(natural) + 2) : stepY(step);
    placement.origin.setY(placement.y);
    placement.glyph = !accidental    ? StaffGlyphs::noteHead()
        : m_notes.useSharpAccidental ? StaffGlyphs::sharpNote()
                                     : StaffGlyphs::flatNote();
    // Set last, once the placement is complete; drawNote() passes over one without it.
    placement.drawn = true;
    return placement;
}

void GrandStaffPainter::drawNote(QPainter& painter, const NotePlacement& placement, const QColor& color) const
{
    if (!placement.drawn)
        return;
    painter.save();
    painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Drawn before the painter is scaled, because their ends are already in device pixels.
    for (const LedgerLine& line : placement.ledgers)
        painter.drawLine(QPointF(line.x1, line.y), QPointF(line.x2, line.y));
    painter.setFont(m_musicFont);
    if (placement.scaled && m_metrics.horizontalScale < 1.0)
        painter.scale(m_metrics.horizontalScale, 1.0);
    // The origin's y is the text baseline, so the music glyphs are positioned by their baseline on
    // the row.
    painter.drawText(placement.origin, placement.glyph);
    painter.restore();
}

void GrandStaffPainter::paintColumns(QPainter& painter, const QColor& text, double devicePixelRatio) const
{
    painter.save();
    painter.setPen(QPen(text, 2.0 * devicePixelRatio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (int note : kColumnNotes) {
        const double y = ypos(staffPosition(note) + 2);
        painter.drawLine(QPointF(0, y), QPointF(m_width, y));
    }
    painter.setFont(m_musicFont);
    const bool squeeze = m_metrics.horizontalScale < 1.0;
    // Each clef gets its own save and restore, so the squeeze does not add up. It starts from x 0
    // and therefore leaves the left edge in place.
    auto drawClef = [&](const QString& glyph, int note) {
        painter.save();
        if (squeeze)
            painter.scale(m_metrics.horizontalScale, 1.0);
        painter.drawText(QPointF(0, ypos(staffPosition(note) + 2)), glyph);
        painter.restore();
    };
    // Each clef sits on the line of the note it names.
    drawClef(StaffGlyphs::gClef(), kG4);
    drawClef(StaffGlyphs::fClef(), kF3);
    painter.restore();
}

double GrandStaffPainter::fClefX() const
{
    // The first visible note decides the place. Up to note 0 the clef stands where the staff
    // begins; from 1 to 30 it sticks to the left edge; from 31 on it moves with that note and so
    // slides out of view.
    const int first = m_notes.noteIndex(m_axis.pixelToFrequency(m_axis.firstPixel()));
    if (first <= 0)
        return std::max(xpos(staffPosition(0)), 0.0);
    if (first < 31)
        return 0.0;
    if (first == 31)
        return std::min(xpos(staffPosition(31)), 0.0);
    return xpos(staffPosition(31));
}

void GrandStaffPainter::paintDots(
    QPainter& painter, double right, double baseline, double firstDotY, double leftLimit) const
{
    const QFontMetrics small(m_smallMusicFont);
    const double gap = std::round(3.2 * small.boundingRect(StaffGlyphs::octaveDot()).width());
    // A step of 0 would pile up dots in one place until the count runs out.
    if (gap < 1)
        return;
    // A single dot off the line marks its end: paintRows() puts it below the upper line and above
    // the lower one, on the side of the staff.
    painter.drawText(QPointF(right, firstDotY), StaffGlyphs::octaveDot());
    int count = 0;
    // Runs leftwards from the end to the octave sign: from 500 to a limit of 465 with a gap of 10,
    // the dots fall on 500, 490, 480 and 470. The count bounds the work when the axis is zoomed
    // far in.
    for (double x = right; x >= leftLimit && count < kMaxDots; x -= gap, ++count)
        painter.drawText(QPointF(x, baseline), StaffGlyphs::octaveDot());
}

void GrandStaffPainter::paintRows(QPainter& painter, const QColor& text) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 1.0));
    // A grey line at each C from note 0 to note 120.
    for (int c = 0; c <= 120; c += 12) {
        const double x = xpos(staffPosition(c));
        painter.drawLine(QPointF(x, 0), QPointF(x, m_height));
    }

    painter.setPen(QPen(text, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int k : kBassLines)
        painter.drawLine(
            QPointF(xpos(staffPosition(0)), stepY(k)), QPointF(xpos(staffPosition(48)), stepY(k)));
    for (int k : kTrebleLines)
        painter.drawLine(
            QPointF(xpos(staffPosition(42)), stepY(k)), QPointF(xpos(staffPosition(100)), stepY(k)));

    painter.setFont(m_musicFont);
    // Steps 32 and 24 are notes 55 and 41, the lines the two clefs name.
    painter.drawText(QPointF(xpos(staffPosition(42)), stepY(32)), StaffGlyphs::gClef());
    painter.drawText(QPointF(fClefX(), stepY(24)), StaffGlyphs::fClef());

    for (int note = 0; note <= 97; ++note) {
        // Accidentals get no head here; the last natural in the range is note 96.
        if (m_notes.naturalIndex[size_t(note)] >= 0)
            drawNote(painter, placeNote(note, false, false), Qt::black);
    }

    // Octave signs with their dotted lines.
    painter.setFont(m_smallMusicFont);
    const QFontMetrics small(m_smallMusicFont);
    const int smallAscent = small.ascent();
    const QRect alta = small.boundingRect(StaffGlyphs::ottavaAlta());
    // The upper sign begins over note 81, the first that placeNote() writes an octave lower, and
    // its dots run to note 96.
    const double altaX = xpos(staffPosition(81) + 2) - m_metrics.halfNoteWidth;
    painter.drawText(QPointF(altaX, stepY(43) - smallAscent), StaffGlyphs::ottavaAlta());
    const double gap = std::round(3.2 * small.boundingRect(StaffGlyphs::octaveDot()).width());
    const double altaRight = xpos(staffPosition(96) + 4) - m_metrics.halfNoteWidth + 1;
    const double altaDots = stepY(44) - smallAscent;
    paintDots(painter, altaRight, altaDots, altaDots + gap, altaX + alta.width());

    const double h8 = alta.height();
    const double bassaX = xpos(staffPosition(0) + 2) - m_metrics.halfNoteWidth;
    const double bassaY = int(stepY(0) - smallAscent + h8 / 3.4);
    painter.drawText(QPointF(bassaX, bassaY), StaffGlyphs::ottavaBassa());
    const double bassaDots = bassaY - int(h8 / 10);
    // Note 16 is the last one placeNote() writes an octave higher, so the lower line ends there.
    const double bassaRight = xpos(staffPosition(16) + 4) - m_metrics.halfNoteWidth;
    paintDots(painter, bassaRight, bassaDots, bassaDots - gap, bassaX + alta.width());
    painter.restore();
}
