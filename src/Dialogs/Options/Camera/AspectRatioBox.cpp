/*
 * Recomputes the child's geometry whenever the box is resized, the ratio changes or a child is
 * set.
 */
#include "Dialogs/Options/Camera/AspectRatioBox.h"

#include <cmath>

AspectRatioBox::AspectRatioBox(QWidget* parent)
    : QWidget(parent)
{
}

void AspectRatioBox::setChild(QWidget* child)
{
    m_child = child;
    if (child) {
        child->setParent(this);
        layoutChild();
    }
}

void AspectRatioBox::setRatio(double ratio)
{
    // Written as a negation so that NaN is refused too.
    if (!(ratio > 0))
        return;
    m_ratio = ratio;
    layoutChild();
}

void AspectRatioBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChild();
}

void AspectRatioBox::layoutChild()
{
    if (!m_child)
        return;
    const int W = width();
    const int H = height();
    int w = static_cast<int>(std::floor(H * m_ratio + 0.5));
    int h = H;
    // Full height comes first: at 16:9, a 160 by 100 box would need width 178, so the child
    // becomes 160 by 90, 5 down.
    if (W < w) {
        w = W;
        h = static_cast<int>(std::floor(W / m_ratio + 0.5));
    }
    m_child->setGeometry((W - w) / 2, (H - h) / 2, w, h);
}
