/*
 * Draws the pictures of the clock-drift clip. The constructor derives the layout and fonts from
 * the frame size and paints whatever does not change into a static layer, plus a lead-in picture
 * when there is a lead-in. renderFrame then copies the static layer and adds the progress ring,
 * the hand, the legend values and two frame codes for the given frame number. Being const and
 * painting into its own image, it can run on several threads at once.
 */
#include "Video/ClockFace/ClockFaceRenderer.h"

#include "Core/Frames/FrameCode.h"
#include "Core/Text/LocaleNumberText.h"
#include "Video/Drift/ClockDriftGeneratorBase.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBackground(0x1C, 0x1E, 0x22);
const QColor kGrey(0x84, 0x8B, 0x98);
const QColor kDialInner(0x3E, 0x42, 0x4B);
const QColor kDialOuter(0x22, 0x25, 0x2B);
const QColor kForeground(0xEE, 0xF0, 0xF5);
const QColor kAccent(0xFF, 0x5E, 0x58);
const QColor kProgress(0x52, 0xA8, 0xFF);

QFont sized(const QFont& base, double pixels, int weight)
{
    QFont font(base);
    // Qt requires a pixel size above zero, so tiny frames are held at 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QPen pen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::SquareCap)
{
    return QPen(color, width, Qt::SolidLine, cap, Qt::BevelJoin);
}

// Render hints belong to a painter, so each new painter needs this call.
void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// Inserts a blank before every group of three digits of the integer part.
QString groupIntegerPart(const QString& text, QChar decimalPoint)
{
    // Without a decimal point the whole text counts as the integer part.
    int end = int(text.indexOf(decimalPoint));
    if (end < 0)
        end = int(text.size());
    // Keeps a blank from following the minus sign: in "-123" the loop would reach position 1 and
    // stops there.
    int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    QString out = text;
    // Working from right to left leaves the smaller positions valid after an insertion.
    // "1234567.89" gets blanks at 4 and then 1, giving "1 234 567.89".
    for (int i = end - 3; i > start; i -= 3)
        out.insert(i, QLatin1Char(' '));
    return out;
}

} // namespace

ClockFaceRenderer::ClockFaceRenderer(int width, int height, double frameRate, double duration, double leadIn)
    : m_width(width)
    , m_height(height)
    , m_frameRate(frameRate)
    , m_duration(duration)
    , m_leadIn(leadIn)
    , m_framesPerTurn(std::max(1, int(std::lround(frameRate))))
    , m_handDigits(int(QString::number(m_framesPerTurn - 1).size()))
    , m_totalFrames(int(std::lround(frameRate * duration)))
    , m_centreX(height / 2.0)
    , m_centreY(height / 2.0)
    , m_radius(0.39 * height)
    , m_legendX(height + 0.02 * width)
    , m_legendWidth(width - (height + 0.02 * width) - 0.02 * width)
    , m_baseFont(QStringLiteral("Arial"), 8)
    , m_timeFormatter(true, true, duration)
    , m_locale(numberLocale())
{
    const double h = height;
    m_labelFont = sized(m_baseFont, 0.03 * h, 700);
    m_valueFont = sized(m_baseFont, 0.062 * h, 700);
    m_valueFont.setFamilies({ QStringLiteral("Consolas"), QStringLiteral("Menlo"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("Courier New") });
    m_valueFont.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    m_titleFont = sized(m_baseFont, 0.038 * h, 700);
    m_smallFont = sized(m_baseFont, 0.023 * h, 400);
    m_dialFont = sized(m_baseFont, 0.115 * m_radius, 700);
    m_timeFormatter.setType(2);
    m_timeFormatter.setLocale(m_locale);
    // Fonts and labels have to be ready before the static layer is painted below, since
    // drawLegendHeader uses both.
    m_labels = { QStringLiteral("ELAPSED"), QStringLiteral("FRAME (of %1)").arg(groupedDigits(m_totalFrames)),
        QStringLiteral("HAND (frame in second)"), QStringLiteral("SECOND MARKER"), QStringLiteral("PROGRESS") };

    m_staticLayer = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    {
        QPainter painter(&m_staticLayer);
        prepare(painter);
        drawStaticLayer(painter);
    }
    // The lead-in picture is a veiled copy of the finished static layer, so it must come second.
    // Without a lead-in, m_leadInImage is left unpainted.
    if (leadIn > 0.0) {
        m_leadInImage = m_staticLayer.copy();
        QPainter painter(&m_leadInImage);
        prepare(painter);
        drawLeadInLayer(painter);
    }
}

QString ClockFaceRenderer::groupedDigits(long long n)
{
    // An integer has no point, so the whole number is grouped: 107892 becomes "107 892".
    return groupIntegerPart(QString::number(n), QLatin1Char('.'));
}

QString ClockFaceRenderer::handLine() const
{
    // Three significant digits: 24 positions give 15 degrees, 30 give 12.
    return QStringLiteral("hand: %1 deg per frame, one turn per second").arg(360.0 / m_framesPerTurn, 0, 'g', 3);
}

void ClockFaceRenderer::drawStaticLayer(QPainter& painter) const
{
    // A new QImage has undefined pixels, so the fill has to cover the whole area before anything
    // else is drawn.
    painter.fillRect(QRectF(0, 0, m_width, m_height), kBackground);
    drawBezel(painter);
    drawDial(painter);
    drawLegendHeader(painter);
}

void ClockFaceRenderer::drawBezel(QPainter& painter) const
{
    painter.setPen(pen(kGrey, std::max(0.006 * m_radius, 1.0)));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre(m_centreX, m_centreY);
    // The two circles use the same radii, 1.13 and 1.05, as drawProgressRing, which fills the band
    // between them; change them together.
    painter.drawEllipse(centre, 1.13 * m_radius, 1.13 * m_radius);
    painter.drawEllipse(centre, 1.05 * m_radius, 1.05 * m_radius);
}

void ClockFaceRenderer::drawDial(QPainter& painter) const
{
    const double r = m_radius;
    const QPointF centre(m_centreX, m_centreY);
    QRadialGradient gradient(centre, r, QPointF(m_centreX - 0.3 * r, m_centreY - 0.35 * r));
    gradient.setColorAt(0, kDialInner);
    gradient.setColorAt(1, kDialOuter);
    painter.setBrush(gradient);
    painter.setPen(pen(kForeground, 0.022 * r));
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Qt::NoBrush);

    // Drawn after the dial face, which would cover the arcs, and before the ticks, which go on
    // top.
    drawSecondMarkerArcs(painter);

    const int f = m_framesPerTurn;
    // At least 1, so the modulo steps below stay valid for very low rates. With 24 positions q is
    // 6 and d is 2: accent ticks at 0, 6, 12 and 18, numbers at the even positions.
    const int q = std::max(f / 4, 1);
    const int d = std::max(f / 12, 1);
    int quarter = 0;
    int twelfth = 0;
    painter.setFont(m_dialFont);
    for (int i = 0; i < f; ++i) {
        // Minus 90 degrees puts position 0 at the top; as y grows downwards, rising angles run
        // clockwise. Position 6 of 24 gives angle 0, which points right.
        const double a = (i * 360.0 / f - 90.0) * M_PI / 180.0;
        const QPointF dir(std::cos(a), std::sin(a));
        double inner = 0.9 * r;
        double outer = 0.94 * r;
        double width = 0.007 * r;
        QColor color = kForeground;
        if (quarter == 0) {
            inner = 0.8 * r;
            outer = 0.97 * r;
            width = 0.026 * r;
            color = kAccent;
        } else if (twelfth == 0) {
            inner = 0.855 * r;
            outer = 0.94 * r;
            width = 0.015 * r;
        }
        painter.setPen(pen(color, width, Qt::FlatCap));
        painter.drawLine(centre + inner * dir, centre + outer * dir);
        // Tested apart from the tick style, so a position that is both a quarter and a twelfth,
        // such as 6 of 24, gets the accent tick and its number.
        if (twelfth == 0) {
            painter.setPen(kForeground);
            const QPointF at = centre + 0.645 * r * dir;
            painter.drawText(QRectF(at.x() - 0.2 * r, at.y() - 0.12 * r, 0.4 * r, 0.24 * r), Qt::AlignCenter,
                QString::number(i));
        }
        quarter = (quarter + 1) % q;
        twelfth = (twelfth + 1) % d;
    }
}

void ClockFaceRenderer::drawSecondMarkerArcs(QPainter& painter) const
{
    const double r = 0.959 * m_radius;
    const QRectF box(m_centreX - r, m_centreY - r, 2 * r, 2 * r);
    painter.setPen(pen(kAccent, 0.022 * m_radius, Qt::FlatCap));
    // Path angles count anticlockwise from the right, unlike the tick angles: 90 is the top, and a
    // negative sweep runs clockwise.
    auto arc = [&](double start, double sweep) {
        QPainterPath path;
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        painter.drawPath(path);
    };
    // One turn is one second, so 36 degrees stand for the 100 ms marker and the 3.6 degrees below
    // for a 10 ms click.
    arc(90.0, -36.0);
    const int f = m_framesPerTurn;
    const int q = std::max(f / 4, 1);
    // Uses the same step q as the accent ticks in drawDial, so the click arcs start at those
    // ticks. Flat caps keep the arcs from looking longer than their time.
    for (int k = q; k < f; k += q)
        arc(90.0 - k * 360.0 / f, -3.6);
}

// Returns the top of the next entry. Empty texts are not drawn but still take their space, which
// lets the static labels and the per-frame values be painted in separate passes and still line up.
// At height 1080 an entry takes 40 + 80.4 + 19.44 = 139.84 pixels.
double ClockFaceRenderer::drawLegendEntry(
    QPainter& painter, const QString& label, const QString& value, double x, double y, double width) const
{
    const double labelLine = 1.25 * m_labelFont.pixelSize();
    const double valueLine = 1.2 * m_valueFont.pixelSize();
    if (!label.isEmpty()) {
        painter.setFont(m_labelFont);
        painter.setPen(kGrey);
        painter.drawText(QRectF(x, y, width, labelLine), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    const double valueTop = y + labelLine;
    if (!value.isEmpty()) {
        painter.setFont(m_valueFont);
        painter.setPen(kForeground);
        painter.drawText(QRectF(x, valueTop, width, valueLine), Qt::AlignLeft | Qt::AlignVCenter, value);
    }
    return valueTop + valueLine + 0.018 * m_height;
}

void ClockFaceRenderer::drawLegendHeader(QPainter& painter) const
{
    const double h = m_height;
    painter.setFont(m_titleFont);
    painter.setPen(kForeground);
    painter.drawText(QRectF(m_legendX, 0.07 * h, m_legendWidth, 1.4 * m_titleFont.pixelSize()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CLOCK DRIFT REFERENCE"));
    // drawLegendValues starts at the same 0.155; if one changes, values and labels drift apart.
    double y = 0.155 * h;
    for (const QString& label : m_labels)
        y = drawLegendEntry(painter, label, QString(), m_legendX, y, m_legendWidth);

    // The audio figures are literals, not read from ClockDriftGenerator, so a change to its tones
    // has to be repeated here.
    const QStringList lines = {
        QStringLiteral("audio: %1 kHz float mono").arg(48),
        QStringLiteral("marker: %1 Hz at t=0, +1 Hz each second, %2 ms long").arg(100).arg(100),
        QStringLiteral("quarter clicks: %1 Hz, %2 ms long").arg(4800).arg(10),
        handLine(),
        QStringLiteral("ring: one full turn over %1").arg(ClockDriftGeneratorBase::durationText(m_duration)),
    };
    const double line = 1.45 * m_smallFont.pixelSize();
    painter.setFont(m_smallFont);
    painter.setPen(kGrey);
    // At height 1080 the five entries end near 866.6 and these lines start at 869.4, so taller
    // entries would run into them.
    y = 0.805 * h;
    for (const QString& text : lines) {
        painter.drawText(QRectF(m_legendX, y, m_legendWidth, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
}

void ClockFaceRenderer::drawLeadInLayer(QPainter& painter) const
{
    QColor veil = kBackground;
    // An alpha of 205 out of 255 lets the clock face show faintly through.
    veil.setAlpha(205);
    painter.fillRect(QRectF(0, 0, m_width, m_height), veil);
    const double h1 = 1.35 * m_valueFont.pixelSize();
    const double y = m_height / 2.0 - h1;
    painter.setFont(m_valueFont);
    painter.setPen(kAccent);
    painter.drawText(QRectF(0, y, m_width, h1), Qt::AlignCenter, QStringLiteral("LEAD-IN"));
    painter.setFont(m_smallFont);
    painter.setPen(kForeground);
    painter.drawText(QRectF(0, y + h1, m_width, h1), Qt::AlignCenter,
        QStringLiteral("the reference starts %1 s in").arg(m_locale.toString(m_leadIn, 'f', 3)));
    // No reference frame carries this pair: the second code of a frame is its number shifted right
    // by 20, at most 2047 for a non-negative int.
    stampFrameCode(painter, 0xFFFFF, 0);
    stampFrameCode(painter, 0xFFFFF, 1);
}

void ClockFaceRenderer::drawProgressRing(QPainter& painter, double p) const
{
    const double outer = 1.13 * m_radius;
    const double inner = 1.05 * m_radius;
    const QRectF outerBox(m_centreX - outer, m_centreY - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(m_centreX - inner, m_centreY - inner, 2 * inner, 2 * inner);
    QPainterPath path;
    path.arcMoveTo(outerBox, 90.0);
    // Outer arc clockwise from the top, then a joining line and the inner arc back. With p = 0.25
    // the outer arc runs from 90 to 0 degrees and the inner one from 0 to 90.
    path.arcTo(outerBox, 90.0, -360.0 * p);
    path.arcTo(innerBox, 90.0 - 360.0 * p, 360.0 * p);
    path.closeSubpath();
    painter.fillPath(path, kProgress);
}

void ClockFaceRenderer::drawHand(QPainter& painter, double angle) const
{
    const double r = m_radius;
    painter.save();
    painter.translate(m_centreX, m_centreY);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    // The hand is drawn pointing up from the moved origin, with a short tail of 0.2 r below it, so
    // a rotation of 0 is the top and positive angles turn clockwise.
    painter.drawRoundedRect(QRectF(-0.017 * r, -0.925 * r, 0.034 * r, 1.125 * r), 0.017 * r, 0.017 * r);
    painter.drawEllipse(QPointF(0, -0.785 * r), 0.062 * r, 0.062 * r);
    painter.setBrush(kForeground);
    painter.drawEllipse(QPointF(0, 0), 0.045 * r, 0.045 * r);
    painter.setBrush(kBackground);
    painter.drawEllipse(QPointF(0, 0), 0.016 * r, 0.016 * r);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
}

// The order of the five texts must match m_labels, since both are laid out by position.
QStringList ClockFaceRenderer::legendValues(int n) const
{
    const double t = n / m_frameRate;
    const double p = std::min(t / m_duration, 1.0);
    const double s = std::floor(t);
    // The first frame of second s is the rate times s, rounded up. At 29.97 fps frame 30 lies in
    // second 1, whose first frame is ceil(29.97) = 30, so the hand shows 0; frame 29 still shows
    // 29.
    const long long inSecond = n - (long long)std::ceil(m_frameRate * s);
    // Tells groupIntegerPart where the integer part ends: with a decimal comma, "3700,00" becomes
    // "3 700,00".
    const QChar point = m_locale.decimalPoint().isEmpty() ? QLatin1Char('.') : m_locale.decimalPoint().at(0);
    return {
        m_timeFormatter.formatText(3, false, t),
        groupedDigits(n),
        QStringLiteral("%1 / %2").arg(inSecond, m_handDigits, 10, QLatin1Char(' ')).arg(m_framesPerTurn),
        QStringLiteral("%1 Hz").arg(groupIntegerPart(m_locale.toString(s + 100.0, 'f', 2), point)),
        QStringLiteral("%1 %").arg(m_locale.toString(100.0 * p, 'f', 2)),
    };
}

void ClockFaceRenderer::drawLegendValues(QPainter& painter, int n) const
{
    double y = 0.155 * m_height;
    for (const QString& value : legendValues(n))
        y = drawLegendEntry(painter, QString(), value, m_legendX, y, m_legendWidth);
    painter.setFont(m_baseFont);
}

QImage ClockFaceRenderer::renderFrame(int n) const
{
    const double t = n / m_frameRate;
    // Capped because rounding the frame count can put the last frame at or past the duration.
    const double p = std::min(t / m_duration, 1.0);
    // A separate copy per frame, so parallel renders do not write to shared pixels.
    QImage image = m_staticLayer.copy();
    QPainter painter(&image);
    prepare(painter);
    painter.setFont(m_baseFont);
    if (p > 0.0)
        drawProgressRing(painter, p);
    // The fraction of the current second becomes the angle: t = 1.25 gives 90 degrees.
    drawHand(painter, 360.0 * (t - std::floor(t)));
    drawLegendValues(painter, n);
    // The frame number is split into its low 20 bits and the rest: frame 1048577 is stamped as 1
    // and 1.
    stampFrameCode(painter, uint32_t(n) & 0xFFFFF, 0);
    stampFrameCode(painter, uint32_t(n) >> 20, 1);
    // Painting has to end before the image is returned, because the painter would otherwise still
    // be active on it at that moment.
    painter.end();
    return image;
}
