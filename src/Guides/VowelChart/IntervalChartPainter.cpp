/*
 * Draws straight lines of constant F2/F1 ratio, each with a rotated label, over a chart with F1
 * across and F2 upwards, and shades a triangle bounded by F2 = F1. The constructor sets up one
 * converter per axis; x() and y() then turn frequencies into image positions for the drawing
 * methods. drawIntervals clears the results of an earlier call and hands the table to addInterval
 * entry by entry. That method draws the line, stores its angle and transforms in members, and
 * calls placeLabel, which reads them. The label texts are only collected there and are filled in
 * once the lines are done.
 */
#include "Guides/VowelChart/IntervalChartPainter.h"

#include "Settings/Colors/ColorTable.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;

const QColor kOctave(175, 87, 94);
const QColor kFifth(53, 149, 98);
const QColor kFourth(130, 157, 184);
const QColor kThird(141, 117, 157);
const QColor kSeventh(109, 163, 150);
const QColor kSecond(148, 153, 52);
const QColor kOther(84, 86, 107);

// Touching edges do not count: a box that ends at x = 50 and one that starts at x = 50 are apart.
bool overlaps(const QRectF& a, const QRectF& b)
{
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > 0
        && std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > 0;
}
}

// The order of the rows is a priority: placeLabel tests a label only against those placed before
// it, so an earlier row keeps its spot and a later one has to move. The table is built on the
// first call and shared by all painters.
const std::vector<IntervalChartPainter::Interval>& IntervalChartPainter::intervals()
{
    static const std::vector<Interval> table = {
        { 1.0, "unison 1:1", "Prime 1:1", kOctave },
        { 2.0, "octave 2:1", "Oktave 2:1", kOctave },
        { 3.0, "1 oct. + fifth 3:1", "1 Okt. + Quinte 3:1", kFifth },
        { 4.0, "2 octaves 4:1", "2 Oktaven 4:1", kOctave },
        { 5.0, "2 oct. + major third 5:1", "2 Okt. + gr. Terz 5:1", kThird },
        { 6.0, "2 oct. + fifth 6:1", "2 Okt. + Quinte 6:1", kFifth },
        { 7.0, "2 oct. + minor seventh 7:1", "2 Okt. + kl. Septime 7:1", kSeventh },
        { 8.0, "3 octaves 8:1", "3 Oktaven 8:1", kOctave },
        { 9.0, "3 oct. + major second 9:1", "3 Okt. + gr. Sekunde 9:1", kSecond },
        { 10.0, "3 oct. + major third 10:1", "3 Okt. + gr. Terz 10:1", kThird },
        { 11.0, "3 oct. + fourth 11:1", "3 Okt. + Quarte 11:1", kFourth },
        { 12.0, "3 oct. + fifth 12:1", "3 Okt. + Quinte 12:1", kFifth },
        { 3.0 / 2.0, "fifth 3:2", "Quinte 3:2", kFifth },
        { 4.0 / 3.0, "fourth 4:3", "Quarte 4:3", kFourth },
        { 8.0 / 3.0, "1 oct. + fourth", "1 Okt. + Quarte", kFourth },
        { 16.0 / 3.0, "2 oct. + fourth", "2 Okt. + Quarte", kFourth },
        { 5.0 / 4.0, "major third 5:4", "gr. Terz 5:4", kThird },
        { 5.0 / 2.0, "1 oct. + major third 5:2", "1 Okt. + gr. Terz 5:2", kThird },
        { 7.0 / 2.0, "7:2", "", kOther },
        { 9.0 / 2.0, "9:2", "", kOther },
        { 7.0 / 3.0, "7:3", "", kOther },
        { 10.0 / 3.0, "10:3", "", kOther },
        { 7.0 / 4.0, "7:4", "", kOther },
        { 9.0 / 4.0, "9:4", "", kOther },
        { 7.0 / 5.0, "7:5", "", kOther },
        { 9.0 / 5.0, "9:5", "", kOther },
        { 7.0 / 6.0, "7:6", "", kOther },
        { 8.0 / 7.0, "8:7", "", kOther },
        { 9.0 / 7.0, "9:7", "", kOther },
        { 10.0 / 7.0, "Tritone 10:7", "Tritonus 10:7", kOther },
        { 9.0 / 8.0, "9:8", "", kOther },
    };
    return table;
}

IntervalChartPainter::IntervalChartPainter(int width, int height, QPainter* painter, bool useEnglish,
    int leftMargin, int plotHeight, std::pair<double, double> f1Range, std::pair<double, double> f2Range,
    bool isLog)
    : m_painter(painter)
    , m_width(width)
    , m_height(height)
    , m_useEnglish(useEnglish)
    , m_leftMargin(leftMargin)
    , m_plotHeight(plotHeight)
    , m_f1Range(f1Range)
    , m_f2Range(f2Range)
{
    const int mode = isLog ? LinLogConverter::kLogarithmic : LinLogConverter::kLinear;
    m_f1Axis.setScaleMode(mode, false);
    m_f1Axis.setPixelSize(width - leftMargin);
    m_f1Axis.setRange(false, f1Range.first, f1Range.second);
    m_f2Axis.setScaleMode(mode, false);
    m_f2Axis.setPixelSize(plotHeight);
    m_f2Axis.setRange(false, f2Range.first, f2Range.second);

    // The scale is the pixel height the point size asks for on this device, divided by the height
    // the font really has. At 12 points and 144 dpi that is 24 pixels; a font reported as 16
    // pixels high gives 1.5. A font sized in pixels has a point size of -1 and keeps the scale at
    // 1.
    const QFont font = painter->font();
    const double points = font.pointSizeF();
    const double dpi = painter->device() ? painter->device()->logicalDpiY() : 96.0;
    const int pixels = QFontInfo(font).pixelSize();
    const double wanted = points * dpi / 72.0;
    if (points > 0 && wanted > 0 && pixels >= 1)
        m_fontScale = wanted / pixels;
}

double IntervalChartPainter::x(double f1) const
{
    return m_leftMargin + m_f1Axis.frequencyToPixel(f1);
}

double IntervalChartPainter::y(double f2) const
{
    // Image rows count downwards while F2 grows upwards, so converter pixel 0 lands on the bottom
    // row, m_plotHeight - 1.
    return (m_plotHeight - 1) - m_f2Axis.frequencyToPixel(f2);
}

void IntervalChartPainter::fillInvalidRegion()
{
    const double f1Min = m_f1Range.first;
    const double f2Min = m_f2Range.first;
    // The line F2 = F1 starts where both axes first have a value in common, at the larger minimum.
    // With F1 from 200 and F2 from 500 it enters from the bottom edge at F1 = 500; with F2 from
    // 100 it enters at the left margin, at F2 = 200.
    const bool fromLeft = !(f2Min > f1Min);
    const double value = fromLeft ? f1Min : f2Min;
    const QPointF start(fromLeft ? m_leftMargin : x(value), y(value));
    QPainterPath path(start);
    path.lineTo(m_width, y(m_f1Range.second));
    path.lineTo(m_width, y(value));
    QColor shade = ColorTable::getQColor(ColorTable::VowelChartInvalidBackground);
    // Full opacity, whatever alpha the colour table holds.
    shade.setAlpha(255);
    m_painter->fillPath(path, shade);
}

void IntervalChartPainter::drawIntervals(bool hide)
{
    // Labels and boxes of an earlier call would otherwise push the new labels aside and be drawn
    // again. With hide set, the lists simply stay empty.
    m_angle = -1.0;
    m_angleDegrees = -1.0;
    m_placed.clear();
    m_movedBoxes.clear();
    m_labels.clear();
    m_lines.clear();
    if (!hide) {
        for (const Interval& interval : intervals())
            addInterval(interval.color, interval.english, interval.german, interval.ratio);
    }
    const QFont font = m_painter->font();
    const int ascent = QFontMetrics(font).ascent();
    // The texts follow in a second pass so that no interval line runs across a label.
    for (const IntervalLabel& label : m_labels) {
        m_painter->save();
        m_painter->translate(label.x, label.y);
        // Qt turns clockwise for positive angles, while m_angleDegrees is positive for a rising
        // line, hence the minus sign.
        m_painter->rotate(-label.angle);
        if (m_fontScale != 1.0)
            m_painter->scale(m_fontScale, m_fontScale);
        QPainterPath path;
        // addText takes the baseline, so the ascent moves the text down until its top lies at the
        // anchor.
        path.addText(0, ascent, font, label.text);
        m_painter->fillPath(path, QBrush(label.color));
        m_painter->restore();
    }
}

// Sets the angle and transforms that placeLabel needs, so placeLabel must come after them, and the
// label is stored last because placeLabel may change its anchor.
void IntervalChartPainter::addInterval(const QColor& color, const char* english, const char* german, double r)
{
    const QString text
        = !m_useEnglish && german && *german ? QString::fromUtf8(german) : QString::fromUtf8(english);
    const double f1Min = m_f1Range.first;
    const double f2Min = m_f2Range.first;
    // A line enters at the left edge if its F2 at the lowest F1 is already in range. With F1 from
    // 200 and F2 from 500, ratio 3 gives 600 and enters at the left; ratio 2 gives 400 and enters
    // at the bottom, at F1 = 500 / 2 = 250.
    const bool entersLeft = r * f1Min >= f2Min;
    QPointF entry;
    if (entersLeft) {
        entry = QPointF(m_leftMargin, y(r * f1Min));
    } else {
        const double f1 = r != 0.0 ? f2Min / r : 0.0;
        entry = QPointF(x(f1), y(f2Min));
    }
    const QPointF exit(m_width, y(r * m_f1Range.second));
    m_lines.push_back({ entry, exit, entersLeft });

    m_painter->setPen(QPen(color, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    // The drawn ends are cut to whole pixels; m_lines and the angle keep the exact ones.
    m_painter->drawLine(QPointF(int(entry.x()), int(entry.y())), QPointF(int(exit.x()), int(exit.y())));

    // A line that rises 200 pixels over a run of 200 gives atan(1), 45 degrees.
    m_angle = std::atan((entry.y() - exit.y()) / (m_width - entry.x()));
    m_angleDegrees = m_angle * 180.0 / kPi;
    m_rotatePlus = QTransform().translate(m_width / 2, m_height / 2).rotate(m_angleDegrees);
    m_rotateMinus = QTransform().translate(m_width / 2, m_height / 2).rotate(-m_angleDegrees);

    const double h = m_fontScale * QFontMetrics(m_painter->font()).boundingRect(text).height();
    const double s = h * std::sin(m_angle);
    const double c = h * std::cos(m_angle);
    QPointF anchor;
    // Subtracting s and c puts the lower left corner of the turned label on the entry point. Where
    // that would reach beyond the left margin, the label starts at entry.x and moves up the line
    // instead: with h = 20 and 30 degrees, s is 10 and c 17.3, so it is raised by 17.3 + 5.8.
    if (entersLeft || entry.x() - s < m_leftMargin)
        anchor = QPointF(entry.x(), entry.y() - c - std::abs(s) * std::tan(m_angle));
    else
        anchor = QPointF(entry.x() - s, entry.y() - c);
    placeLabel(anchor, text);
    m_labels.push_back({ float(anchor.x()), float(anchor.y()), float(m_angleDegrees), text, color });
}

void IntervalChartPainter::placeLabel(QPointF& anchor, const QString& text)
{
    const QRect bounds = QFontMetrics(m_painter->font()).boundingRect(text);
    const QSizeF size(m_fontScale * bounds.width(), m_fontScale * bounds.height());
    // The label's own turn and m_rotatePlus cancel out, so the box is upright and has the label's
    // real width and height.
    const QTransform toImage
        = QTransform().translate(anchor.x(), anchor.y()).rotate(-m_angleDegrees) * m_rotatePlus;
    const QPointF first = toImage.map(QPointF(0, 0));
    const QPointF second = toImage.map(QPointF(size.width(), size.height()));
    QRectF box(QPointF(std::min(first.x(), second.x()), std::min(first.y(), second.y())),
        QPointF(std::max(first.x(), second.x()), std::max(first.y(), second.y())));
    const double width = box.width();

    double rightmost = 0.0;
    bool hit = false;
    for (const QRectF& placed : m_placed) {
        if (overlaps(box, placed)) {
            rightmost = hit ? std::max(rightmost, placed.right()) : placed.right();
            hit = true;
        }
    }
    if (hit) {
        // The box restarts 10 pixels right of the rightmost box it met and grows by 10: a width of
        // 80 and a right edge of 200 give 210 to 300. If that meets an already moved box ending at
        // 320, it becomes 330 to 420.
        double left = rightmost + 10;
        box = QRectF(QPointF(left, box.top()), QPointF(left + width + 10, box.bottom()));
        double movedRight = left;
        bool hitMoved = false;
        for (int index : m_movedBoxes) {
            const QRectF& moved = m_placed[size_t(index)];
            if (overlaps(box, moved)) {
                movedRight = std::max(movedRight, moved.right());
                hitMoved = true;
            }
        }
        if (hitMoved) {
            left = std::max(left, movedRight) + 10;
            box = QRectF(QPointF(left, box.top()), QPointF(left + width + 10, box.bottom()));
        }
        // Taken before the push_back below, the size is the index this box is about to get in
        // m_placed.
        m_movedBoxes.push_back(int(m_placed.size()));
        anchor = m_rotateMinus.map(QPointF(box.left(), first.y()));
    }
    m_placed.push_back(box);
}
