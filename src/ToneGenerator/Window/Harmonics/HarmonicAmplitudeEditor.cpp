/*
 * Draws harmonic amplitudes as a row of bars and lets the left mouse button reshape them, with a
 * label giving the level under the pointer. A bar stores a position on a linear decibel scale
 * while the preset stores linear amplitudes, so edits and refreshes convert between the two. An
 * edit changes the bar and the preset at once, then starts a timer that delays the apply step. A
 * refresh runs the other way: a temporary generator computes amplitudes from the preset, and they
 * fill both the bars and the preset's custom amplitudes.
 */
#include "ToneGenerator/Window/Harmonics/HarmonicAmplitudeEditor.h"

#include "Core/Text/LocaleNumberText.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Engine/SoundGenerator.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>

#include <algorithm>
#include <cmath>

namespace {

// The overtoneAmplitudeType under which the bars are the user's own, so an unforced refresh leaves
// them alone.
constexpr int kCustomLaw = 4;

double dbToValue(double db)
{
    // Maps -80 dB to 0, -40 dB to 0.5 and 0 dB to 1. Nothing is clamped here: -100 dB gives -0.25.
    return (db + 40.0) * 0.0125 + 0.5;
}

double valueToDb(double value)
{
    // Inverse of dbToValue; change both together, or the label will disagree with the stored
    // amplitude.
    return (value - 0.5) * 80.0 - 40.0;
}

bool isPowerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

HarmonicAmplitudeEditor::HarmonicAmplitudeEditor(QWidget* parent)
    : QWidget(parent)
    , m_barValues(kValueSlots, 1.0f)
{
    if (parent)
        parent->installEventFilter(this);
    setMouseTracking(true);
    m_applyTimer.setSingleShot(true);
    m_applyTimer.setInterval(100);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(100);
    connect(&m_applyTimer, &QTimer::timeout, this, &HarmonicAmplitudeEditor::onSetCustomAmplitudes);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { refreshBars(false); });
}

int HarmonicAmplitudeEditor::barAt(double x) const
{
    if (m_barSpacing <= 0.0 || x <= 0.0 || x >= width())
        return -1;
    // Bar i is drawn at (i + 1) spacings, so rounding picks the nearest stem: with a spacing of
    // 10, x = 27 rounds to 3 and gives bar 2. An x that rounds to 0 still belongs to bar 0.
    const long k = std::lround(x / m_barSpacing);
    return k > 0 ? int(std::min<long>(k, kBarsDrawn)) - 1 : 0;
}

void HarmonicAmplitudeEditor::setBarUnderMouse()
{
    const int bar = barAt(m_mousePosition.x());
    if (bar < 0)
        return;
    const double value = std::min(pixelToValue(m_mousePosition.y()), 1.0);
    // The floor of -100 dB keeps the stored amplitude above zero, at 0.00001.
    const double db = std::clamp(valueToDb(value), -100.0, 0.0);
    m_barValues[size_t(bar)] = float(dbToValue(db));
    if (!m_options)
        return;
    m_options->setCustomAmplitude(bar, std::pow(10.0, db / 20.0));
    // Switching to the custom law stops refreshBars(false) from replacing the edited bar with a
    // computed one.
    m_options->overtoneAmplitudeType = kCustomLaw;
    // Restarting on each edit means a drag is applied only once it has paused for 100 ms.
    m_applyTimer.start();
}

void HarmonicAmplitudeEditor::showLevelLabel()
{
    const int bar = barAt(m_mousePosition.x());
    if (bar < 0)
        return;
    m_tooltipLabel.setText(QStringLiteral("h%1<br/>%2 dB")
                               .arg(bar + 1)
                               .arg(numberLocale().toString(valueToDb(m_barValues[size_t(bar)]), 'f', 2)));
    m_tooltipLabel.adjustSize();
    m_tooltipLabel.placeTip(mapToGlobal(m_mousePosition).toPoint(), this);
    if (m_tooltipLabel.isHidden())
        m_tooltipLabel.show();
}

bool HarmonicAmplitudeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == parent()) {
        auto* move = static_cast<QMouseEvent*>(event);
        const QPoint local = mapFromGlobal(move->globalPosition().toPoint());
        if (rect().contains(local)) {
            // The position is rebuilt in this widget's coordinates because mouseMoveEvent uses it
            // directly to find the bar.
            QMouseEvent forwarded(QEvent::MouseMove, QPointF(local), move->globalPosition(), move->button(),
                move->buttons(), move->modifiers(), QPointingDevice::primaryPointingDevice());
            mouseMoveEvent(&forwarded);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HarmonicAmplitudeEditor::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePosition = event->position();
    // An exact match, so dragging with a second button held only moves the label.
    if (event->buttons() == Qt::LeftButton)
        setBarUnderMouse();
    showLevelLabel();
    update();
    event->accept();
}

void HarmonicAmplitudeEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setBarUnderMouse();
    update();
    showLevelLabel();
    event->accept();
}

void HarmonicAmplitudeEditor::leaveEvent(QEvent*)
{
    // An x of 0 makes barAt return -1, so no bar counts as under the mouse.
    m_mousePosition = QPointF();
    m_tooltipLabel.hide();
    update();
}

void HarmonicAmplitudeEditor::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_contextMenu)
        m_contextMenu->popup(event->globalPos());
}

void HarmonicAmplitudeEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_barSpacing = width() / double(kBarsDrawn);
    const double h = height();
    // For a height of 100 the scale is -90 and the centre 55, a span from 10 to 100; the negative
    // sign makes larger values sit higher.
    m_pixelScale = 0.1 * h - h;
    m_inversePixelScale = m_pixelScale != 0.0 ? 1.0 / m_pixelScale : 0.0;
    m_pixelCentre = (h + 0.1 * h) / 2.0;
}

void HarmonicAmplitudeEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), ColorTable::getQColor(ColorTable::ScaleBackground));
    if (m_barSpacing <= 0.0)
        return;
    const double penWidth = std::max(devicePixelRatioF(), 2.0);
    // Only a number type of 0 limits the active harmonics; bars past the limit are still drawn, in
    // grey.
    const int active = m_options && m_options->overtoneNumberType == 0 ? m_options->numHarmonics : kBarsDrawn;
    const auto pen = [](const QColor& colour, double width) {
        return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    double x = m_barSpacing;
    for (int i = 0; x < width() - m_barSpacing / 2.0 && i < kBarsDrawn; ++i, x += m_barSpacing) {
        const double y = valueToPixel(m_barValues[size_t(i)]);
        const bool isActive = i < active;
        const QColor stem = !isActive ? QColor(Qt::gray)
            : isPowerOfTwo(i + 1)     ? ColorTable::getQColor(ColorTable::OctaveLine)
                                      : ColorTable::getQColor(ColorTable::ScaleTicks);
        painter.setPen(pen(stem, penWidth));
        painter.drawLine(QPointF(x, height()), QPointF(x, y));
        painter.setPen(pen(isActive ? ColorTable::getQColor(ColorTable::SizerHandleFill) : QColor(Qt::gray),
            2.0 * penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(x, y), 0.618 * penWidth, 0.618 * penWidth);
    }
}

void HarmonicAmplitudeEditor::refreshBars(bool force)
{
    // With force set, the bars are recomputed even under the custom law.
    if (!m_options || (!force && m_options->overtoneAmplitudeType == kCustomLaw)) {
        update();
        return;
    }
    std::fill(m_barValues.begin(), m_barValues.end(), 0.0f);
    std::vector<double> amplitudes;
    {
        SoundGenerator generator(0);
        generator.setOptions(*m_options, 0, true, m_options->sampleRate);
        generator.updateHarmonicAmplitudes();
        amplitudes = generator.harmonicAmplitude();
    }
    // Exactly 100 slots: the first min(n, 100) take the computed amplitudes.
    std::vector<double> custom = m_options->customAmplitudes;
    // Slots past the computed amplitudes keep their earlier custom values, although their bars
    // drop to 0.
    custom.resize(kValueSlots, 0.0);
    std::copy_n(amplitudes.begin(), std::min(amplitudes.size(), size_t(kValueSlots)), custom.begin());
    m_options->setCustomAmplitudes(custom);
    for (size_t i = 0; i < std::min(amplitudes.size(), size_t(kValueSlots)); ++i) {
        const double a = amplitudes[i];
        // An amplitude of 0.01 is -40 dB and gives 0.5. Zero is handled apart because its
        // logarithm is not finite.
        m_barValues[i] = a > 0.0 ? float(std::clamp(dbToValue(20.0 * std::log10(a)), 0.0, 1.0)) : 0.0f;
    }
    update();
}
