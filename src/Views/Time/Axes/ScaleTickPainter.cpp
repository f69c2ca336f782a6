/*
 * Draws axis lines with their title, ticks and labels, for time, linear and logarithmic scales,
 * horizontal or vertical. updateFont() sets the font, its height and the scaled lengths that
 * measuring and drawing rely on. A drawing first collects the axis line, then sets up the painter
 * and draws the title, whose extent limits where labels may stand. Linear axes then walk the steps
 * chosen by TickStepper, logarithmic ones go decade by decade. Tick lines gather in tickLines and
 * are drawn in one call at the end; label texts come from the calling thread's LabelTextCache.
 */
#include "Views/Time/Axes/ScaleTickPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Text/UnsharedFont.h"
#include "Core/Ui/CDPI.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/AxisTitleTable.h"
#include "Views/Time/Axes/LabelTextCache.h"
#include "Views/Time/Axes/TickStepper.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int labelBufferSize = 64;
constexpr int fittingPasses = 4;
// Far more ticks than any axis can show; ends a walk whose step is degenerate.
constexpr int maxTicks = 1000000;
constexpr int leftAxisLabelMargin = 5;

// Converting a double outside the range of int is undefined, so the result is clamped. The negated
// comparison also catches NaN, which gives INT32_MIN. Halves go away from zero: 2.5 gives 3 and
// -2.5 gives -3.
int roundHalfAway(double value)
{
    const double r = std::round(value);
    if (!(r > -2147483648.0))
        return INT32_MIN;
    return r < 2147483647.0 ? int(r) : INT32_MAX;
}

double lengthScale(bool scaled)
{
    return scaled ? CDPI::uiScaleFactor : 1.0;
}

// The fraction is cut off, not rounded: 3 units at a scale of 1.5 give 4 pixels, at 1.25 they give
// 3.
int32_t scaledLength(int multiple, bool scaled)
{
    return int32_t(multiple * lengthScale(scaled));
}

} // namespace

// State of one drawing call, handed from helper to helper. Linear drawing uses just fontId and
// ascent from it; the logarithmic walk uses the rest and carries its reach values from one decade
// to the next.
struct ScaleTickPainter::Context {
    int fontId = -1;
    int ascent = 0;
    // The logarithmic walk takes 0 as "no title to avoid".
    int titleLimit = 0;
    // The edge that the next label of the logarithmic walk has to clear: left of the previous
    // label on a horizontal axis, below it on a vertical one. The first label of a decade isn't
    // tested against it.
    int bar = 0;
    bool horizontal = true;
    bool rotated = false;
    int from = 0;
    int axisY = 0;
    int x1 = 0, y0 = 0, y1 = 0;
    int spacing = 0;
    // Labels of the lower decades, which a higher decade's labels must stay clear of:
    // the least left edge allowed (horizontal) or the greatest bottom (vertical).
    int lowerDecadesReach = 0;
    // The same reach with the labels of the current decade included; it becomes lowerDecadesReach
    // when the next decade starts.
    int decadeReach = 0;
};

ScaleTickPainter::ScaleTickPainter(const AxisMapping* axisMapping, const LinLogConverter* converter, bool isScaled)
    : ScaleTickPainter(axisMapping, converter, nullptr, isScaled)
{
    // The constructor delegated to has set this to true, so it must be reset afterwards.
    timeAxis = false;
}

ScaleTickPainter::ScaleTickPainter(const AxisMapping* axisMapping, const LinLogConverter* converter,
    const FrameNumberFormatter* formatter, bool isScaled)
    : mapping(axisMapping)
    , timeFormatter(formatter)
    , frequencyConverter(converter)
    , scaled(isScaled)
    , timeAxis(true)
{
    updateLengths();
    axisTitleTable(false);
}

// Remembers the scale it used in m_scale, which scaleChanged() compares with the current one. Each
// length is cut to whole pixels by itself, so sums of them may differ from a scaled sum.
void ScaleTickPainter::updateLengths()
{
    m_scale = lengthScale(scaled);
    tickOffset = scaledLength(1, scaled);
    labelOffset = scaledLength(2, scaled);
    minorTickLength = scaledLength(1, scaled);
    mediumTickLength = scaledLength(2, scaled);
    majorTickLength = scaledLength(3, scaled);
    shortTickLength = scaledLength(2, scaled);
    labelGap = scaledLength(3, scaled);
    labelSpacing = scaledLength(4, scaled);
    logLabelGap = scaledLength(1, scaled);
    titleGap = scaledLength(3, scaled);
    axisInset = scaledLength(2, scaled);
}

// Must run again once scaleChanged() reports true; until then the font and all lengths keep the
// old scale.
void ScaleTickPainter::updateFont()
{
    updateLengths();
    FontData::createFont(FontTable::getFont(FontTable::Scales), font, scaled, 1.0);
    pen.setColor(ColorTable::getQColor(ColorTable::ScaleTicks));
    fontHeight = QFontMetrics(font).height();
}

bool ScaleTickPainter::scaleChanged() const
{
    return m_scale != lengthScale(scaled);
}

int ScaleTickPainter::measureFontHeight() const
{
    return QFontMetrics(font).height();
}

// In title mode 1 the suffix and the full title take a row each, unless just the unit is shown.
// With a font height of 12 that is 24 instead of 12.
int ScaleTickPainter::titleRows() const
{
    return titleMode == 1 && !unitOnlyTitle ? 2 * fontHeight : fontHeight;
}

// One and a half font heights, plus a row for the second title line: a font height of 13 gives 20
// (from 19.5), or 33 with two title rows.
int ScaleTickPainter::requiredHeight() const
{
    return roundHalfAway(1.5 * fontHeight) + (titleMode == 1 && !unitOnlyTitle ? fontHeight : 0);
}

int ScaleTickPainter::requiredSize(bool unitOnly) const
{
    return requiredSizeForKind(unitOnly, axisKind);
}

// The width is that of the widest single piece, since a vertical axis stacks the title's words and
// puts its labels beside the ticks. A kind outside the table is clamped to the nearest end.
int ScaleTickPainter::requiredSizeForKind(bool unitOnly, int kind) const
{
    const AxisTitleTable& table = axisTitleTable(false);
    kind = std::clamp(kind, 0, AxisTitleTable::kindCount - 1);
    const QFontMetrics metrics(font);
    const auto width = [&](const QString& text) { return metrics.boundingRect(text).width(); };
    int m = 0;
    if (unitOnly) {
        m = width(table.unitText[kind]);
    } else {
        m = std::max(width(table.titleLine1[kind]), width(table.titleLine2[kind]));
        for (const QString& word : table.titleWords[kind])
            m = std::max(m, width(word));
        m = std::max(m, metrics.horizontalAdvance(table.titleSuffix[kind]));
    }
    m = std::max(m, width(table.sampleText[kind]));
    const double margin = scaled ? std::ceil(4.0 * CDPI::uiScaleFactor) : 4.0;
    // At a scale of 1.25 the margin is 5 and a major tick 3, so a widest text of 40 asks for 48
    // pixels.
    return int(margin + m + majorTickLength);
}

// Must agree with the axis position that drawLinear() computes for labels below the line. A base
// of 100 with one title row of 12 and a gap of 3 gives 85.
int ScaleTickPainter::axisLineY(int base) const
{
    return base - (titleRows() + titleGap);
}

int ScaleTickPainter::tickBandThickness()
{
    return int(7.0 * CDPI::uiScaleFactor);
}

int ScaleTickPainter::valuePixel(double value) const
{
    return roundHalfAway(mapping->valueToPixel(value));
}

// Not yet a painter coordinate: drawLogDecade() adds the axis start to it, or mirrors it between
// y0 and y1. drawLinear(), by contrast, uses valuePixel() directly as x on a horizontal axis.
int ScaleTickPainter::logPixel(double frequency) const
{
    return roundHalfAway(frequencyConverter->frequencyToPixel(frequency));
}

// Has to come before any text is measured or drawn, because the ascent and the font's cache slot
// are read back from the painter after its font is set. The slot is fetched for each drawing, as
// the cache may have dropped its slots in between. The pen set here also draws the tick lines at
// the end.
void ScaleTickPainter::prepareDrawing(QPainter& painter, Context& context)
{
    QPen drawingPen(QBrush(ColorTable::getQColor(ColorTable::ScaleFont)),
        scaled ? std::floor(CDPI::uiScaleFactor) : 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(drawingPen);
    painter.setFont(unsharedFont(font));
    context.ascent = painter.fontMetrics().ascent();
    context.fontId = LabelTextCache::instance().fontId(painter.font());
}

// The buffer must hold labelBufferSize bytes.
void ScaleTickPainter::formatLabel(char* buffer, double value, int decimals, bool time) const
{
    if (time) {
        timeFormatter->format(buffer, labelBufferSize, decimals, false, value);
    } else if (decimals > 0) {
        std::snprintf(buffer, labelBufferSize, "%.*f", std::min(decimals, 30), value);
    } else {
        // Going through an integer prints -0.4 as "0", where "%.0f" would print "-0".
        std::snprintf(buffer, labelBufferSize, "%d", roundHalfAway(value));
    }
}

// Static text is placed by its top edge, and its own first-line ascent may differ from the font's,
// for instance with a substitute font. The shift puts the baseline at top + context.ascent for
// every label: with ascents of 12 and 11.5, a top of 20 draws at 20.5 and the baseline lies at 32.
void ScaleTickPainter::drawFlat(
    QPainter& painter, const Context& context, const CachedLabelText& text, int x, int top) const
{
    painter.drawStaticText(QPointF(x, top + context.ascent - text.lineAscent), text.staticText);
}

// -270 degrees equals a quarter turn clockwise, so the text runs downwards from y and extends to
// the left of x. It draws the plain text, since the static layout was prepared without rotation.
void ScaleTickPainter::drawRotated(
    QPainter& painter, const Context& context, const CachedLabelText& text, int x, int y) const
{
    painter.save();
    painter.translate(x, y);
    painter.rotate(-270.0);
    painter.drawText(QPointF(0.0, context.ascent), text.text);
    painter.restore();
}

void ScaleTickPainter::drawLabel(
    QPainter& painter, const Context& context, const CachedLabelText& text, int x, int y, bool rotated)
{
    const int w = std::max(text.width, 0);
    const int h = std::max(text.height, 0);
    if (rotated) {
        drawRotated(painter, context, text, x, y);
        // Turned text swaps its sides and lies left of x: a label of 30 by 12 at (50, 10) covers x
        // 38 to 50 and y 10 to 40.
        if (labelRects)
            labelRects->emplace_back(x - h, y, h, w);
    } else {
        drawFlat(painter, context, text, x, y);
        if (labelRects)
            labelRects->emplace_back(x, y, w, h);
    }
}

// The label lists are optional and describe the latest drawing, so every drawing that gets this
// far starts them empty.
void ScaleTickPainter::clearLists()
{
    tickLines.clear();
    if (labelPositions)
        labelPositions->clear();
    if (labelRects)
        labelRects->clear();
}

// Returns the whole text if its measured width fits, else an elided one, else the empty entry. A
// width of zero or less skips the loop. The result is a reference into the cache, so it must not
// be kept across the registration of another font.
const CachedLabelText& ScaleTickPainter::fittedText(
    const QPainter& painter, const Context& context, const QString& text, int width) const
{
    LabelTextCache& cache = LabelTextCache::instance();
    const CachedLabelText& entry = cache.textFor(context.fontId, text);
    if (entry.width <= width)
        return entry;
    // Elision measures advances; a text whose ink reaches past its advance is elided further. An
    // ellipsis that keeps no letter of the text is not drawn.
    const QFontMetrics metrics = painter.fontMetrics();
    for (int room = width; room > 0;) {
        const QString shortened = metrics.elidedText(text, Qt::ElideRight, room);
        if (shortened.isEmpty() || shortened.front() != text.front())
            break;
        const CachedLabelText& elided = cache.textFor(context.fontId, shortened);
        if (elided.width <= width)
            return elided;
        // The overshoot is at least 1 here, so the room shrinks and the loop ends. For a width of
        // 50, an elided text measuring 53 is tried again with a room of 47.
        room -= elided.width - width;
    }
    return cache.textFor(context.fontId, QString());
}

// Draws the title flush right and returns the limit for the labels to its left, one labelGap
// before the title. With the axis ending at 500, an inset of 2, a title 60 wide and a gap of 3,
// the title starts at 438 and 435 is returned.
int ScaleTickPainter::drawHorizontalTitle(
    QPainter& painter, const Context& context, int from, int to, int rowTop, int rightInset)
{
    const AxisTitleTable& table = axisTitleTable(false);
    const QFontMetrics metrics = painter.fontMetrics();
    // In two-row mode the first row shows just the suffix, which may be empty and then takes no
    // width; the full title goes into the row below, out of the labels' way.
    const bool ownRow = titleMode == 1 && !unitOnlyTitle;
    const QString& text = unitOnlyTitle ? table.unitText[axisKind] : ownRow ? table.titleSuffix[axisKind]
                                                                            : table.fullTitle[axisKind];
    const CachedLabelText& entry = fittedText(painter, context, text, to - rightInset - from);
    const int width = ownRow ? metrics.horizontalAdvance(entry.text) : entry.width;
    const int left = to - rightInset - width;
    if (!text.isEmpty())
        drawFlat(painter, context, entry, left, rowTop);
    if (ownRow) {
        const int fullRight = to - tickOffset - minorTickLength;
        const CachedLabelText& full
            = fittedText(painter, context, table.fullTitle[axisKind], fullRight - from);
        // The text was fitted by its ink, but is placed by its advance, which can be larger; the
        // lower bound keeps it from starting before the axis.
        drawFlat(painter, context, full, std::max(fullRight - metrics.horizontalAdvance(full.text), from),
            rowTop + fontHeight);
    }
    return left - labelGap;
}

// Draws the title from the top of the axis and returns the y that labels have to stay below. A
// rotated title is one line along the axis; a flat one is a stack of lines flush right.
int ScaleTickPainter::drawVerticalTitle(
    QPainter& painter, const Context& context, int x0, int x1, int y0, int y1, bool rotated, int margin,
    int wrapWidth)
{
    const AxisTitleTable& table = axisTitleTable(false);
    LabelTextCache& cache = LabelTextCache::instance();
    if (rotated) {
        // As far from the axis' end as the title starts from its top.
        const QString& title = unitOnlyTitle ? table.unitText[axisKind] : table.fullTitle[axisKind];
        const CachedLabelText& entry = fittedText(painter, context, title, y1 - 2 * labelOffset);
        if (!entry.text.isEmpty())
            drawRotated(painter, context, entry, x1 - majorTickLength, labelOffset);
        return y0 + std::max(entry.width, 0) + labelGap;
    }
    QStringList lines;
    if (unitOnlyTitle) {
        lines.append(table.unitText[axisKind]);
    } else {
        lines.append(table.titleLine1[axisKind]);
        lines.append(table.titleLine2[axisKind]);
        QString current;
        // Joins further words onto one line as long as they fit into wrapWidth. The first two
        // words of the title keep a line each, and the suffix comes last: "First", "Resonance",
        // "Frequency", "(Hz)".
        for (const QString& word : table.titleWords[axisKind]) {
            if (current.isEmpty()) {
                current = word;
                continue;
            }
            const QString joined = current + QLatin1Char(' ') + word;
            if (cache.textFor(context.fontId, joined).width <= wrapWidth) {
                current = joined;
            } else {
                lines.append(current);
                current = word;
            }
        }
        if (!current.isEmpty())
            lines.append(current);
        if (!table.titleSuffix[axisKind].isEmpty())
            lines.append(table.titleSuffix[axisKind]);
    }
    // Empty lines, such as the second line of a one-word title, would otherwise leave doubled
    // spaces when the rest is joined.
    lines.removeAll(QString());
    // The lines that fit between y0 and y1; when some do not, the last one that does takes the
    // rest of the title, elided.
    const int width = x1 - margin - x0;
    // The pointers into the cache stay valid because no font is registered until they are drawn.
    std::vector<const CachedLabelText*> shown;
    // Starts with all lines and drops one per round. With room for two of four lines, the second
    // shows lines two to four joined and elided. If not even one line fits, nothing is drawn and
    // y0 is returned.
    for (qsizetype count = lines.size(); count > 0 && shown.empty(); --count) {
        int bottom = y0;
        for (qsizetype i = 0; i < count; ++i) {
            const QString text = i + 1 < count ? lines[i] : lines.mid(i).join(QLatin1Char(' '));
            shown.push_back(&fittedText(painter, context, text, width));
            bottom += std::max(shown.back()->height, 0);
        }
        if (bottom > y1)
            shown.clear();
    }
    int top = y0;
    for (const CachedLabelText* entry : shown) {
        if (!entry->text.isEmpty())
            drawFlat(painter, context, *entry, x1 - margin - entry->width, top);
        top += std::max(entry->height, 0);
    }
    return top;
}

void ScaleTickPainter::drawAxis(QPainter& painter, int from, int to, int base, bool labelsBelow, double start,
    double end)
{
    Form form;
    form.horizontal = true;
    form.labelsBelow = labelsBelow;
    drawLinear(painter, form, from, to, base, base, start, end);
}

void ScaleTickPainter::drawAxisInRect(QPainter& painter, int x0, int x1, int y0, int y1, bool direct, bool rotated,
    bool leftAxis, double start, double end)
{
    Form form;
    // A direct axis uses the mapped pixel as y; otherwise the pixel is mirrored, so that pixel 0
    // lies at the bottom.
    form.direct = direct;
    form.rotated = rotated;
    // Only flat numeric labels of a top-down axis stand right of a left axis line.
    form.leftAxis = leftAxis && direct && !rotated && !timeAxis;
    drawLinear(painter, form, x0, x1, y0, y1, start, end);
}

void ScaleTickPainter::drawNumericAxisInRect(
    QPainter& painter, int x0, int x1, int y0, int y1, bool rotated, double start, double end)
{
    Form form;
    form.rotated = rotated;
    // Keeps plain numbers even in a painter that was built with a time formatter.
    form.numericOnly = true;
    drawLinear(painter, form, x0, x1, y0, y1, start, end);
}

// The steps depend on each other: the fitted step gives the decimals, the title needs the kind
// taken from the time formatter, and the label walk needs the limit returned by the title.
void ScaleTickPainter::drawLinear(
    QPainter& painter, const Form& form, int x0, int x1, int y0, int y1, double start, double end)
{
    if (end - start == 0.0)
        return;
    const bool time = timeAxis && !form.numericOnly && timeFormatter;
    const int base = y0;
    const int from = x0;
    const int to = x1;
    int axisY = 0;
    clearLists();
    if (form.horizontal) {
        axisY = form.labelsBelow ? base - titleRows() - titleGap : base - axisInset;
        tickLines.emplace_back(from, axisY, to, axisY);
    } else if (form.leftAxis) {
        tickLines.emplace_back(x0, y0, x0, y1);
    } else {
        tickLines.emplace_back(x1, y0, x1, y1);
    }

    Context context;
    prepareDrawing(painter, context);
    LabelTextCache& cache = LabelTextCache::instance();

    TickStepper stepper;
    if (time) {
        // The stepper gets a time range divided by 60, but the decimals follow from the undivided
        // span. The walk below compares the resulting steps with the undivided end.
        stepper.setRange(start / 60.0, end / 60.0);
        stepper.setDecimalsFor(end - start);
    } else {
        stepper.setRange(start, end);
    }

    // Picks a value whose label is about as wide as labels get: the start if it is negative,
    // because of the minus sign, else the end. Adding 1 can bring in another digit: 99.4 rounds to
    // 99 and becomes 100.
    double sample = std::round(start < 0.0 ? start : end);
    if (std::fabs(sample) < 1e15 && std::fmod(sample, 10.0) != 1.0)
        sample += 1.0;
    const double length = form.horizontal ? double(to - from) : double(y1 - y0);
    char buffer[labelBufferSize];
    bool stepped = false;
    // A new step may change the number of decimals and with it the label width the step was chosen
    // for, so the choice is repeated. The last pass ends the search whether or not a step was
    // found.
    for (int pass = 0; pass < fittingPasses && !stepped; ++pass) {
        formatLabel(buffer, sample, stepper.decimals, time);
        QString text = QString::fromUtf8(buffer);
        // With all digits made 0, the spacing depends on the number of digits and not on which
        // they are, and samples of the same form share a cache entry.
        for (QChar& c : text) {
            if (c.isDigit())
                c = QLatin1Char('0');
        }
        const CachedLabelText& entry = cache.textFor(context.fontId, text);
        // Only the extent along the axis counts: the width for horizontal or turned labels, the
        // height for flat ones beside a vertical axis.
        const int extent = form.horizontal || form.rotated ? entry.width : entry.height;
        const int spacing = labelSpacing + extent;
        stepped = time ? stepper.chooseTimeStep(spacing, length) : stepper.chooseDecimalStep(spacing, length);
        if (pass == fittingPasses - 1)
            stepped = true;
    }
    // Kinds 0 to 2 are the three clock-style time titles. This has to precede the title drawing,
    // which reads axisKind.
    if (time)
        axisKind = std::clamp(timeFormatter->type(), 0, 2);

    int titleLimit = 0;
    if (form.horizontal) {
        if (form.labelsBelow) {
            titleLimit = drawHorizontalTitle(
                painter, context, from, to, axisY + majorTickLength, tickOffset + minorTickLength);
        } else {
            // Here title and labels share the row under the line while the ticks point upwards.
            // The added 2 * labelGap outweighs the gap taken off by the helper and the one in the
            // label test: for a title starting at 438 and a gap of 3, a label must end before 438,
            // whereas with labelsBelow it must end before 432.
            const int rowTop = axisY + labelOffset;
            titleLimit = drawHorizontalTitle(painter, context, from, to, rowTop, tickOffset) + 2 * labelGap;
        }
    } else {
        const int margin = form.direct ? majorTickLength : mediumTickLength + labelOffset;
        const int wrapWidth = form.direct ? x1 - x0 - majorTickLength : x1 - labelOffset - (x0 + mediumTickLength);
        titleLimit = drawVerticalTitle(painter, context, x0, x1, y0, y1, form.rotated, margin, wrapWidth);
    }

    // A fitting that found no step (or a degenerate one) leaves the axis line and title only.
    const bool walkable = std::isfinite(stepper.minorStep) && stepper.minorStep > 0.0
        && std::isfinite(stepper.firstMinor) && stepper.firstMinor <= end;
    const int decimals = stepper.decimals;
    // The counter sets the rank of each tick. With a medium index of 5 and a major count of 10, a
    // counter starting at 10 makes the first tick major and resets to 1; the fifth tick after it
    // is medium and the tenth major again.
    int counter = stepper.offset;
    for (int i = 0; walkable && i < maxTicks; ++i) {
        // Computed from the index, so rounding errors don't add up along the axis.
        const double value = stepper.firstMinor + i * stepper.minorStep;
        const int p = valuePixel(value);
        int tick = minorTickLength;
        if (counter == stepper.mediumIndex) {
            tick = mediumTickLength;
            ++counter;
        } else if (counter == stepper.majorCount) {
            // Recorded before the fit is tested, so the list holds every major tick, including
            // those whose label is left out.
            if (labelPositions)
                labelPositions->push_back(p);
            formatLabel(buffer, value, decimals, time);
            const CachedLabelText& entry = cache.textFor(context.fontId, buffer);
            bool drawn = false;
            if (form.horizontal) {
                const int left = p - entry.width / 2;
                drawn = form.labelsBelow ? left >= 0 && left + entry.width + labelGap < titleLimit
                                         : left + entry.width + labelGap < titleLimit;
                if (drawn)
                    drawLabel(painter, context, entry, left,
                        form.labelsBelow ? axisY + majorTickLength : axisY + labelOffset, false);
            } else {
                // With y0 = 0 and y1 = 200, pixel 0 lands on 199, the last row inside the axis.
                const int y = form.direct ? p : y0 + y1 - 1 - p;
                if (form.rotated) {
                    const int anchorY = y - entry.width / 2;
                    drawn = anchorY > titleLimit;
                    if (drawn)
                        drawLabel(painter, context, entry, x1 - majorTickLength, anchorY, true);
                } else {
                    const int top = y - entry.height / 2;
                    const int left = form.leftAxis ? x1 - entry.width - leftAxisLabelMargin
                                                   : x1 - tickOffset - majorTickLength - entry.width - labelOffset;
                    // The title stands at the top end, so a label has to begin below it.
                    drawn = top > titleLimit;
                    if (drawn)
                        drawLabel(painter, context, entry, left, top, false);
                }
            }
            // A major tick whose label found no room is drawn at medium length.
            tick = drawn ? majorTickLength : mediumTickLength;
            counter = 1;
        } else {
            ++counter;
        }
        if (form.horizontal) {
            const int y = form.labelsBelow ? axisY + tickOffset : axisY - tickOffset;
            tickLines.emplace_back(p, y, p, form.labelsBelow ? y + tick : y - tick);
        } else {
            const int y = form.direct ? p : y0 + y1 - 1 - p;
            if (form.leftAxis)
                tickLines.emplace_back(x0, y, x0 + tick, y);
            else
                tickLines.emplace_back(x1 - tickOffset, y, x1 - tickOffset - tick, y);
        }
        // Tested after the tick is added, so the first tick past the end still belongs to the
        // drawing.
        if (value > end)
            break;
    }
    painter.drawLines(tickLines.data(), int(tickLines.size()));
}

// Returns the y of the axis line, which lies above the base by the title rows and their gap.
int ScaleTickPainter::drawLogAxis(QPainter& painter, int from, int to, int base, double start, double end)
{
    Context context;
    context.horizontal = true;
    context.from = from;
    context.axisY = axisLineY(base);
    clearLists();
    tickLines.emplace_back(from, context.axisY, to, context.axisY);
    prepareDrawing(painter, context);
    context.titleLimit = drawHorizontalTitle(
        painter, context, from, to, context.axisY + majorTickLength, tickOffset + minorTickLength);
    drawLogAxisCommon(painter, context, start, end);
    return context.axisY;
}

void ScaleTickPainter::drawLogAxisInRect(
    QPainter& painter, int x0, int x1, int y0, int y1, bool rotated, double start, double end)
{
    Context context;
    context.horizontal = false;
    context.rotated = rotated;
    context.x1 = x1;
    context.y0 = y0;
    context.y1 = y1;
    clearLists();
    tickLines.emplace_back(x1, y0, x1, y1);
    prepareDrawing(painter, context);
    context.titleLimit = drawVerticalTitle(painter, context, x0, x1, y0, y1, rotated,
        mediumTickLength + labelOffset, x1 - labelOffset - (x0 + mediumTickLength));
    drawLogAxisCommon(painter, context, start, end);
}

void ScaleTickPainter::drawLogAxisCommon(QPainter& painter, Context& context, double start, double end)
{
    char buffer[labelBufferSize];
    std::snprintf(buffer, labelBufferSize, "%d", roundHalfAway(end));
    // Twice the width of the end value's label, so that labels keep about one label width between
    // them.
    context.spacing = 2 * painter.fontMetrics().horizontalAdvance(QString::fromUtf8(buffer));
    context.bar = 0;
    // The extreme values mean that no lower decade has placed a label yet, so the first decade
    // passes the test whatever its position.
    context.lowerDecadesReach = context.horizontal ? INT32_MIN : INT32_MAX;
    context.decadeReach = context.lowerDecadesReach;
    // The decade walk needs a positive, finite range; anything else keeps the axis line and title only.
    if (start > 0.0 && std::isfinite(start) && std::isfinite(end) && end > 0.0) {
        // A range of 50 to 8000 is split into 50 to 100, 100 to 1000 and 1000 to 8000, with bases
        // 10, 100 and 1000.
        const double d = std::floor(std::log10(start));
        const double decade = std::pow(10.0, d);
        if (decade == std::pow(10.0, std::floor(std::log10(end)))) {
            drawLogDecade(painter, context, start, end, decade, false);
        } else if (start < end) {
            double upper = std::min(end, std::pow(10.0, d + 1.0));
            drawLogDecade(painter, context, start, upper, decade, false);
            for (double k = d + 1.0; upper < end; k += 1.0) {
                const double next = std::min(end, std::pow(10.0, k + 1.0));
                // The lower bound was already handled as the last value of the decade before, so
                // it is skipped here.
                drawLogDecade(painter, context, upper, next, std::pow(10.0, k), true);
                upper = next;
            }
        }
    }
    painter.drawLines(tickLines.data(), int(tickLines.size()));
}

// Walks one decade from its highest value down, so the label at the decade's end gets its place
// first and the smaller ones give way. Each value gets a tick, long with a label and short
// without.
void ScaleTickPainter::drawLogDecade(
    QPainter& painter, Context& context, double lo, double hi, double base, bool skipFirst)
{
    LabelTextCache& cache = LabelTextCache::instance();
    const int maxLabels
        = context.spacing > 0 ? std::abs(logPixel(hi) - logPixel(lo)) / context.spacing : 0;
    double step = base;
    // Divides the step by ten as long as the finer division still gives fewer steps than there is
    // room for labels.
    while (step > 0.0 && (hi - lo) / (step / 10.0) < maxLabels)
        step /= 10.0;
    // Labels are whole numbers, so ticks lie at least 1 apart.
    const double s = std::max(1.0, std::round(step));
    // The multiples of the step inside the range: 50 to 100 with step 10 runs from 100 down to 50;
    // 100 to 1000 with step 100 stops at 200 when the first is skipped.
    const double last = std::trunc(step * std::floor(hi / step));
    const double first = std::trunc(step * std::ceil(lo / step)) + (skipFirst ? s : 0.0);
    const int L = context.titleLimit;
    // Labels drawn below this decade's values stay clear of those of the lower decades.
    context.lowerDecadesReach = context.decadeReach;
    int ticks = 0;
    for (double v = last; v >= first && ticks < maxTicks; v -= s, ++ticks) {
        const bool firstCandidate = ticks == 0;
        const int p = logPixel(v);
        if (labelPositions)
            labelPositions->push_back(p);
        char buffer[labelBufferSize];
        std::snprintf(buffer, labelBufferSize, "%d", roundHalfAway(v));
        const CachedLabelText& entry = cache.textFor(context.fontId, buffer);
        const int w = std::max(entry.width, 0);
        const int h = std::max(entry.height, 0);
        bool drawn = false;
        if (context.horizontal) {
            const int x = context.from + p;
            const int lx = x - w / 2;
            if (L == 0) {
                drawn = firstCandidate || lx + w < context.bar;
            } else if (firstCandidate || lx + w >= L) {
                // A label that runs into the title isn't drawn but still moves the bar, so the
                // next one has to end to the left of it. A label starting at 200 with a gap of 3
                // sets the bar to 197.
                context.bar = lx - labelGap;
                drawn = lx + w < L;
            } else {
                drawn = lx + w < context.bar;
            }
            // The bar covers labels of this decade; this test keeps its smallest ones off the
            // decade drawn before, which lies to the left.
            drawn = drawn && lx > context.lowerDecadesReach;
            if (drawn) {
                context.bar = lx - labelGap;
                context.decadeReach = std::max(context.decadeReach, lx + w + labelGap);
                drawLabel(painter, context, entry, lx, context.axisY + majorTickLength, false);
            }
            const int tick = drawn ? majorTickLength : shortTickLength;
            tickLines.emplace_back(x, context.axisY + tickOffset, x, context.axisY + tickOffset + tick);
        } else {
            // Higher values lie further up, so the downward walk through the values moves down the
            // axis and the bar is the lower edge of the label above.
            const int y = context.y0 + context.y1 - 1 - p;
            if (context.rotated) {
                const int ay = y - w / 2;
                // The label must keep a distance of its own length from the title.
                if (L == 0 || L < ay - w) {
                    // The bar lies below the whole previous label, so that a narrower
                    // label under a wider one cannot reach into it.
                    drawn = (firstCandidate || ay > context.bar) && ay + w < context.lowerDecadesReach;
                    if (drawn) {
                        context.bar = ay + w + labelGap;
                        context.decadeReach = std::min(context.decadeReach, ay - labelGap);
                        drawLabel(painter, context, entry, context.x1 - majorTickLength, ay, true);
                    }
                } else {
                    // Too near the title: no label, but the following one still has to keep clear
                    // of this place.
                    context.bar = ay + w + labelGap;
                }
            } else {
                const int t = y - h / 2;
                const int left = context.x1 - majorTickLength - w - labelOffset;
                if (L == 0 || L < t) {
                    // The bar holds the top of the previous label plus the gap, so the height is
                    // taken off on this side: after a top of 40 with a gap of 1 and a height of
                    // 12, the next top must exceed 53. The second test keeps the label above those
                    // of the lower decades.
                    drawn = (firstCandidate || t - h > context.bar) && t + h < context.lowerDecadesReach;
                    if (drawn) {
                        context.bar = t + logLabelGap;
                        context.decadeReach = std::min(context.decadeReach, t - logLabelGap);
                        drawLabel(painter, context, entry, left, t, false);
                    }
                } else {
                    context.bar = t + logLabelGap;
                }
            }
            const int tick = drawn ? majorTickLength : shortTickLength;
            tickLines.emplace_back(context.x1, y, context.x1 - tick, y);
        }
    }
}
