/*
 * Ties a value tip to the life of a drag: pressing shows it, moving places it again, releasing or
 * hiding the slider closes it. The text is not made here; updateLabel asks the owner for it on a
 * press and on each valueChanged, also outside a drag.
 */
#include "Widgets/Sliders/TSYSlider.h"

#include <QContextMenuEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <cmath>

TSYSlider::TSYSlider(QWidget* parent)
    : QSlider(parent)
    , m_tip(this)
{
    m_tip.hide();
    connect(this, &QSlider::sliderPressed, this, [this] {
        // The text is asked for before the tip shows. Placing it waits for the event loop because
        // placeTip centres by the tip's width.
        emit updateLabel();
        m_tip.show();
        QTimer::singleShot(0, this, [this] { placeTip(); });
    });
    connect(this, &QSlider::sliderMoved, this, [this] { placeTip(); });
    connect(this, &QSlider::sliderReleased, &m_tip, &QWidget::close);
    connect(this, &QSlider::valueChanged, this, [this] { emit updateLabel(); });
}

TSYSlider::~TSYSlider() = default;

void TSYSlider::updateValueTip(const QString& text)
{
    m_tip.setTipText(text, 0);
}

QRect TSYSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TSYSlider::placeTip()
{
    const QRect handle = handleRect();
    // A handle at 40 with width 10 and a tip 30 wide give 45 - 15 = 30.
    const int x = (handle.x() + handle.width() / 2) - m_tip.width() / 2;
    m_tip.placeTip(mapToGlobal(QPoint(x, -height())));
}

bool TSYSlider::event(QEvent* event)
{
    // Calls the handler directly, so the widget's context menu policy is not consulted.
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QSlider::event(event);
}

void TSYSlider::hideEvent(QHideEvent* event)
{
    // A slider hidden in the middle of a drag may get no release to close the tip.
    m_tip.close();
    QSlider::hideEvent(event);
}

// A plain slider has no context menu, and the request stops here rather than at its parent.
void TSYSlider::contextMenuEvent(QContextMenuEvent*) { }

float sliderFraction(const QSlider& slider)
{
    const int span = slider.maximum() - slider.minimum();
    if (span == 0)
        return 0.0f;
    return static_cast<float>(slider.value() - slider.minimum()) / static_cast<float>(span);
}

void setSliderFraction(QSlider& slider, float fraction)
{
    // In a range from 20 to 120, 0.25 gives 45, and sliderFraction turns 45 back into 0.25.
    const float value = static_cast<float>(slider.minimum())
        + fraction * static_cast<float>(slider.maximum() - slider.minimum());
    slider.setValue(static_cast<int>(std::lround(value)));
}
