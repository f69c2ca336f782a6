/*
 * Draws voice ranges as coloured bands along a frequency axis, finds the range under a point, and
 * marks sounding notes. Two paths lead to the screen: a bitmap with bands, staff and names,
 * repainted when the dirty flag is set, and sprites rebuilt for each frame and drawn over it. Both
 * take their positions from the same axis and the same staff measurements. Painting and hit
 * testing divide the view into cells, columns on a vertical axis and rows on a horizontal one. A
 * hit also stores the frequency and name that the status readout later formats.
 */
#include "Guides/Staff/AmbitusView.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Core/Ui/CDPI.h"
#include "Guides/Staff/AmbitusViewInput.h"
#include "Guides/Staff/GrandStaffPainter.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Guides/Staff/StaffGlyphs.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/Line.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {
int roundHalfAway(double v)
{
    return int(std::round(v));
}

QFont labelFont(int height)
{
    QFont font;
    FontData::createSizedFont(FontTable::getFont(FontTable::StaffView), font, std::max(1, height));
    return font;
}

// A range's name where it is drawn along the axis: its text (elided with "…" when the view is
// shorter than the name) and the pixel at which it begins.
struct PlacedLabel {
    QString text;
    int low = 0;
    int length = 0;
};

// Moves a label of the given length that would begin at low into the view's extent along the
// axis, a small margin from either end, so that no edge cuts it.
PlacedLabel placeLabel(const QFontMetrics& metrics, const QString& name, int low, int length, int extent)
{
    // The margin grows with the device pixel ratio: 2 pixels at 1.0, 3 at 1.5.
    const int margin = std::max(1, int(2.0 * CDPI::devicePixelRatio));
    const int room = extent - 2 * margin;
    PlacedLabel label { name, low, length };
    if (length > room) {
        // Elided to one pixel less than the room, since one pixel is added to the measured width
        // just below.
        label.text = metrics.elidedText(name, Qt::ElideRight, room - 1);
        label.length = metrics.boundingRect(label.text).width() + 1;
    }
    // With an extent of 200, a margin of 2 and a length of 50, a label meant for 180 moves to 148.
    // The outer max lets the lower margin win when both cannot be kept.
    label.low = std::max(margin, std::min(low, extent - margin - label.length));
    return label;
}
}

AmbitusView::AmbitusView(GuideViewSession* session, int axisIndex, MultiRhiWindow* pane, int id)
    : RhiBitmapChildWindow(pane, id)
    , AmbitusViewSizeCalculator(&session->frequencyAxis(axisIndex))
    , m_session(session)
    , m_axisIndex(axisIndex)
{
    // Paired with the removal in the destructor, so that the host does not notify a view that is
    // gone.
    if (ToneSelectionHost* host = m_session->toneHost())
        host->addToneSource(this);
    customUIChanged();
    // The first measurement registers the music font, which only the main thread may do; the
    // render thread's paints measure again.
    measure(optionStaveDistance(), optionMaxStaffWidth());
}

AmbitusView::~AmbitusView()
{
    if (ToneSelectionHost* host = m_session->toneHost())
        host->removeToneSource(this);
}

QString AmbitusView::displayName(const Options::AmbitusData::Range& range)
{
    return QString::fromStdString(range.displayName.empty() ? range.name : range.displayName);
}

// A light palette takes its colours from the colour table; a dark one keeps the palette's own base
// and uses fixed light greys for the text. The update at the end marks the bitmap dirty, so the
// new colours reach the screen.
void AmbitusView::customUIChanged()
{
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    if (base.lightness() > 127) {
        m_background = ColorTable::getQColor(ColorTable::StaffViewBackground);
        m_textColor = ColorTable::getQColor(ColorTable::StaffViewFont);
        m_secondTextColor = ColorTable::getQColor(ColorTable::StaffViewFont2);
    } else {
        m_background = base;
        m_textColor = QColor(224, 224, 224);
        m_secondTextColor = QColor(240, 240, 240);
    }
    // An opaque background lets the fill at the start of a paint cover the old picture instead of
    // blending with it.
    m_background.setAlpha(255);
    m_textColor.setAlpha(255);
    m_secondTextColor.setAlpha(255);
    m_labelFontHeight = FontData::getTMHeight(FontTable::getFont(FontTable::StaffView));
    update();
}

void AmbitusView::optionsChanged()
{
    update();
}

// The bitmap is not marked dirty, because it holds no tones: the marks are rebuilt from the tone
// host in each frame. That also keeps this call free of view state, whichever thread it comes on.
void AmbitusView::onTonesChanged()
{
    m_session->requestFrameFromThread();
}

void AmbitusView::update()
{
    m_dirty = true;
    RhiBitmapChildWindow::update();
}

RhiChildWindowInput* AmbitusView::createInput()
{
    return new AmbitusViewInput(this);
}

void AmbitusView::contextMenuEvent(QContextMenuEvent* event)
{
    m_session->showContextMenu(kContextMenuKind, event->globalPos(), this);
}

bool AmbitusView::paintBitmap()
{
    if (!m_dirty)
        return false;
    return paintNow();
}

// A null target returns with the dirty flag still set, so a later paintBitmap tries again. The
// inner block ends the painter before the image is reported as painted.
bool AmbitusView::paintNow()
{
    QImage& image = paintTarget();
    if (image.isNull())
        return false;
    {
        QPainter painter(&image);
        paint(painter, image.size());
    }
    m_dirty = false;
    setPainted();
    return true;
}

// Mixes c towards the background as t goes from 0 to 255. For a red of 200 over a background of
// 240, t = 128 gives (200 * 127 + 240 * 128) >> 8 = 219. The alpha of c is ignored and the result
// is opaque, so bands do not show what lies beneath them.
QColor AmbitusView::mixedColor(const QColor& c, int t) const
{
    const QColor& b = m_background;
    return QColor((c.red() * (255 - t) + b.red() * t) >> 8, (c.green() * (255 - t) + b.green() * t) >> 8,
        (c.blue() * (255 - t) + b.blue() * t) >> 8);
}

// The vertical axis is mirrored because rows grow downwards while frequencies grow upwards. With a
// first pixel of 0 and a length of 400, pixel 0 lands on row 399 and pixel 399 on row 0.
double AmbitusView::axisPixel(double frequency) const
{
    const LinLogConverter& a = *axis();
    const double p = a.frequencyToPixel(frequency);
    return isVertical() ? a.firstPixel() + (a.pixelLength() - 1.0 - p) : p;
}

// Measures first, since the staff drawn later depends on the current size and options. When voice
// ranges are hidden it stops after the background, so the staff is left out as well.
void AmbitusView::paint(QPainter& painter, const QSize& size)
{
    const Options::KalventGraphOptions& options = Options::KalventGraphOptions::global();
    measure(optionStaveDistance(), optionMaxStaffWidth());
    painter.fillRect(QRect(QPoint(0, 0), size), m_background);

    const Options::AmbitusData& data = Options::AmbitusData::active();
    if (!data.displayVoiceRanges)
        return;
    const bool staff = data.displayNoteLines;
    // Bands are thinned out only under a staff, where the lines must stay readable; without one, t
    // = 0 gives them their full colour. The mask keeps t within the 0 to 255 that mixedColor
    // expects.
    const int t = staff ? (options.ambitusViewTransparency & 0xFF) : 0;
    const QColor labelColor = staff ? m_secondTextColor : m_textColor;
    if (isVertical())
        paintColumns(painter, size, t, staff, labelColor);
    else
        paintRows(painter, size, t, staff, labelColor);
}

// The bounds are outer start, inner start, inner end and outer end, in rising frequency. The
// colour fades in from the background over the first pair, is solid between the inner two and
// fades out over the last. On a vertical axis, bounds of 100, 90, 60 and 50 fill rows 90–99, 60–89
// and 50–59, which meet without overlapping.
void AmbitusView::paintBand(QPainter& painter, const double bounds[4], int from, int to, const QColor& color)
{
    const int a = roundHalfAway(bounds[0]);
    const int b = roundHalfAway(bounds[1]);
    const int c = roundHalfAway(bounds[2]);
    const int d = roundHalfAway(bounds[3]);
    auto fade = [&](int start, int end, const QColor& first, const QColor& last) {
        QLinearGradient gradient
            = isVertical() ? QLinearGradient(0, start, 0, end) : QLinearGradient(start, 0, end, 0);
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, last);
        const int low = std::min(start, end);
        const int extent = std::abs(end - start);
        const QRect rect
            = isVertical() ? QRect(from, low, to - from, extent) : QRect(low, from, extent, to - from);
        painter.fillRect(rect, gradient);
    };
    if (isVertical()) {
        // Frequencies grow upwards: a is the lowest row of the band.
        fade(a == b ? b + 1 : a, b, m_background, color);
        if (b > c)
            painter.fillRect(QRect(from, c, to - from, b - c), color);
        fade(c, d == c ? c - 1 : d, color, m_background);
    } else {
        fade(a == b ? b - 1 : a, b, m_background, color);
        if (b < c)
            painter.fillRect(QRect(b, from, c - b, to - from), color);
        fade(c, d == c ? c + 1 : d, color, m_background);
    }
}

void AmbitusView::paintRepeatedBands(QPainter& painter, const Options::AmbitusData::Range& range, int from,
    int to, const QColor& color, double centRadius)
{
    // A centre of 0 stays 0 however often it is doubled, so the loop below would not end. The
    // negated test turns away NaN too.
    if (!(range.center > 0.0))
        return;
    const LinLogConverter& a = *axis();
    const double fmin = a.pixelToFrequency(a.firstPixel());
    const double fmax = a.pixelToFrequency(a.firstPixel() + a.pixelLength() - 1.0);
    double centre = range.center;
    // Halves the centre until it is at most an octave above the lowest visible frequency: with
    // fmin at 50 Hz, 440 goes over 220 and 110 to 55. The loop below then doubles it up to the top
    // of the axis.
    while (centre > 2.0 * fmin)
        centre /= 2.0;
    // The radius in cents becomes a frequency ratio: 50 cents give about 1.0293, so a band around
    // 440 Hz runs from about 427.5 to 452.9 Hz.
    const double factor = std::exp2(centRadius / 1200.0);
    for (; centre <= fmax; centre *= 2.0) {
        // Both inner bounds are the centre, so the band has no solid part and its colour peaks at
        // the centre.
        const double bounds[4] = { axisPixel(centre / factor), axisPixel(centre), axisPixel(centre),
            axisPixel(centre * factor) };
        paintBand(painter, bounds, from, to, color);
    }
}

// Paints bands first, the staff over them and the names last, so names stay on top. A width of 100
// with 3 ranges gives w = 33 and columns from 1 up to but not including 32, then from 34 to 65;
// the pixels between them keep the background. Columns narrower than 3 pixels have no inside left,
// and nothing more is drawn.
void AmbitusView::paintColumns(
    QPainter& painter, const QSize& size, int t, bool staff, const QColor& labelColor)
{
    const Options::AmbitusData& data = Options::AmbitusData::active();
    const int n = int(data.ranges.size());
    const int w = n > 0 ? size.width() / n : 0;
    if (n == 0 || w < 3)
        return;
    for (int i = 0; i < n; ++i) {
        const Options::AmbitusData::Range& range = data.ranges[size_t(i)];
        const QColor color = mixedColor(ColorTable::toQColor(range.color()), t);
        const int x1 = i * w + 1;
        const int x2 = (i + 1) * w - 1;
        if (data.repeatAllOctaves) {
            paintRepeatedBands(painter, range, x1, x2, color, data.centRadius);
        } else {
            const double bounds[4] = { axisPixel(range.outerStart), axisPixel(range.innerStart),
                axisPixel(range.innerEnd), axisPixel(range.outerEnd) };
            paintBand(painter, bounds, x1, x2, color);
        }
    }
    if (staff) {
        GrandStaffPainter grand(*this, *axis(), size.width(), size.height(), optionStaveDistance());
        grand.paintColumns(painter, m_textColor, CDPI::devicePixelRatio);
    }

    const QFont font = labelFont(std::min(m_labelFontHeight, w - 2));
    const QFontMetrics metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setOpacity(1.0 - t / 255.0);
    painter.setBrush(Qt::NoBrush);
    // After the quarter turn the top of the letters points left, so the ascent is added sideways
    // to centre the text across its column.
    const int baseline0 = roundHalfAway((w - 2 - metrics.height()) / 2.0) + metrics.ascent();
    for (int i = 0; i < n; ++i) {
        const Options::AmbitusData::Range& range = data.ranges[size_t(i)];
        const QString name = displayName(range);
        // The mirrored axis puts the outer end, the highest frequency, at the top of the band, so
        // h is positive for a rising range.
        const int top = roundHalfAway(axisPixel(range.outerEnd));
        const int h = roundHalfAway(axisPixel(range.outerStart)) - top;
        const int length = metrics.boundingRect(name).width() + 1;
        int start = 0;
        if (h >= length) {
            painter.setPen(labelColor);
            // Start is the bottom of the text. With top 100, h 80 and length 40 it is 160, and the
            // name covers 120 to 160, the middle of the band.
            start = top + h / 2 + length / 2;
        } else {
            painter.setPen(m_textColor);
            // A name longer than its band starts at the inner start if the band is taller than the
            // column's inside is wide, and otherwise stands just above the band. It then uses the
            // plain text colour, as it may lie on the background.
            start = h > w - 2 ? roundHalfAway(axisPixel(range.innerStart)) : top - 3;
        }
        // The text reads upwards from start.
        const PlacedLabel label = placeLabel(metrics, name, start - length, length, size.height());
        painter.save();
        // placeLabel counts from the upper end of the name, while the turned text is drawn from
        // its lower end, hence the added length.
        painter.translate(baseline0 + i * w, label.low + label.length);
        painter.rotate(-90.0);
        painter.drawText(QPointF(0, 0), label.text);
        painter.restore();
    }
    painter.restore();
}

void AmbitusView::paintRows(QPainter& painter, const QSize& size, int t, bool staff, const QColor& labelColor)
{
    const Options::AmbitusData& data = Options::AmbitusData::active();
    const int n = int(data.ranges.size());
    // A track count of zero or more sets the number of rows; a negative one gives each range its
    // own row.
    const int rows = data.numTracks >= 0 ? data.numTracks : n;
    const int r = rows > 0 ? size.height() / rows : 0;
    if (n == 0 || r < 3)
        return;
    for (int k = 0; k < n; ++k) {
        // The list is walked backwards, so the last range comes first, at the top. A range with a
        // track of its own goes to that row instead.
        const Options::AmbitusData::Range& range = data.ranges[size_t(n - 1 - k)];
        const int row = range.track >= 0 ? range.track : k;
        const int top = 1 + row * r;
        const int bottom = row * r + r - 1;
        if (data.repeatAllOctaves) {
            // Repeated bands are chosen before the colour kind is looked at, so kinds 3 and 4 have
            // their special treatment only when octaves are not repeated.
            paintRepeatedBands(painter, range, top, bottom,
                mixedColor(ColorTable::toQColor(range.color()), t), data.centRadius);
        } else if (range.colorKind == 4) {
            continue;
        } else if (range.colorKind == 3) {
            // This kind runs from one colour to another between the inner bounds. The outer bounds
            // and the transparency play no part.
            const double x1 = axisPixel(range.innerStart);
            const double x2 = axisPixel(range.innerEnd);
            QLinearGradient gradient(x1, 0, x2, 0);
            gradient.setColorAt(0, ColorTable::toQColor(range.customColor));
            gradient.setColorAt(1, ColorTable::toQColor(range.endColor));
            painter.fillRect(QRectF(x1, top, x2 - x1, bottom - top), gradient);
        } else {
            const double bounds[4] = { axisPixel(range.outerStart), axisPixel(range.innerStart),
                axisPixel(range.innerEnd), axisPixel(range.outerEnd) };
            paintBand(painter, bounds, top, bottom, mixedColor(ColorTable::toQColor(range.color()), t));
        }
    }
    if (staff) {
        GrandStaffPainter grand(*this, *axis(), size.width(), size.height(), optionStaveDistance());
        grand.paintRows(painter, m_textColor);
    }

    const int fitted = std::min(m_labelFontHeight, r - 2);
    const QFont font = labelFont(fitted);
    const QFontMetrics metrics(font);
    painter.save();
    painter.setFont(font);
    const int offset = roundHalfAway((r - 2 - fitted) / 2.0);
    for (int k = 0; k < n; ++k) {
        const Options::AmbitusData::Range& range = data.ranges[size_t(n - 1 - k)];
        const QString name = displayName(range);
        const int left = roundHalfAway(axisPixel(range.outerStart));
        const int wb = roundHalfAway(axisPixel(range.outerEnd)) - left;
        const int length = metrics.boundingRect(name).width() + 1;
        int x = 0;
        // A name that fits is centred in its band: left 100, wb 80 and length 40 give x = 120.
        // Otherwise it begins at the inner start of a band wider than the row is high, or 3 pixels
        // past the end of a smaller one.
        if (wb > length) {
            painter.setPen(labelColor);
            x = left + wb / 2 - length / 2;
        } else {
            painter.setPen(m_textColor);
            x = wb > r - 2 ? roundHalfAway(axisPixel(range.innerStart))
                           : roundHalfAway(axisPixel(range.outerEnd)) + 3;
        }
        const PlacedLabel label = placeLabel(metrics, name, x, length, size.width());
        painter.drawText(QPointF(label.low, offset + 1 + k * r + metrics.ascent()), label.text);
    }
    painter.restore();
}

// Tests only the direction along the axis; the caller has already matched the cell, whose edges go
// into the hit rectangle. On a miss the hit is left untouched.
bool AmbitusView::testRange(
    const Options::AmbitusData::Range& range, QPoint point, int across1, int across2, RangeHit& hit) const
{
    const double p1 = axisPixel(range.outerStart);
    const double p2 = axisPixel(range.outerEnd);
    const int along = isVertical() ? point.y() : point.x();
    // The mirrored vertical axis swaps start and end, so the two are ordered before the
    // comparison.
    const int low = roundHalfAway(std::min(p1, p2));
    const int high = roundHalfAway(std::max(p1, p2));
    if (along < low || along > high)
        return false;
    hit.hit = true;
    // The centre is reported if it lies in the inner range, and otherwise the middle of that
    // range: a centre of 440 with an inner range of 200 to 300 gives 250.
    hit.frequency = range.center >= range.innerStart && range.center <= range.innerEnd
        ? float(range.center)
        : float((range.innerStart + range.innerEnd) / 2.0);
    hit.rect = isVertical() ? QRect(QPoint(across1, low), QPoint(across2, high))
                            : QRect(QPoint(low, across1), QPoint(high, across2));
    return true;
}

AmbitusView::RangeHit AmbitusView::playableRangeAt(QPoint point)
{
    // Cleared before anything can return, so a miss also empties the status readout.
    m_hoverFrequency = 0.0;
    m_hoverName.clear();
    RangeHit hit;
    const Options::AmbitusData& data = Options::AmbitusData::active();
    const int n = int(data.ranges.size());
    const QRect view = localRect();
    const int cell = n > 0 ? (isVertical() ? view.width() : view.height()) / n : 0;
    if (n == 0 || cell < 3)
        return hit;
    const LinLogConverter& a = *axis();
    for (int k = 0; k < n && !hit.hit; ++k) {
        // Rows hold the last range at the top; columns run in list order.
        const int index = isVertical() ? k : n - 1 - k;
        const Options::AmbitusData::Range& range = data.ranges[size_t(index)];
        if (!(range.center > 0.0))
            continue;
        const int from = k * cell + 1;
        const int to = (k + 1) * cell - 1;
        const int across = isVertical() ? point.x() : point.y();
        // The cell edges are left out, as in painting, so a point on the gap between two cells
        // hits nothing.
        if (across < from || across > to)
            continue;
        if (!data.repeatAllOctaves) {
            testRange(range, point, from, to, hit);
        } else {
            const double fmin = a.pixelToFrequency(a.firstPixel());
            const double fmax = a.pixelToFrequency(a.firstPixel() + a.pixelLength() - 1.0);
            double centre = range.center;
            while (centre > 2.0 * fmin)
                centre /= 2.0;
            // Walks the octaves as paintRepeatedBands does, so that what is drawn is also what can
            // be hit. Where wide bands overlap, the lowest octave that contains the point wins.
            for (; centre <= fmax && !hit.hit; centre *= 2.0) {
                // Works on a copy because the centre and bounds are changed for each octave, while
                // the active set must keep its own values.
                Options::AmbitusData::Range octave = range;
                octave.center = centre;
                octave.setCenterRadius(data.centRadius);
                testRange(octave, point, from, to, hit);
            }
        }
        if (hit.hit) {
            m_hoverFrequency = hit.frequency;
            m_hoverName = displayName(range);
        }
    }
    return hit;
}

HoverCursorInfo* AmbitusView::hoverCursorInfo()
{
    return m_session->hoverCursorInfo();
}

void AmbitusView::fillStatus(HoverCursorInfo& record) const
{
    // The record is emptied before the hover test, so a reading from an earlier position does not
    // linger when no range is under the pointer.
    record.clear(false);
    record.extraText.clear();
    if (!(m_hoverFrequency > 0.0))
        return;
    formatHertzLabel(record, 0, m_hoverFrequency);
    record.extraText = m_hoverName;
    char buffer[Line::kLabelBufferSize] = {};
    Line::formatLabel(false, true, false, 0, buffer, false, -1, float(m_hoverFrequency), 0.0f);
    record.noteText = QString::fromUtf8(buffer);
}

void AmbitusView::updateOverlays()
{
    m_sprites.clear();
    std::vector<int> notes;
    if (ToneSelectionHost* host = m_session->toneHost(); host && m_session->showsActiveDocument()) {
        for (int channel = 0; channel < 2; ++channel)
            for (const ToneSelection& tone : host->selection(channel))
                notes.push_back(tone.noteNumber());
    }
    // A pitch note of 0 stands for no pitch. This note is marked even when the view does not show
    // the active document.
    if (const int pitch = m_session->currentPitchNote(); pitch != 0)
        notes.push_back(pitch);
    if (notes.empty())
        return;

    const QRect view = geometry();
    const bool vertical = isVertical();
    GrandStaffPainter staff(*this, *axis(), view.width(), view.height(), optionStaveDistance());
    const int thickness = std::max(1, roundHalfAway(2.0 * CDPI::devicePixelRatio));
    auto add = [&](StaffSprite::Kind kind, const QRect& rect, const QString& glyph) {
        const QRect whole = rect.translated(view.topLeft());
        const QRect clipped = whole.intersected(view);
        if (!clipped.isEmpty())
            m_sprites.push_back({ kind, clipped, glyph, clipped.topLeft() - whole.topLeft() });
    };
    for (int note : notes) {
        const GrandStaffPainter::NotePlacement p = staff.placeNote(note, vertical, true);
        if (!p.drawn)
            continue;
        if (vertical) {
            for (const GrandStaffPainter::LedgerLine& line : p.ledgers) {
                // The line's position is its middle, so half the thickness is taken off to find
                // its top edge.
                const int y = roundHalfAway(line.y) - thickness / 2;
                add(StaffSprite::LedgerLine,
                    QRect(roundHalfAway(line.x1), y, roundHalfAway(line.x2 - line.x1), thickness), QString());
            }
        }
        // The index selects the measured size that belongs to the glyph; a glyph that is neither
        // the note head nor the sharp note counts as the flat one.
        const int index = p.glyph == StaffGlyphs::noteHead() ? NoteString
            : p.glyph == StaffGlyphs::sharpNote()            ? SharpString
                                                             : FlatString;
        const double x = p.scaled ? p.origin.x() * horizontalScale : p.origin.x();
        const QRect& tight = tightRects[size_t(index)];
        add(StaffSprite::Glyph,
            QRect(roundHalfAway(x), roundHalfAway(p.y) + tight.top(), scaledAdvances[size_t(index)],
                tight.height()),
            p.glyph);
    }
}

void AmbitusView::initialize(RhiRenderContext& ctx)
{
    m_overlay.prepare(ctx);
}

void AmbitusView::enqueueDrawables(RhiRenderContext& ctx)
{
    // Rebuilt here, so the marks follow the tones without a bitmap repaint.
    updateOverlays();
    if (m_sprites.empty() || !valid)
        return;
    // The glyphs and their colour are handed over before prepare, and a prepare that fails skips
    // the marks for this frame.
    m_overlay.setGlyphs(*this, m_textColor);
    if (!m_overlay.prepare(ctx))
        return;
    const QRect view = geometry();
    m_overlay.begin(view.size());
    for (const StaffSprite& sprite : m_sprites) {
        // Sprites are kept in window pixels, while the overlay was begun with the view's size, so
        // the view's origin is taken off again.
        const QRect local = sprite.rect.translated(-view.topLeft());
        if (sprite.kind == StaffSprite::LedgerLine) {
            m_overlay.addSprite(StaffSpriteOverlay::LinePiece, local);
        } else {
            const StaffSpriteOverlay::Piece piece = sprite.glyph == StaffGlyphs::noteHead()
                ? StaffSpriteOverlay::NotePiece
                : sprite.glyph == StaffGlyphs::sharpNote() ? StaffSpriteOverlay::SharpPiece
                                                           : StaffSpriteOverlay::FlatPiece;
            m_overlay.addSprite(piece, local, sprite.offset);
        }
    }
    m_overlay.enqueue(ctx);
}
