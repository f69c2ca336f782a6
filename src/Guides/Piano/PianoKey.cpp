/*
 * Turns the staff positions of a note into pixel rectangles and paints the key from them. The
 * layout of each subclass chooses the shape: white keys go through layoutWhite, black keys measure
 * from the C of their octave, and both convert positions with Layout::pixel. The results stay in
 * the key's fields, which draw reads, so a key must be laid out before it is drawn and again when
 * the axis or key length changes.
 */
#include "Guides/Piano/PianoKey.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QPainter>

#include <algorithm>

namespace {
// Where each black key starts and ends in its octave, in staff positions from its C.
constexpr double kBlackSpans[12][2] = {
    { 0, 0 },
    { 2.578947, 4.736842 },
    { 0, 0 },
    { 7.578947, 9.736842 },
    { 0, 0 },
    { 0, 0 },
    { 14.315789, 16.473684 },
    { 0, 0 },
    { 18.736842, 20.894737 },
    { 0, 0 },
    { 23.105263, 25.263158 },
    { 0, 0 },
};
}

double Keyboard::PianoKey::Layout::pixel(double position) const
{
    return vertical ? converter->getPixelFracInv_f(position, *axis)
                    : converter->getPixelFrac_f(position, *axis);
}

// The resting colour is read once here, while draw looks up the pressed and selected colours each
// time. The converter is kept by pointer and must outlive the key.
Keyboard::PianoKey::PianoKey(int note, const FrequencyConverter& converter, bool black)
    : note(note)
    , converter(&converter)
    , color(ColorTable::getQColor(black ? ColorTable::BlackKeys : ColorTable::WhiteKeys))
    , hasLabel(!black)
    , name(converter.getNoteNameQ(note))
    , black(black)
{
}

// The ends along the axis are sorted because pixels may fall as positions rise, which would give a
// negative size; across1 must already be the smaller one. On a vertical axis, across becomes x.
QRectF Keyboard::PianoKey::part(double along1, double along2, double across1, double across2) const
{
    const double a1 = std::min(along1, along2);
    const double a2 = std::max(along1, along2);
    return vertical ? QRectF(across1, a1, across2 - across1, a2 - a1)
                    : QRectF(a1, across1, a2 - a1, across2 - across1);
}

// The narrow limits are offsets within the key's 4 staff positions. With limits 1 and 3 and L =
// 100, the narrow part spans s+1 to s+3 from 0 to 61.8, and the full part s to s+4 from 61.8 to
// 100.
void Keyboard::PianoKey::layoutWhite(const Layout& layout, double narrowFrom, double narrowTo, bool cut)
{
    vertical = layout.vertical;
    const double s = converter->keyPositions[size_t(note)];
    const double L = layout.length;
    if (cut) {
        narrowPart = part(layout.pixel(s + narrowFrom), layout.pixel(s + narrowTo), 0.0, kWhiteCut * L);
        fullPart = part(layout.pixel(s), layout.pixel(s + 4), kWhiteCut * L, L);
        // Counts the outline's corners: 8 when notched on both sides (1 to 3), 6 when one side is
        // straight (0 to 3 or 1 to 4).
        pointCount = narrowFrom > 0 && narrowTo < 4 ? 8 : 6;
        bounds = narrowPart.united(fullPart);
    } else {
        narrowPart = part(layout.pixel(s), layout.pixel(s + 4), 0.0, L);
        fullPart = QRectF();
        pointCount = 4;
        bounds = narrowPart;
    }
    // At 0.8 of the length the label lies in the full part, which begins at about 0.618.
    const double centre = layout.pixel(s + 2);
    labelCentre = vertical ? QPointF(0.8 * L, centre) : QPointF(centre, 0.8 * L);
    labelBox[0] = int(bounds.width());
    labelBox[1] = int(bounds.height());
}

// Fills the whole of bounds, which for a notched white key includes the notches, so black keys
// must be painted after their white neighbours. Pressed wins over selected.
void Keyboard::PianoKey::draw(QPainter& painter, const QFontMetrics& metrics)
{
    const QColor fill = pressed ? ColorTable::getQColor(ColorTable::Playing)
        : selected              ? ColorTable::getQColor(ColorTable::Selected)
                                : color;
    // A tenth of the shorter side, within limits: 30 pixels give 3, 8 give 1.5 and 80 give 5.
    const double r = std::clamp(std::min(bounds.width(), bounds.height()) * 0.1, 1.5, 5.0);
    // Extended beyond the black side, so that only the tip shows rounded corners.
    QRectF rect = bounds;
    if (vertical)
        rect.setLeft(rect.left() - 2 * r);
    else
        rect.setTop(rect.top() - 2 * r);
    painter.setPen(QPen(black ? QColor(6, 6, 6) : QColor(Qt::black), black ? 1.0 : 1.5, Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(fill.red(), fill.green(), fill.blue()));
    painter.drawRoundedRect(rect, r, r);

    // A zero coordinate counts as no label position, as in a key not yet laid out.
    if (!hasLabel || labelCentre.x() == 0.0 || labelCentre.y() == 0.0)
        return;
    // One pixel is kept free on each side, so a text 18 wide needs a box of 20. A label that does
    // not fit is still drawn unless the option hides it.
    const QRect text = metrics.boundingRect(name);
    const bool fits = labelBox[0] - 2 >= text.width() && text.height() <= labelBox[1] - 2;
    if (!fits && Options::KalventGraphOptions::global().hideKeysThatDontFit)
        return;
    painter.setPen(ColorTable::getQColor(ColorTable::KeyText));
    painter.drawText(
        QPointF(labelCentre.x() - text.width() / 2.0 + 0.5, labelCentre.y() + text.height() / 2.0 - 3), name);
}

Keyboard::LeftWhiteKey::LeftWhiteKey(int note, const FrequencyConverter& converter)
    : PianoKey(note, converter, false)
{
}

void Keyboard::LeftWhiteKey::layout(const Layout& layout)
{
    layoutWhite(layout, 0, 3, true);
}

Keyboard::MiddleWhiteKey::MiddleWhiteKey(int note, const FrequencyConverter& converter)
    : PianoKey(note, converter, false)
{
}

void Keyboard::MiddleWhiteKey::layout(const Layout& layout)
{
    layoutWhite(layout, 1, 3, true);
}

Keyboard::RightWhiteKey::RightWhiteKey(int note, const FrequencyConverter& converter)
    : PianoKey(note, converter, false)
{
}

void Keyboard::RightWhiteKey::layout(const Layout& layout)
{
    layoutWhite(layout, 1, 4, true);
}

Keyboard::FullWhiteKey::FullWhiteKey(int note, const FrequencyConverter& converter)
    : PianoKey(note, converter, false)
{
}

void Keyboard::FullWhiteKey::layout(const Layout& layout)
{
    layoutWhite(layout, 0, 4, false);
}

Keyboard::BlackKey::BlackKey(int note, const FrequencyConverter& converter)
    : PianoKey(note, converter, true)
{
}

// The note must be a black one, since the table's zero rows would give a key without width. Note
// 18 takes the C of note 12 and row 6, so it spans 14.315789 to 16.473684 positions above that C.
void Keyboard::BlackKey::layout(const Layout& layout)
{
    vertical = layout.vertical;
    const double c = converter->keyPositions[size_t(12 * (note / 12))];
    const double* span = kBlackSpans[note % 12];
    narrowPart
        = part(layout.pixel(c + span[0]), layout.pixel(c + span[1]), 0.0, kBlackLength * layout.length);
    fullPart = QRectF();
    pointCount = 4;
    bounds = narrowPart;
    labelBox[0] = int(bounds.width());
    labelBox[1] = int(bounds.height());
}
