/*
 * Paints a level meter under a slider handle and lets the handle move only while the host says the
 * input volume is settable. Levels come in through inputLevelChanged, which stores them in the
 * slider's thread and limits the repaints; paintEvent then turns the stored values into bar
 * lengths with levelMeterFraction. refreshFromInputVolume decides m_volumeSettable, on which the
 * mouse, wheel and key handlers and the drawing of the handle depend. The context menu works on
 * the device list of the same host.
 */
#include "Widgets/Sliders/LevelMeterSlider.h"

#include "Widgets/Sliders/VolumeSliderHost.h"

#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

double levelMeterFraction(float level)
{
    // Level 1.0 is 0 dB and gives 1; 0.1 is -20 dB and gives 40/60, about 0.67; 0.001 and less
    // give 0. Level 0 yields minus infinity, which max turns into 0; with 0.0 as first argument
    // max also returns 0 for the NaN of a negative level.
    return std::max(0.0, 20.0 * std::log10(static_cast<double>(level)) + 60.0) / 60.0;
}

QString fillInputVolumeTemplate(const QString& pattern, const QString& deviceName, double percent)
{
    // The name goes in last and as a whole, so that its own % signs stay as they are.
    QStringList pieces = pattern.split(QStringLiteral("%1"));
    for (QString& piece : pieces) {
        QString filled;
        // Each piece is scanned once, left to right, so inserted text is not read again. With the
        // name "Mic 50%" and 42, "%1: %.0f%%" becomes "Mic 50%: 42%".
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (piece.mid(i, 4) == QLatin1String("%.0f")) {
                filled += QString::number(percent, 'f', 0);
                // The loop's own ++i skips the fourth character of the placeholder.
                i += 3;
            } else if (piece.mid(i, 2) == QLatin1String("%%")) {
                filled += u'%';
                i += 1;
            } else {
                filled += piece[i];
            }
        }
        piece = filled;
    }
    return pieces.join(deviceName);
}

LevelMeterSlider::LevelMeterSlider(QWidget* parent, VolumeSliderHost* host)
    : TSYSlider(parent)
    , m_host(host ? host : VolumeSliderHost::installed())
{
    setAttribute(Qt::WA_Hover);
    m_clock.start();
    // Runs from the event loop, once the constructors are through. The host, in contrast, is fixed
    // above: one installed later does not reach this slider.
    QTimer::singleShot(0, this, [this] { refreshFromInputVolume(); });
}

LevelMeterSlider::~LevelMeterSlider() = default;

void LevelMeterSlider::refreshFromInputVolume()
{
    m_volumeSettable = m_host && m_host->inputVolumeSettable();
    {
        // Without the blocker valueChanged would report the value just read from the host as if
        // the slider had been moved.
        const QSignalBlocker blocker(this);
        if (m_volumeSettable) {
            setRange(0, 100);
            setValue(m_host->inputVolumePercent());
        } else {
            setValue(0);
        }
    }
    // Needed even when the value stays the same, because the handle may have to appear or vanish.
    update();
}

void LevelMeterSlider::updateToolTip()
{
    QString device;
    if (m_host) {
        const QStringList names = m_host->inputDeviceNames();
        const int selected = m_host->selectedInputIndex();
        if (selected >= 0 && selected < names.size())
            device = names[selected];
    }
    const double percent = maximum() != 0 ? static_cast<double>(value()) / maximum() * 100.0 : 0.0;
    const QString text = fillInputVolumeTemplate(tr("Input Volume for \"%1\": %.0f%%"), device, percent);
    updateValueTip(text);
    setToolTip(text);
}

void LevelMeterSlider::inputLevelChanged(int64_t timeNs, float level, float peak)
{
    // Posting the call to the slider's own thread keeps the level fields and the host in one
    // thread, so they need no lock.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, timeNs, level, peak] { inputLevelChanged(timeNs, level, peak); },
            Qt::QueuedConnection);
        return;
    }
    // A negative time resets the meter and repaints at once, past the rate limit.
    if (timeNs < 0) {
        m_level = 0.0f;
        m_peak = 0.0f;
        m_lastRepaint = 0;
        update();
        return;
    }
    m_level = level;
    m_peak = peak;
    // The lower bound also keeps the division by rate below from dividing by zero.
    const int rate = std::clamp(m_host ? m_host->levelMeterUpdateFrequency() : 10, 1, 10);
    if (timeNs == 0)
        timeNs = m_clock.nsecsElapsed();
    const double dt = static_cast<double>(timeNs - m_lastRepaint) * 1e-9;
    // The time base has started again. With the last repaint at 5 s and a level at 1 s, dt is -4
    // and this call does not repaint; the next one measures from 0 and does.
    if (dt < 0.0)
        m_lastRepaint = 0;
    if (dt >= 1.0 / rate) {
        m_lastRepaint = timeNs;
        update();
    }
}

bool LevelMeterSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        const QPoint at = static_cast<QHoverEvent*>(event)->position().toPoint();
        const bool hovered = event->type() != QEvent::HoverLeave && handleRect().contains(at);
        if (hovered != m_handleHovered) {
            m_handleHovered = hovered;
            update();
        }
        break;
    }
    default:
        break;
    }
    return TSYSlider::event(event);
}

void LevelMeterSlider::mousePressEvent(QMouseEvent* event)
{
    // A left press is swallowed, as the base class would move the value. Wheel and key events are
    // ignored instead, which offers them to the parent.
    if (!m_volumeSettable && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    TSYSlider::mousePressEvent(event);
}

void LevelMeterSlider::wheelEvent(QWheelEvent* event)
{
    if (!m_volumeSettable) {
        event->ignore();
        return;
    }
    TSYSlider::wheelEvent(event);
}

void LevelMeterSlider::keyPressEvent(QKeyEvent* event)
{
    if (!m_volumeSettable) {
        event->ignore();
        return;
    }
    TSYSlider::keyPressEvent(event);
}

void LevelMeterSlider::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    const int p = frameWidth;
    const int h = H - 3;

    const bool light = palette().color(QPalette::Window).lightness() > 127;
    const QColor frame = light ? lightFrame : QColor(110, 110, 110);
    const QColor fill = light ? lightFill : QColor(70, 70, 70);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen(frame, p);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, (H - h + 2) / 2.0 - 1.0, W - 1, h - 2), 4, 4);
    painter.fillPath(outline, palette().color(QPalette::Base));

    // For a height of 22, h is 19, the bar height b is 12 and y is 4.
    const int b = static_cast<int>(std::lround(h * meterFraction));
    const int y = (H - b) / 2 - 1;
    painter.fillRect(QRect(0, y, W, b), fill);
    painter.strokePath(outline, pen);

    const double L = W - 2 * p;
    // The gradient spans the whole meter, not the filled part, so a colour stands for a fixed
    // level: yellow lies at 0.9, which is -6 dB, and the change from green starts at 0.8, -12 dB.
    QLinearGradient gradient(0, 0, L, 0);
    gradient.setColorAt(0.0, gradientStart);
    gradient.setColorAt(0.8, QColor(42, 242, 42));
    gradient.setColorAt(0.9, Qt::yellow);
    gradient.setColorAt(1.0, Qt::red);

    const double f = levelMeterFraction(m_level);
    painter.fillRect(QRectF(p, y, f * L + p, b), gradient);
    if (m_peak > m_level) {
        const double fp = levelMeterFraction(m_peak);
        // The peak mark is 3 pixels wide and ends at the peak's position. With L = 100 and a peak
        // of 0.5, fp is about 0.9, the position 91 and x 88.
        const int x = static_cast<int>(std::lround(fp * L + p)) - 3;
        painter.fillRect(QRect(x, y, 3, b), gradient);
    }

    if (m_volumeSettable) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Only the handle is requested; a groove drawn by the style would cover the meter.
        option.subControls = QStyle::SC_SliderHandle;
        if (isSliderDown()) {
            option.activeSubControls = QStyle::SC_SliderHandle;
            option.state |= QStyle::State_Sunken;
        } else if (m_handleHovered) {
            option.activeSubControls = QStyle::SC_SliderHandle;
        }
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }
}

void LevelMeterSlider::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_deviceMenuEnabled || !m_host) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    if (QLabel* title = m_host->addContextMenuTitle(menu))
        title->setText(tr("Input Device") + QStringLiteral("<hr>"));
    // Has to come before the names and the selected index are read, since menu rows are used as
    // device indices.
    m_host->enumerateDevices();
    const QStringList names = m_host->inputDeviceNames();
    const int selected = m_host->selectedInputIndex();
    QList<QAction*> devices;
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = menu.addAction(names[i]);
        action->setCheckable(true);
        action->setChecked(i == selected);
        devices.append(action);
    }
    menu.addSeparator();
    QAction* restart = menu.addAction(tr("Restart Level Meter"));

    QAction* chosen = menu.exec(event->globalPos());
    if (chosen && chosen == restart) {
        m_host->restartLevelMeter();
    } else if (chosen) {
        const int index = static_cast<int>(devices.indexOf(chosen));
        // Choosing the device already in use does nothing, so it is not opened again.
        if (index >= 0 && index != selected)
            m_host->changeInputDevice(index);
    }
    event->accept();
}
