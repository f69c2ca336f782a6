/*
 * Paints a plain white backdrop window and raises the flag shown at its show event, which the
 * screen capture polls before it reads the screen.
 */
#include "Dialogs/Export/Capture/BackgroundWidget.h"

#include <QPalette>

BackgroundWidget::BackgroundWidget()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void BackgroundWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shown = true;
}
