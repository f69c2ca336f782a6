/*
 * Lets one press, drag and release on the arrow button work a slider that pops up beneath it. The
 * press shows the slider with its handle under the pointer and sends it a press of its own; later
 * moves and the release are forwarded, and the release hides it. Slider changes are turned into
 * values counted in spin box steps and emitted. Changes made while the slider is being set up are
 * held back by signal blockers and the armed flag.
 */
#include "Widgets/Editors/NumericEditButton.h"

#include "Widgets/Editors/NumericEditSlider.h"

#include <QApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <cmath>

NumericEditButton::NumericEditButton(QWidget* parent) : QToolButton(parent)
{
    m_converter.setScaleMode(LinLogConverter::kLogarithmic, false);
    m_slider = new NumericEditSlider(this);
    setFixedWidth(12);
    setArrowType(Qt::DownArrow);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
    connect(m_slider, &QSlider::valueChanged, this, &NumericEditButton::onSliderValueChanged);
}

NumericEditButton::~NumericEditButton() = default;

// A logarithmic slider has 100 positions spread over the range by the converter. A linear one has
// a position per step, with limits cut towards zero: -2.7 to 7.9 becomes -2 to 7.
void NumericEditButton::setSliderRange(double minimumSteps, double maximumSteps)
{
    if (m_scale == NumericScale::Logarithmic) {
        m_converter.setRange(false, minimumSteps, maximumSteps);
        m_converter.setPixelSize(100);
        m_slider->setRange(1, 100);
    } else {
        m_slider->setRange(static_cast<int>(std::trunc(minimumSteps)), static_cast<int>(std::trunc(maximumSteps)));
    }
}

void NumericEditButton::setSliderFromValue(double stepUnits)
{
    double position = stepUnits;
    if (m_scale == NumericScale::Logarithmic) {
        const double r = m_converter.referenceFrequency();
        // Zero and negative values have no logarithm and are treated like the reference frequency.
        const double x = stepUnits > 0.0 ? std::log2(stepUnits / r) : 0.0;
        // The axis centre falls on position 50; onSliderValueChanged applies the inverse.
        position = (x - m_converter.axisCentre()) * m_converter.pixelsPerUnit() + 50.0;
    }
    m_sliderPosition = static_cast<int32_t>(std::lround(position));
    // Without the blocker, the rounded position would come back as an edit and change the value.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(m_sliderPosition);
}

void NumericEditButton::onSliderValueChanged(int position)
{
    if (!m_slider->isVisible() || !m_armed)
        return;
    // Until the pointer has moved sideways from where the slider opened, changes are ignored, so a
    // plain click leaves the value alone.
    if (m_firstMovePending && QCursor::pos().x() == m_openCursorX)
        return;
    m_armed = true;
    m_firstMovePending = false;
    m_sliderPosition = position;
    double value = position;
    if (m_scale == NumericScale::Logarithmic) {
        // With a span of 10 octaves centred on 0, position 60 gives x = 1, twice the reference
        // frequency.
        const double x = (position - 50) * (m_converter.axisSpan() / 100.0) + m_converter.axisCentre();
        value = m_converter.referenceFrequency() * std::exp2(x);
        const double step = m_spinBox ? m_spinBox->singleStep() : 1.0;
        // The end positions take the spin box's exact limits, which the rounding below could miss.
        if (position == m_slider->minimum() && m_spinBox) {
            value = m_spinBox->minimum() / step;
        } else if (position == m_slider->maximum() && m_spinBox) {
            value = m_spinBox->maximum() / step;
        } else if (value > 0.0) {
            // Rounds to two significant digits: for 347 the grid is 10, giving 350; for 0.0347 it
            // is 0.001, giving 0.035.
            const double g = std::pow(10.0, std::floor(std::log10(value))) / 10.0;
            value = g * std::round(value / g);
        }
    }
    // The value is in steps: with a single step of 0.5, 10 stands for 5.0.
    emit valueChanged(value);
}

// Loads the current value into the slider, or the last position when there is no spin box, then
// opens it and starts the drag.
void NumericEditButton::showPopupSlider()
{
    if (m_spinBox) {
        const QSignalBlocker blocker(m_spinBox);
        setSliderFromValue(m_spinBox->value() / m_spinBox->singleStep());
    } else {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(m_sliderPosition);
    }
    const QPoint pointer = QCursor::pos();
    const int bottom = mapToGlobal(QPoint(0, 0)).y() + height();
    // The style decides where the handle lies for the current position, so it is asked for the
    // handle's rectangle.
    QStyleOptionSlider option;
    option.initFrom(m_slider);
    option.orientation = Qt::Horizontal;
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.sliderPosition = m_slider->sliderPosition();
    option.sliderValue = m_slider->value();
    option.rect = QRect(QPoint(0, 0), m_slider->size());
    const QPoint centre = m_slider->style()
                              ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_slider)
                              .center();
    const int cx = centre.x();
    const int cy = centre.y();

    // Asking for the window id creates the native window before it is moved and shown.
    m_slider->winId();
    // Puts the handle's centre under the pointer horizontally and the slider's top at the button's
    // lower edge.
    m_slider->move(pointer.x() - cx, bottom);
    m_slider->show();
    m_slider->raise();
    setDown(true);

    // Disarmed so that a value change caused by the artificial press is not reported. sendEvent
    // delivers before it returns, so arming again right after it is enough.
    m_armed = false;
    m_firstMovePending = false;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(cx, cy), m_slider->mapToGlobal(QPointF(cx, cy)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_slider, &press);
    m_openCursorX = pointer.x();
    m_armed = true;
    m_firstMovePending = true;
}

bool arrowButtonContains(const QToolButton* button, const QPointF& position)
{
    // Rounded to whole pixels: on a button 12 wide, x = 11.4 counts as inside and 11.5 as outside.
    return button->rect().contains(QPoint(static_cast<int>(std::lround(position.x())),
        static_cast<int>(std::lround(position.y()))));
}

void NumericEditButton::updateHover(const QPointF& position)
{
    const bool hovered = arrowButtonContains(this, position);
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

bool NumericEditButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || !isEnabled())
        return QToolButton::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        showPopupSlider();
        return true;
    case QEvent::MouseMove: {
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        const QPointF local = m_slider->mapFromGlobal(global);
        // The button received the press and so keeps getting the moves; each is remapped to the
        // slider's coordinates with the left button held. The event queue takes ownership of the
        // new event.
        QApplication::postEvent(m_slider,
            new QMouseEvent(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        const QPointF local = m_slider->mapFromGlobal(global);
        QApplication::postEvent(m_slider, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                              Qt::NoButton, Qt::NoModifier));
        // The posted release arrives after the slider is hidden, and onSliderValueChanged ignores
        // changes from a hidden slider.
        m_slider->hide();
        setDown(false);
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateHover(static_cast<QHoverEvent*>(event)->position());
        // Returning false lets the button's own hover handling run as well.
        return false;
    default:
        return false;
    }
}

void paintArrowOnly(QToolButton* button)
{
    QStylePainter painter(button);
    QStyleOptionToolButton option;
    option.initFrom(button);
    // Leaves one pixel free on each side, so a button 12 wide gives the arrow 10.
    option.rect = QRect(1, 0, button->width() - 2, button->height());
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, option);
}

void NumericEditButton::paintEvent(QPaintEvent* event)
{
    if (!isDown() && !m_hovered)
        paintArrowOnly(this);
    else
        QToolButton::paintEvent(event);
}
