/*
 * Keeps a cached picture of a hidden QSlider in step with its state and hands that picture to the
 * scene graph. Value, range, press, size, scene and style changes end in render(), which redraws
 * the image and schedules a repaint; paint() only copies the image. Mouse events pass through
 * forwardMouseEvent into the slider's own handlers, whose signals come back through the lambdas
 * connected in the constructor and leave as the item's signals. setValue and the valueChanged
 * lambda share m_settingValue, which tells a value set by the program from one set by the user.
 */
#include "Rhi/Slider/StyledSliderItem.h"

#include "Rhi/Slider/StyledSliderTemplate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Relative tolerance, or absolute when one side is zero.
bool nearlyEqual(double a, double b)
{
    constexpr double tolerance = 1e-12;
    // Against zero a relative test would compare |a| with |a| × 1e-12 and reject even the tiniest
    // difference.
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= tolerance;
    // Example: 200 and 200.0000000001 differ by 1e-10, within 200 × 1e-12 = 2e-10, so they count
    // as equal.
    return std::abs(a - b) <= tolerance * std::max(std::abs(a), std::abs(b));
}

} // namespace

StyledSliderItem::StyledSliderItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_slider(std::make_unique<StyledSliderTemplate>())
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Style and palette changes are delivered to the hidden slider, so the item learns of them
    // only through this filter.
    m_slider->installEventFilter(this);
    const QSize hint = m_slider->sizeHint();
    setImplicitSize(hint.width(), hint.height());

    // The signal arrives synchronously inside the slider's setValue, while m_settingValue is still
    // set. Rendering comes first, so handlers of valueChanged and moved already see the new image
    // and knob position.
    connect(m_slider.get(), &QSlider::valueChanged, this, [this](int newValue) {
        render();
        emit valueChanged();
        if (!m_settingValue)
            emit moved(newValue);
    });
    connect(m_slider.get(), &QSlider::sliderPressed, this, [this] {
        render();
        emit downChanged();
    });
    connect(m_slider.get(), &QSlider::sliderReleased, this, [this] {
        render();
        emit downChanged();
    });
    connect(m_slider.get(), &QSlider::rangeChanged, this, [this] {
        render();
        emit rangeChanged();
    });
}

StyledSliderItem::~StyledSliderItem()
{
    // The slider is destroyed after this body; without the filter, its last events cannot reach an
    // item that is being torn down.
    m_slider->removeEventFilter(this);
}

int StyledSliderItem::from() const
{
    return m_slider->minimum();
}

void StyledSliderItem::setFrom(int minimum)
{
    m_slider->setMinimum(minimum);
}

int StyledSliderItem::to() const
{
    return m_slider->maximum();
}

void StyledSliderItem::setTo(int maximum)
{
    m_slider->setMaximum(maximum);
}

int StyledSliderItem::value() const
{
    return m_slider->value();
}

void StyledSliderItem::setValue(int newValue)
{
    // QML may assign the value before the range, which would clamp it.
    if (!isComponentComplete())
        m_valueBeforeComplete = newValue;
    // Restoring the old flag instead of false keeps an outer setValue marked when a valueChanged
    // handler calls setValue again.
    const bool wasSetting = m_settingValue;
    m_settingValue = true;
    m_slider->setValue(newValue);
    m_settingValue = wasSetting;
}

void StyledSliderItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The base call has marked the item complete, so this setValue does not store the value again.
    // Example: with the default maximum of 99, an early value of 500 is clamped to 99; once the
    // maximum is 1000, 500 is applied here.
    if (const std::optional<int> requested = std::exchange(m_valueBeforeComplete, std::nullopt))
        setValue(*requested);
}

bool StyledSliderItem::down() const
{
    return m_slider->isSliderDown();
}

void StyledSliderItem::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    // The source rectangle is in image pixels, so the whole image fills the item at any device
    // pixel ratio.
    painter->drawImage(QRectF(0, 0, width(), height()), m_image, QRectF(m_image.rect()));
}

void StyledSliderItem::render()
{
    // Widgets have whole-number sizes, so a width of 120.4 is rendered as 120 and stretched
    // slightly in paint().
    const int w = static_cast<int>(std::lround(width()));
    const int h = static_cast<int>(std::lround(height()));
    if (w < 1 || h < 1) {
        m_image = QImage();
        update();
        return;
    }
    // The style and the mouse handlers both work from the slider's own size, so it must match the
    // item before either is used.
    if (m_slider->size() != QSize(w, h))
        m_slider->resize(w, h);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    // The image is allocated in device pixels while the style paints in logical ones: 120 x 24 at
    // ratio 1.5 gives 180 x 36 pixels.
    QImage image(static_cast<int>(std::lround(w * ratio)), static_cast<int>(std::lround(h * ratio)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, and the style does not have to cover all of them.
    image.fill(Qt::transparent);

    QStyleOptionSlider option;
    m_slider->initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    QStyle* style = m_slider->style();
    {
        // The inner scope ends the painter before the image is moved away.
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_Slider, &option, &painter, m_slider.get());
    }
    m_image = std::move(image);

    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_slider.get());
    // Dividing by 2.0 keeps half pixels: left 10 and width 15 give 17.5.
    const double centerX = handle.left() + handle.width() / 2.0;
    if (centerX != m_knobCenterX) {
        m_knobCenterX = centerX;
        emit knobCenterXChanged();
    }
    update();
}

void StyledSliderItem::forwardMouseEvent(QMouseEvent* event)
{
    m_lastPosition = event->position();
    // Item and slider coordinates agree: the slider has the item's size.
    QMouseEvent copy(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
        event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_slider->mousePressEvent(&copy);
        break;
    case QEvent::MouseMove:
        m_slider->mouseMoveEvent(&copy);
        break;
    case QEvent::MouseButtonRelease:
        m_slider->mouseReleaseEvent(&copy);
        break;
    default:
        copy.setAccepted(false);
        break;
    }
    // Passing the slider's verdict on lets a press it ignores, as with an empty range, go to the
    // items below.
    event->setAccepted(copy.isAccepted());
    render();
}

void StyledSliderItem::mousePressEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
    // Keeps an enclosing flickable from taking the drag away.
    if (event->isAccepted())
        setKeepMouseGrab(true);
}

void StyledSliderItem::mouseMoveEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
}

void StyledSliderItem::mouseReleaseEvent(QMouseEvent* event)
{
    forwardMouseEvent(event);
    setKeepMouseGrab(false);
}

void StyledSliderItem::mouseUngrabEvent()
{
    // An ungrab also follows an ordinary release. The slider is then no longer down, so no second
    // release is sent.
    setKeepMouseGrab(false);
    if (!m_slider->isSliderDown())
        return;
    // Ends the drag cleanly when the grab was taken away in the middle of it.
    const QPointF scenePosition = mapToScene(m_lastPosition);
    const QPointF globalPosition = window() ? QPointF(window()->mapToGlobal(scenePosition)) : scenePosition;
    // Releasing at the last known position avoids a jump in value. No button may be reported as
    // still held, or QSlider ignores the release and stays pressed.
    QMouseEvent release(QEvent::MouseButtonRelease, m_lastPosition, scenePosition, globalPosition, Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    m_slider->mouseReleaseEvent(&release);
}

void StyledSliderItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size leaves the image valid.
    if (!nearlyEqual(newGeometry.width(), oldGeometry.width())
        || !nearlyEqual(newGeometry.height(), oldGeometry.height()))
        render();
}

void StyledSliderItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickPaintedItem::itemChange(change, data);
    // Either change can alter the device pixel ratio that render() takes from the window.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        render();
}

bool StyledSliderItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider.get()
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        render();
    return QQuickPaintedItem::eventFilter(watched, event);
}
