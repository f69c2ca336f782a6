/*
 * Paints the chart in layers, from the most lasting to the most fleeting. ensureBackground gathers
 * what the background depends on into m_key and renders that image only when the key changed or
 * the image is gone. paintChartLayer copies it into the layer image and adds circles, matrix,
 * symbols or the editing hint, and the axes. On a repaint Qt calls drawBackground, which just
 * copies the layer, and drawForeground, which adds resonance lines, cursor and readout. Anything
 * new in the lower layers therefore needs renderChartLayer before it shows.
 */
#include "Guides/VowelChart/IPAChartView.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Model/SliderLine.h"
#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/IntervalChartPainter.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/Line.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Guides/RulerLabelCache.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// The resonance matrix stops after this many crosses, whatever the ranges and the fundamental.
constexpr size_t kMaxCrosses = 20000;

// A power of two has a single bit set, which n - 1 clears: 8 & 7 is 0, but 6 & 5 is 4. The first
// test excludes 0, which would otherwise pass.
bool isPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// Used both for the key and for the painting, so the key describes the font that is drawn.
QFont harmonicVowelsFont()
{
    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::HarmonicVowels), font, false, 1.0);
    return font;
}

// The first two rulers of a set: bound rulers first, then free ones.
std::vector<float> rulerFrequencies(const RulerData& rulers)
{
    std::vector<float> values;
    for (const RulerData::Ruler& ruler : rulers.boundRulers)
        values.push_back(ruler.value);
    for (const RulerData::Ruler& ruler : rulers.freeRulers)
        values.push_back(ruler.value);
    // A bound ruler at 500 with free ones at 700 and 900 gives 500 and 700. The list may also hold
    // one value or none, which callers must check.
    if (values.size() > 2)
        values.resize(2);
    return values;
}

} // namespace

bool IPAChartView::ensureBackground()
{
    const Options::KalventGraphOptions& options = host().options();
    const QFont font = harmonicVowelsFont();
    BackgroundKey key;
    key.devicePixelRatio = devicePixelRatioF();
    // The key's size is in device pixels: a scene 400 wide at a ratio of 1.5 gives 600. Axis width
    // and plot height stay in logical pixels.
    key.width = int32_t(sceneRect().width() * key.devicePixelRatio);
    key.height = int32_t(sceneRect().height() * key.devicePixelRatio);
    key.axisWidth = m_axisWidth;
    key.plotHeight = m_plotHeight;
    // Ranges are kept as whole hundredths, so 200.0 becomes 20000 and the comparison is exact;
    // renderBackgroundImage divides by 100 again.
    key.f1Min = int32_t(std::round(m_f1Min * 100.0));
    key.f1Max = int32_t(std::round(m_f1Max * 100.0));
    key.f2Min = int32_t(std::round(m_f2Min * 100.0));
    key.f2Max = int32_t(std::round(m_f2Max * 100.0));
    key.backgroundColor = ColorTable::getColorRgb(ColorTable::VowelChartBackground) & 0xFFFFFF;
    key.fontSize = int32_t(font.pointSizeF());
    key.fontFamily = font.family().toStdString();
    key.logarithmic = options.vowelChartIsLog ? 1 : 0;
    key.english = host().isEnglishInterface() ? 1 : 0;
    key.hideIntervalLines = options.vowelChartHarmonicVowels ? 0 : 1;

    // Compared before m_key is overwritten, since the old key describes the existing image.
    const bool changed = !(key == m_key);
    m_key = key;
    const int width = int(key.width / key.devicePixelRatio);
    const int height = int(key.height / key.devicePixelRatio);
    // The interval lines depend on the same values as the image, so they follow the same key, but
    // in logical pixels. A count of 0 covers the first call.
    if (changed || m_intervalLines.lineCount() == 0) {
        m_intervalLines.setGeometry(width, height, m_axisWidth, m_plotHeight, { m_f1Min, m_f1Max },
            { m_f2Min, m_f2Max }, key.logarithmic != 0, key.english != 0);
    }
    // applySettings and resizeEvent clear the image to force a render even when the key is equal.
    if (changed || m_background.isNull())
        renderBackgroundImage(key.hideIntervalLines != 0);
    return true;
}

// Reads sizes, ranges and flags from m_key rather than from the view's members, so the image
// matches the key it is later judged by.
void IPAChartView::renderBackgroundImage(bool hideIntervalLines)
{
    m_background = QImage(m_key.width, m_key.height, QImage::Format_RGB32);
    // An empty size or a failed allocation leaves a null image, which cannot be painted on; the
    // next ensureBackground tries again.
    if (m_background.isNull())
        return;
    ++m_backgroundRenders;
    // Set before the painter is opened, so that the drawing below works in logical pixels.
    m_background.setDevicePixelRatio(m_key.devicePixelRatio);
    m_background.fill(QColor::fromRgb(m_key.backgroundColor));
    QPainter painter(&m_background);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    const QFont entry = harmonicVowelsFont();
    QFont font = painter.font();
    font.setPointSizeF(entry.pointSizeF());
    font.setFamily(entry.family());
    painter.setFont(font);
    IntervalChartPainter chart(int(m_key.width / m_key.devicePixelRatio),
        int(m_key.height / m_key.devicePixelRatio), &painter, m_key.english != 0, m_key.axisWidth,
        m_key.plotHeight, { m_key.f1Min / 100.0, m_key.f1Max / 100.0 }, { m_key.f2Min / 100.0, m_key.f2Max / 100.0 },
        m_key.logarithmic != 0);
    chart.fillInvalidRegion();
    chart.drawIntervals(hideIntervalLines);
}

void IPAChartView::renderChartLayer()
{
    // drawReadout only ever widens this value; resetting it with each new layer lets the readout
    // become narrow again.
    m_readoutWidth = 0;
    // The key is empty until ensureBackground has run with a scene of some size.
    if (m_key.width == 0 || m_key.height == 0)
        return;
    // The background image covers the whole layer, so an image of the right size is painted over.
    if (m_chartLayer.width() != m_key.width || m_chartLayer.height() != m_key.height)
        m_chartLayer = QImage(m_key.width, m_key.height, QImage::Format_RGB32);
    m_chartLayer.setDevicePixelRatio(m_key.devicePixelRatio);
    QPainter painter(&m_chartLayer);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    paintChartLayer(painter);
}

void IPAChartView::paintChartLayer(QPainter& painter)
{
    // The layout comes first because the background key includes the plot height computed there.
    updatePlotLayout();
    ensureBackground();
    painter.drawImage(QPoint(0, 0), m_background);
    // The circles are sized from the painter's current font, so the vowel font has to be set
    // before they are drawn.
    painter.setFont(m_vowelFont);
    drawVowelBackgrounds(painter);
    const Options::KalventGraphOptions& options = host().options();
    if (options.vowelChartShowResonanceMatrix)
        drawResonanceMatrix(painter);
    // While vowels are edited they are nodes in the scene, so the symbols are left out here and a
    // hint is shown instead.
    if (m_editing) {
        painter.setFont(m_horizontalPainter.font);
        painter.setPen(Qt::red);
        const QString hint = tr("Move the characters with the mouse.");
        const QFontMetrics metrics(painter.font());
        const QRect box = metrics.boundingRect(hint);
        int x = m_axisWidth + 10;
        // Moves a long hint left to keep its end in view: in a view 400 wide, a hint of 380
        // starting at 50 would end at 430, so it starts at 10.
        if (x + box.width() >= width())
            x = width() - box.width() - 10;
        painter.drawText(QPoint(x, box.height() + 5), hint);
    } else {
        painter.setFont(m_vowelFont);
        drawVowelSymbols(painter);
    }
    const int w = int(sceneRect().width());
    const int h = int(sceneRect().height());
    // The F2 axis has flat labels under its title stacked at the top, as wide as the axis width
    // (the painter's required size) allows.
    if (m_f1Axis.isLogarithmic()) {
        // The axes come last and so lie over circles and crosses that reach into their area.
        m_horizontalPainter.drawLogAxis(painter, m_axisWidth, w, h - 1, m_f1Min, m_f1Max);
        m_verticalPainter.drawLogAxisInRect(
            painter, 0, m_axisWidth, 0, m_plotHeight, false, m_f2Min, m_f2Max);
    } else {
        m_horizontalPainter.drawAxis(painter, m_axisWidth, w, h - 1, true, m_f1Min, m_f1Max);
        m_verticalPainter.drawAxisInRect(
            painter, 0, m_axisWidth, 0, m_plotHeight, false, false, false, m_f2Min, m_f2Max);
    }
}

void IPAChartView::drawVowelBackgrounds(QPainter& painter)
{
    QColor color = ColorTable::getQColor(ColorTable::VowelBackground);
    // Half transparent, so that the interval chart in the background shows through the circles.
    if (host().options().vowelChartHarmonicVowels)
        color.setAlphaF(0.5f);
    painter.setBrush(color);
    painter.setPen(color);
    const QFontMetrics metrics(painter.font());
    for (const IPAChartData::Vowel& vowel : host().chartData().vowels) {
        const QRect r = metrics.boundingRect(vowel.symbol);
        // The larger side becomes the radius: a symbol 8 by 12 gets a circle 24 across, which
        // leaves room around the glyph.
        const int d = r.height() > r.width() ? r.height() : r.width();
        const int cx = roundedX(vowel.f1);
        const int cy = flippedY(vowel.f2);
        painter.drawEllipse(QRect(m_axisWidth + cx - d, cy - d, 2 * d, 2 * d));
    }
}

void IPAChartView::drawVowelSymbols(QPainter& painter)
{
    painter.setPen(ColorTable::getQColor(ColorTable::ScaleFont));
    const QFontMetrics metrics(painter.font());
    for (const IPAChartData::Vowel& vowel : host().chartData().vowels) {
        const QRect r = metrics.boundingRect(vowel.symbol);
        // Text is placed by its left end and baseline, so half the width is taken off: with axis
        // width 40, a position of 100 and a symbol 10 wide, x is 135.
        const int x = m_axisWidth - r.width() / 2 + roundedX(vowel.f1);
        const int y = flippedY(vowel.f2) + metrics.descent() / 2;
        painter.drawText(QPoint(x, y), vowel.symbol);
    }
}

// Marks the points where both resonances fall on harmonics of the focused slider, or of the first
// slider if none has focus. Without a session or slider it returns early and leaves the crosses of
// the last run in their lists.
void IPAChartView::drawResonanceMatrix(QPainter& painter)
{
    if (!host().hasActiveSession())
        return;
    SliderData* sliders = host().sliderData();
    if (!sliders || sliders->numSliders <= 0)
        return;
    SliderLine* slider = sliders->focusedSlider();
    if (!slider)
        slider = sliders->sliderAt(0);
    if (!slider)
        return;
    const float f0 = slider->frequency;
    m_matrixFundamental = f0;
    m_normalCrosses.clear();
    m_octaveCrosses.clear();
    const float maxF1 = float(m_f1Axis.pixelToFrequency(m_f1Axis.pixelLength()));
    const float maxF2 = float(m_f2Axis.pixelToFrequency(m_f2Axis.pixelLength()));
    // A fundamental that is not a positive finite number has no harmonics to mark; the cross
    // count bounds a fundamental far below the ranges.
    if (std::isfinite(f0) && f0 > 0.0f && f0 <= maxF1) {
        for (int n = 1; float(n) * f0 <= maxF1; ++n) {
            // Every later n lies above the F2 range too.
            if (float(n) * f0 > maxF2)
                break;
            const int x = m_axisWidth + roundedX(float(n) * f0);
            // Starting at n keeps F1 at or below F2. With a fundamental of 200 and upper ends of
            // 1000 and 3000, n runs from 1 to 5 and m from n to 15, which makes 65 crosses, 9 of
            // them octave crosses.
            for (int m = n; float(m) * f0 <= maxF2; ++m) {
                // The lists hold lines, two per cross, so the limit takes effect at 10000 crosses.
                // This break leaves only the inner loop; the same test below ends the outer one.
                if (m_normalCrosses.size() + m_octaveCrosses.size() >= kMaxCrosses)
                    break;
                const int y = flippedY(float(m) * f0);
                // Both harmonics must be powers of two: 2 and 8 make an octave cross, 2 and 6 a
                // normal one.
                auto& list = isPowerOfTwo(n) && isPowerOfTwo(m) ? m_octaveCrosses : m_normalCrosses;
                list.emplace_back(x - 2, y, x + 2, y);
                list.emplace_back(x, y - 2, x, y + 2);
            }
            if (m_normalCrosses.size() + m_octaveCrosses.size() >= kMaxCrosses)
                break;
        }
    }
    painter.setPen(QColor::fromRgb(ColorTable::getColorRgb(ColorTable::NormalLine) & 0xFFFFFF));
    painter.drawLines(m_normalCrosses.data(), int(m_normalCrosses.size()));
    painter.setPen(QColor::fromRgb(ColorTable::getColorRgb(ColorTable::OctaveLine) & 0xFFFFFF));
    painter.drawLines(m_octaveCrosses.data(), int(m_octaveCrosses.size()));
}

void IPAChartView::drawBackground(QPainter* painter, const QRectF&)
{
    // Before the first render the layer is a null image, and Qt then draws nothing.
    painter->drawImage(QPoint(0, 0), m_chartLayer);
}

void IPAChartView::drawForeground(QPainter* painter, const QRectF& exposed)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_vowelFont);
    int x = 0;
    int y = 0;
    float f1 = 0.0f;
    float f2 = 0.0f;
    // During a press the lines follow the applied point; otherwise they stand at the rulers. A
    // missing ruler leaves its coordinate at -1, and the tests for values above 0 then skip its
    // line and label.
    if (m_pressed) {
        x = int(m_appliedPoint.x());
        y = int(m_appliedPoint.y());
        f1 = m_currentF1;
        f2 = m_currentF2;
    } else if (host().hasActiveSession()) {
        const RulerData* rulers = host().rulerData();
        const std::vector<float> values = rulers ? rulerFrequencies(*rulers) : std::vector<float>();
        x = -1;
        y = -1;
        if (!values.empty()) {
            f1 = values[0];
            x = m_axisWidth + roundedX(f1);
        }
        if (values.size() >= 2) {
            f2 = values[1];
            y = flippedY(f2);
        }
    }
    const bool cursorShown = !m_pressed && m_cursorPoint.x() >= 0
        && m_cursorPoint.x() < exposed.x() + exposed.width() && m_cursorPoint.y() >= 0
        && m_cursorPoint.y() < exposed.y() + exposed.height();
    // Under the cursor the readout shows the cursor's frequencies, while x and y, and so the
    // resonance lines, stay at the rulers.
    if (cursorShown) {
        f1 = m_currentF1;
        f2 = m_currentF2;
    }

    painter->setPen(m_resonanceLinePen);
    if (x > 0)
        painter->drawLine(x, 0, x, int(exposed.height()));
    if (y > 0)
        painter->drawLine(0, y, int(exposed.width()), y);

    painter->setPen(m_horizontalPainter.pen);
    painter->setFont(m_rulerLabelFont);
    const int ls = QFontMetrics(m_rulerLabelFont).lineSpacing();
    RulerLabelCache& labels = RulerLabelCache::instance();
    if (x > 0)
        painter->drawStaticText(x + m_labelMargin, m_plotHeight - ls, labels.getLabel(1, &m_rulerLabelFont));
    if (y > 0)
        painter->drawStaticText(m_labelMargin, y, labels.getLabel(2, &m_rulerLabelFont));

    if (cursorShown) {
        painter->setPen(m_cursorPen);
        if (m_cursorPoint.x() > 0)
            painter->drawLine(int(m_cursorPoint.x()), 0, int(m_cursorPoint.x()), int(exposed.height()));
        if (m_cursorPoint.y() > 0)
            painter->drawLine(0, int(m_cursorPoint.y()), int(exposed.width()), int(m_cursorPoint.y()));
    }

    // Both values are needed, so a single ruler without a cursor gives no readout.
    if (f1 > 0 && f2 > 0)
        drawReadout(*painter, exposed, f1, f2);

    // Drawn last, so the tint covers everything below it.
    if (m_exportHighlight) {
        QColor tint = ColorTable::getQColor(ColorTable::ImageExportArea);
        tint.setAlphaF(0.4f);
        painter->fillRect(exposed, tint);
    }
}

void IPAChartView::drawReadout(QPainter& painter, const QRectF& exposed, float f1, float f2)
{
    RulerLabelCache& labels = RulerLabelCache::instance();
    const QStaticText& c1 = labels.getLabelWithColon(1, &m_rulerLabelFont);
    const QStaticText& c2 = labels.getLabelWithColon(2, &m_rulerLabelFont);
    const bool noteNames = host().options().vowelChartShowNoteNames;
    QString t1;
    QString t2;
    QString h1;
    QString h2;
    if (noteNames) {
        char buffer[Line::kLabelBufferSize] = {};
        // The buffer is reused for the second label, so the first must already have been copied
        // into its string.
        Line::formatLabel(false, true, false, 0, buffer, false, -1, f1, 0.0f);
        t1 = QString::fromUtf8(buffer);
        Line::formatLabel(false, true, false, 0, buffer, false, -1, f2, 0.0f);
        t2 = QString::fromUtf8(buffer);
        h1 = QStringLiteral("(%1 Hz)").arg(double(f1), 0, 'f', 0);
        h2 = QStringLiteral("(%1 Hz)").arg(double(f2), 0, 'f', 0);
    } else {
        t1 = QStringLiteral("%1 Hz").arg(double(f1), 0, 'f', 0);
        t2 = QStringLiteral("%1 Hz").arg(double(f2), 0, 'f', 0);
    }
    const QFontMetrics metrics(m_rulerLabelFont);
    const int needed = noteNames
        ? std::max(metrics.horizontalAdvance(t1) + metrics.horizontalAdvance(h1),
              metrics.horizontalAdvance(t2) + metrics.horizontalAdvance(h2))
            + m_averageCharWidth
        : std::max(metrics.horizontalAdvance(t1), metrics.horizontalAdvance(t2));
    // Never shrinks between two chart layers, so the captions do not jump as the number of digits
    // changes while the mouse moves.
    m_readoutWidth = std::max(m_readoutWidth, needed);

    const int ls = metrics.lineSpacing();
    QRectF box = sceneRect();
    box.setRight(exposed.right() - 5);
    box.setTop(m_plotHeight - 3 * ls);
    // With the box's right edge at 395, a readout width of 60 and a caption of 25, captions start
    // at 310 and values at 335. Both rows use the first caption's width, so they line up.
    const int captionX = int(box.right() - m_readoutWidth - c1.size().width());
    box.setLeft(int(captionX + c1.size().width()));

    // Captures the box by reference, so moving its top between the calls moves the next row down.
    const auto row = [&](const QStaticText& caption, const QString& text, const QString& hertz) {
        painter.drawStaticText(captionX, int(box.top()), caption);
        if (noteNames) {
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
            painter.drawText(box, Qt::AlignRight | Qt::AlignTop, hertz);
        } else {
            painter.drawText(box, Qt::AlignRight | Qt::AlignTop, text);
        }
    };
    // F2 goes above F1. With a plot height of 369 and a line spacing of 15 the rows start at 324
    // and 339, leaving the line at 354 free for the F1 line's label.
    row(c2, t2, h2);
    box.setTop(box.top() + ls);
    row(c1, t1, h1);
}

// Gives node labels the same font and colour entry as drawVowelSymbols.
void IPAChartView::prepareNodeLabelPainter(QPainter& painter)
{
    painter.setFont(m_vowelFont);
    painter.setPen(QColor::fromRgb(ColorTable::getColorRgb(ColorTable::ScaleFont) & 0xFFFFFF));
}
