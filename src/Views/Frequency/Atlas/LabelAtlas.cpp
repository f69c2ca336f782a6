/*
 * Builds one image of ready-drawn labels and keeps the rectangle of every entry in it. rebuild
 * measures all rows first, since the image size depends on them, then places and paints the
 * harmonic labels with their bars, the ruler labels and the channel names, and reserves empty
 * cells for notes. updateNoteSlot fills those cells later, on demand, and skips the work when a
 * slot already holds the requested look. What it repaints accumulates in a dirty rectangle that
 * takeDirtyRect hands over and clears. rebuild has to run before entries or slots are used.
 */
#include "Views/Frequency/Atlas/LabelAtlas.h"

#include "Core/Text/FontFacePins.h"
#include "Core/Text/UnsharedFont.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/RulerLabelCache.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {
const char* const kChannelTexts[LabelAtlas::kChannelCount] = { "Left", "Right", "Audio", "EGG" };

int tightHeight(const QFontMetrics& metrics, const QString& text)
{
    return std::max(0, metrics.tightBoundingRect(text).height());
}

// Moves each rectangle of a row to x from 1, 2 pixels apart; returns the x after the row.
template <size_t N>
int placeRow(std::array<QRect, N>& rects, int y)
{
    int x = 1;
    for (QRect& r : rects) {
        r.moveTo(x, y);
        x += r.width() + 2;
    }
    return x;
}
}

// The staff font ships in the library's resources (Atlas/fonts); registered once.
static void registerStaffFont()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // the anonymous one. It makes the resources available even when they are linked from a static
    // library, and has to precede loading the font from them.
    Q_INIT_RESOURCE(staff_font);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Zivirive.ttf"));
    FontFacePins::pinInstalledFaces();
}

LabelAtlas::LabelAtlas()
{
    invalidateNoteSlots();
}

LabelAtlas::~LabelAtlas() = default;

LabelAtlas& LabelAtlas::instance()
{
    static LabelAtlas atlas;
    return atlas;
}

QString LabelAtlas::harmonicLabelText(int index)
{
    return QStringLiteral("H%1").arg(index + 1);
}

const QString& LabelAtlas::staffNoteGlyph()
{
    // The staff glyphs are private-use code points, so they mean something only in the staff font.
    static const QString glyph = QString(QChar(0xF0DF));
    return glyph;
}

const QString& LabelAtlas::staffSharpNoteGlyph()
{
    static const QString glyph = QString(QChar(0xF023)) + QChar(0xF0DF);
    return glyph;
}

const QString& LabelAtlas::staffFlatNoteGlyph()
{
    static const QString glyph = QString(QChar(0xF062)) + QChar(0xF0DF);
    return glyph;
}

QFont LabelAtlas::makeStaffFont(int pixelSize)
{
    // The static initialiser registers the font on the first call only, and before the family name
    // below is looked up.
    static const bool registered = (registerStaffFont(), true);
    (void)registered;
    QFont font(QStringLiteral("Zivirive"));
    // QFont accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QFont LabelAtlas::harmonicFont()
{
    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::LabelHarmonics), font, true, 1.0);
    return font;
}

QFont LabelAtlas::rulerFont()
{
    // The font table's own choice when the profile layer installed it.
    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::SliderLabels), font, true, 1.2);
    RulerLabelCache::labelFont(font, 0);
    return font;
}

void LabelAtlas::layoutHarmonicRow(double barThickness)
{
    // Measures without painting: the rectangles all start at the origin, and rebuild moves them
    // into place. measureHarmonicMarker relies on this to get sizes without an image.
    const QFont font = harmonicFont();
    const QFontMetrics metrics(font);
    m_widestHarmonic = 0;
    m_harmonicRowHeight = 0;
    for (int i = 0; i < kHarmonicCount; ++i) {
        const QString text = harmonicLabelText(i);
        const int advance = metrics.horizontalAdvance(text);
        const int height = tightHeight(metrics, text);
        m_harmonics[size_t(i)] = QRect(0, 0, advance, height);
        m_widestHarmonic = std::max(m_widestHarmonic, advance);
        m_harmonicRowHeight = std::max(m_harmonicRowHeight, height);
    }
    m_spaceAdvance = metrics.horizontalAdvance(QLatin1Char(' '));
    // Bar length and gap follow the width of a space: an advance of 4 gives a length of 4 (4.8
    // truncated) and a gap of 2 (2.8 floored).
    m_barLength = int(1.2 * m_spaceAdvance);
    m_barThickness = int(std::round(barThickness));
    m_horizontalBar = QRect(0, 0, m_barLength, m_barThickness);
    m_verticalBar = QRect(0, 0, m_barThickness, m_barLength);
    // The bars share the row with the labels, so a bar longer than the text is high has to raise
    // the row too.
    m_harmonicRowHeight = std::max({ m_harmonicRowHeight, m_barThickness, m_barLength });
    m_markerGap = int(std::floor(0.7 * m_spaceAdvance));
}

void LabelAtlas::rebuild(double barThickness)
{
    layoutHarmonicRow(barThickness);
    const QFont labelFont = harmonicFont();
    const QFontMetrics labelMetrics(labelFont);

    const QFont ruler = rulerFont();
    m_rulerRowHeight = 0;
    for (int i = 0; i < kRulerCount; ++i) {
        QStaticText& text = m_rulerTexts[size_t(i)];
        text.setTextFormat(Qt::RichText);
        text.setText(QStringLiteral("<i>f</i><sub>R%1</sub>").arg(i + 1));
        // Prepared with the font the painter uses later, so that the measured size matches what is
        // drawn.
        text.prepare(QTransform(), ruler);
        const QSizeF size = text.size();
        m_rulers[size_t(i)] = QRect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())));
        m_rulerRowHeight = std::max(m_rulerRowHeight, int(std::ceil(size.height())));
    }

    // The channel names stand on one baseline, and "Right" and "EGG" reach below it: the row
    // holds the highest ascent and the deepest descent of the four.
    int channelAscent = 0;
    int channelDescent = 0;
    for (const char* text : kChannelTexts) {
        const QRect tight = labelMetrics.tightBoundingRect(QString::fromLatin1(text));
        // Tight rectangles are relative to the baseline, with negative values above it, and
        // QRect's bottom is inclusive: top -9 and bottom 2 give an ascent of 9 and a descent of 3,
        // together the full height of 12.
        channelAscent = std::max(channelAscent, -tight.top());
        channelDescent = std::max(channelDescent, tight.bottom() + 1);
    }
    m_channelRowHeight = channelAscent + channelDescent;
    for (int i = 0; i < kChannelCount; ++i)
        m_channels[size_t(i)]
            = QRect(0, 0, labelMetrics.horizontalAdvance(QString::fromLatin1(kChannelTexts[i])), m_channelRowHeight);

    // Note glyphs scaled to 50 pixels high; a missing staff font inks nothing and leaves empty cells.
    const QFontMetricsF staff(makeStaffFont(1000));
    const double h0 = staff.tightBoundingRect(staffNoteGlyph()).height();
    const double s = h0 > 0.0 ? 50.0 / h0 : 0.0;
    m_noteGlyph = QSize(int(std::ceil(s * staff.horizontalAdvance(staffNoteGlyph()))), int(std::ceil(s * h0)));
    m_accidentalGlyph = QSize(0, 0);
    for (const QString* glyph : { &staffSharpNoteGlyph(), &staffFlatNoteGlyph() }) {
        const QRectF tight = staff.tightBoundingRect(*glyph);
        // Takes the larger of the sharp and the flat form, so that one cell fits either.
        m_accidentalGlyph.setWidth(
            std::max(m_accidentalGlyph.width(), int(std::ceil(s * staff.horizontalAdvance(*glyph)))));
        m_accidentalGlyph.setHeight(std::max(m_accidentalGlyph.height(), int(std::ceil(s * tight.height()))));
    }
    // The extra 4 pixels leave room for a clear border around the glyph area, which starts one
    // pixel inside the cell.
    const QSize accidentalCell = m_accidentalGlyph + QSize(4, 4);
    const QSize noteCell = m_noteGlyph + QSize(4, 4);
    // The 6 is three gaps of 2 between four cells. The 12 adds another gap of 2 and the 4 pixels
    // of the solid square that follows the last note cell.
    m_slotRowWidth = std::max(4 * accidentalCell.width() + 6, 4 * noteCell.width() + 12);
    // Two cells, each 4 higher than its glyph, plus a gap of 2 between them make the 10.
    m_slotRowHeight = m_accidentalGlyph.height() + m_noteGlyph.height() + 10;

    int harmonicWidths = 0;
    for (const QRect& r : m_harmonics)
        harmonicWidths += r.width();
    int rulerWidths = 0;
    for (const QRect& r : m_rulers)
        rulerWidths += r.width();
    int channelWidths = 0;
    for (const QRect& r : m_channels)
        channelWidths += r.width();
    m_width = std::max({ 0, harmonicWidths + m_barLength + m_barThickness + 36, rulerWidths + 24, channelWidths + 8,
        m_slotRowWidth + 2 });
    // The 10 covers the top margin of 1, a gap of 2 after each of the three text rows, the extra 1
    // before the slots and 2 at the bottom.
    m_height = m_harmonicRowHeight + m_rulerRowHeight + m_channelRowHeight + m_slotRowHeight + 10;

    QImage image(std::max(1, m_width), std::max(1, m_height), QImage::Format_RGBA8888);
    // A ratio of 1 makes the stored rectangles plain image pixels.
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::transparent);
    QImage::operator=(std::move(image));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = ColorTable::getQColor(ColorTable::ScaleTicks);
    painter.setPen(ink);

    int y = 1;
    const int afterLabels = placeRow(m_harmonics, y);
    painter.setFont(labelFont);
    for (int i = 0; i < kHarmonicCount; ++i)
        painter.drawText(QPoint(m_harmonics[size_t(i)].x(), y + m_harmonicRowHeight), harmonicLabelText(i));
    m_horizontalBar.moveTo(afterLabels, y + (m_harmonicRowHeight - m_barThickness) / 2);
    m_verticalBar.moveTo(m_horizontalBar.x() + m_barLength + 2, y + (m_harmonicRowHeight - m_barLength) / 2);
    // Without antialiasing the bars fill exactly the pixels of their rectangles.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(m_horizontalBar, ink);
    painter.fillRect(m_verticalBar, ink);
    painter.setRenderHint(QPainter::Antialiasing, true);
    y += m_harmonicRowHeight + 2;

    placeRow(m_rulers, y);
    painter.setFont(ruler);
    for (int i = 0; i < kRulerCount; ++i)
        painter.drawStaticText(m_rulers[size_t(i)].topLeft(), m_rulerTexts[size_t(i)]);
    y += m_rulerRowHeight + 2;

    placeRow(m_channels, y);
    painter.setFont(labelFont);
    for (int i = 0; i < kChannelCount; ++i)
        painter.drawText(QPoint(m_channels[size_t(i)].x(), y + channelAscent), QString::fromLatin1(kChannelTexts[i]));
    y += m_channelRowHeight + 2;

    y += 1;
    for (int i = 0; i < kNoteSlotCount; ++i) {
        m_slotCells[size_t(i)][0] = QRect(QPoint(1 + i * (accidentalCell.width() + 2), y), accidentalCell);
        m_slotCells[size_t(i)][1]
            = QRect(QPoint(1 + i * (noteCell.width() + 2), y + accidentalCell.height() + 2), noteCell);
    }
    const QRect& lastNote = m_slotCells[3][1];
    // right() is the last column inside the cell, so adding 3 leaves two clear columns.
    m_solidSquare = QRect(lastNote.right() + 3, lastNote.top(), 4, 4);
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A dark palette gets a light grey square, a light one the staff view's own colour.
    painter.fillRect(m_solidSquare,
        base.lightness() < 128 ? QColor(224, 224, 224) : ColorTable::getQColor(ColorTable::StaffViewFont));
    painter.end();

    // The new image has blank note cells. A record kept from before could match the next request
    // and leave its cell empty.
    invalidateNoteSlots();
    // The dirty rectangle covers note slots painted since the rebuild, not the rebuild itself;
    // after one, the whole image is new.
    m_dirty = QRect();
}

QRect LabelAtlas::entryRect(EntryKind kind, int index) const
{
    switch (kind) {
    case HarmonicLabel:
        return index >= 0 && index < kHarmonicCount ? m_harmonics[size_t(index)] : QRect();
    case HorizontalBar:
        return m_horizontalBar;
    case VerticalBar:
        return m_verticalBar;
    case RulerLabel:
        return index >= 0 && index < kRulerCount ? m_rulers[size_t(index)] : QRect();
    case SolidSquare:
        // Gives only the inner 2 x 2 pixels, so that filtered sampling does not pick up the
        // transparent surroundings.
        return m_solidSquare.isNull() ? QRect() : m_solidSquare.adjusted(1, 1, -1, -1);
    case ChannelLabel:
        return index >= 0 && index < kChannelCount ? m_channels[size_t(index)] : QRect();
    }
    return QRect();
}

void LabelAtlas::invalidateNoteSlots()
{
    m_slots.fill(NoteSlot {});
}

QRect LabelAtlas::takeDirtyRect()
{
    // Holds the union of all cells repainted since the previous call, and is handed out once.
    const QRect dirty = m_dirty;
    m_dirty = QRect();
    return dirty;
}

void LabelAtlas::drawFitted(QPainter& painter, const QFont& shared, const QString& text, const QRect& rect)
{
    const QFont font = unsharedFont(shared);
    const QFontMetrics metrics(font);
    const QRect tight = metrics.tightBoundingRect(text);
    const int advance = metrics.horizontalAdvance(text);
    // Text without ink, as with a missing font, is skipped; the scale below would otherwise divide
    // by zero.
    if (tight.left() > tight.right() || tight.top() > tight.bottom() || advance < 1)
        return;
    painter.save();
    // The clip is set before the transformation, because rect is in image coordinates.
    painter.setClipRect(rect, Qt::ReplaceClip);
    painter.translate(rect.topLeft());
    // Width and height scale independently: the advance fills the rectangle's width and the ink
    // its height. An advance of 40 and ink 80 high in a 20 x 40 rectangle scale by 0.5 both ways.
    painter.scale(double(rect.width()) / advance, double(rect.height()) / tight.height());
    painter.setFont(font);
    // Shifting by the ink's top puts its highest point on the rectangle's upper edge.
    painter.drawText(QPoint(0, -tight.top()), text);
    painter.restore();
}

LabelAtlas::NoteSlot LabelAtlas::updateNoteSlot(
    int slot, const QFont& font, bool sharp, const std::array<QSize, 2>& sizes)
{
    slot = std::clamp(slot, 0, kNoteSlotCount - 1);
    NoteSlot& record = m_slots[size_t(slot)];
    if (isNull())
        return record;
    // Notes larger than the reference glyph are drawn at the reference size, so the returned area
    // may be smaller than the size asked for.
    const bool overWide = sizes[1].width() > m_noteGlyph.width();
    const bool overHigh = sizes[1].height() > m_noteGlyph.height();
    const QRect& accidentalCell = m_slotCells[size_t(slot)][0];
    const QRect& noteCell = m_slotCells[size_t(slot)][1];

    NoteSlot key;
    const int aw = std::max(
        1, std::min(accidentalCell.width() - 2, overWide ? m_accidentalGlyph.width() : sizes[0].width()));
    const int ah = std::max(
        1, std::min(accidentalCell.height() - 2, overHigh ? m_accidentalGlyph.height() : sizes[0].height()));
    key.accidentalArea = QRect(accidentalCell.topLeft() + QPoint(1, 1), QSize(aw, ah));
    const int nw = std::max(1, std::min(noteCell.width() - 2, std::min(sizes[1].width(), m_noteGlyph.width())));
    const int nh
        = std::max(1, std::min(noteCell.height() - 2, std::min(sizes[1].height(), m_noteGlyph.height())));
    key.noteArea = QRect(noteCell.topLeft() + QPoint(1, 1), QSize(nw, nh));
    // An oversized note leaves the font size out of the key. Once both dimensions are over the
    // limit, further enlarging changes nothing in the key and the slot is not painted again.
    key.pixelSize = overWide || overHigh ? 0 : font.pixelSize();
    key.sharp = sharp;
    // The colour belongs to the key, so changing it in the colour table repaints the slot on its
    // next use.
    key.color = ColorTable::getQColor(ColorTable::Playing).rgba();
    if (record == key)
        return record;

    // Transparent in the ink's own colour, so that filtering at glyph edges blends no other colour.
    const uchar clearPixel[4] = { uchar(qRed(key.color)), uchar(qGreen(key.color)), uchar(qBlue(key.color)), 0 };
    for (const QRect& cell : { accidentalCell, noteCell }) {
        // Rows are written through raw pointers, so the cell is first limited to the image.
        const QRect r = cell.intersected(rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            uchar* line = scanLine(y);
            for (int x = r.left(); x <= r.right(); ++x)
                std::copy(clearPixel, clearPixel + 4, line + 4 * x);
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor::fromRgba(key.color));
    drawFitted(painter, font, sharp ? staffSharpNoteGlyph() : staffFlatNoteGlyph(), key.accidentalArea);
    drawFitted(painter, font, staffNoteGlyph(), key.noteArea);
    painter.end();

    // The whole cells count as changed, not just the glyph areas, because clearing has rewritten
    // all their pixels.
    m_dirty = m_dirty | accidentalCell | noteCell;
    record = key;
    return record;
}

void LabelAtlas::measureHarmonicMarker(int* width, int* height)
{
    // Measures in a temporary atlas, so the shared one keeps its layout, and needs no earlier
    // rebuild. With a space of 4 and a widest label of 18, the width is 18 + 4 + 8 + 2 = 32.
    LabelAtlas atlas;
    atlas.layoutHarmonicRow(1.0);
    if (width)
        *width = atlas.m_widestHarmonic + atlas.m_horizontalBar.width() + 2 * atlas.m_spaceAdvance + atlas.m_markerGap;
    if (height)
        *height = atlas.m_harmonicRowHeight + atlas.m_verticalBar.height() + 2 * atlas.m_spaceAdvance + atlas.m_markerGap;
}
