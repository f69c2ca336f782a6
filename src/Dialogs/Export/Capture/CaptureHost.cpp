/*
 * Works out where a window's frame lies on its screen and, when asked, how the strip above the
 * available area joins it. The window's own screen is preferred, then the primary one; without
 * either the plain frame is returned.
 */
#include "Dialogs/Export/Capture/CaptureHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect CaptureHost::windowFrameGeometry(QWidget* window, bool includeMenu, QRect* frame, QRect* menuStrip) const
{
    const QRect plain = window ? window->frameGeometry() : QRect();
    if (frame)
        *frame = plain;
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        if (menuStrip)
            *menuStrip = QRect();
        return plain;
    }
    return frameWithMenu(plain, screen->geometry(), screen->availableGeometry(), includeMenu, menuStrip);
}

QRect CaptureHost::frameWithMenu(
    const QRect& frame, const QRect& screen, const QRect& available, bool includeMenu, QRect* menuStrip)
{
    const int stripHeight = available.top() - screen.top();
    QRect strip;
    QRect result = frame;
    if (includeMenu && stripHeight >= 1) {
        // setTop keeps the bottom edge, so the height is set afterwards. With the screen top at 0,
        // the available top at 25 and a frame 600 high, the result starts at 0 and is 625 high.
        result.setTop(screen.top());
        result.setHeight(frame.height() + stripHeight);
        if (frame.top() > available.top())
            strip = QRect(screen.left(), screen.top(), frame.width(), stripHeight);
    }
    if (menuStrip)
        *menuStrip = strip;
    return result;
}
