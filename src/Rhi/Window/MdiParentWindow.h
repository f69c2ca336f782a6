#pragma once

#include <QRect>

// The pane container of the main window, as the main window sees it.
//
// Threads: main thread.
class MdiParentWindow {
public:
    virtual ~MdiParentWindow() = default;
    virtual void requestUpdate() = 0;
    virtual void setGeometry(const QRect& rect) = 0;
    virtual void setRenderingEnabled(bool on) = 0;
};
