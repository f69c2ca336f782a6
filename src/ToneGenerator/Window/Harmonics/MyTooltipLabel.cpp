/*
 * Puts a parentless tool-tip label near a screen point: it finds the screen holding the point,
 * offsets the label from the pointer, flips it to the pointer's other side near an edge, then
 * clamps it.
 */
#include "ToneGenerator/Window/Harmonics/MyTooltipLabel.h"

#include <QGuiApplication>
#include <QScreen>

MyTooltipLabel::MyTooltipLabel()
    : QLabel(nullptr, Qt::ToolTip)
{
    setContentsMargins(3, 0, 3, 0);
}

void MyTooltipLabel::placeTip(QPoint globalPos, QWidget* widget)
{
    QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        for (QScreen* sibling : screen->virtualSiblings()) {
            if (sibling->geometry().contains(globalPos)) {
                screen = sibling;
                break;
            }
        }
    }
    if (!screen)
        return;
    // X11 gives no cursor size through public interfaces; the standard 16 x 16
    // pointer stands in.
    const QSize cursor(16, 16);
    QPoint offset(2, cursor.height());
    if (cursor.height() > 2 * height())
        offset = QPoint(cursor.width() / 2, 0);
    QPoint p = globalPos + offset;
    const QRect area = screen->geometry();
    if (p.x() + width() > area.x() + area.width())
        p.rx() -= 4 + width();
    // On a 1080-pixel screen starting at 0, a 20-pixel-high label for y 1070 goes to 1086, then
    // 1042. For a label larger than the screen, the later left and bottom checks win.
    if (p.y() + height() > area.y() + area.height())
        p.ry() -= 24 + height();
    if (p.y() < area.y())
        p.setY(area.y());
    if (p.x() + width() > area.x() + area.width())
        p.setX(area.x() + area.width() - width());
    if (p.x() < area.x())
        p.setX(area.x());
    if (p.y() + height() > area.y() + area.height())
        p.setY(area.y() + area.height() - height());
    move(p);
}
