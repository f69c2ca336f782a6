/*
 * Makes the slider a top-level tool window despite its parent, shown without activation so that
 * the keyboard stays where it was.
 */
#include "Widgets/Editors/NumericEditSlider.h"

NumericEditSlider::NumericEditSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
        | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(200, sizeHint().height());
}
