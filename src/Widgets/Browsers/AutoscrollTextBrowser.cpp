/*
 * Animates the vertical scroll bar's value after a delay, and stops the animation on user input
 * before passing the event on.
 */
#include "Widgets/Browsers/AutoscrollTextBrowser.h"

#include <QScrollBar>
#include <QTimer>

AutoscrollTextBrowser::AutoscrollTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    m_animation.setTargetObject(verticalScrollBar());
    m_animation.setPropertyName("value");
    m_animation.setStartValue(0);
    // QScrollBar limits the value to its maximum: with a maximum of 200 the linear run reaches the
    // end after 6 s.
    m_animation.setEndValue(1000);
    m_animation.setDuration(30000);
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &AutoscrollTextBrowser::scrollbarPressed);
    // KeepWhenStopped matters because the animation is a member and must not be deleted by Qt.
    QTimer::singleShot(12000, Qt::CoarseTimer, &m_animation,
        [this] { m_animation.start(QAbstractAnimation::KeepWhenStopped); });
}

void AutoscrollTextBrowser::scrollbarPressed()
{
    m_animation.stop();
}

void AutoscrollTextBrowser::mousePressEvent(QMouseEvent* event)
{
    m_animation.stop();
    QTextBrowser::mousePressEvent(event);
}

void AutoscrollTextBrowser::wheelEvent(QWheelEvent* event)
{
    m_animation.stop();
    QTextBrowser::wheelEvent(event);
}
