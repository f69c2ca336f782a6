#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QWidget>

class MdiParentWindow;

// The empty placeholder over which the graph window is placed: once active, every resize moves
// and sizes the graph window over it, 100 ms after the last one; until the main window has first
// been on screen, at once.
// Threads: GUI thread only. The listener (the graph window) is not owned.
class MdiChildWidget : public QWidget {
public:
    // reference: the widget in whose coordinates the rectangle is reported (the main window).
    MdiChildWidget(QWidget* reference, QWidget* parent = nullptr);
    ~MdiChildWidget() override;

    // Makes the widget inactive.
    void setListener(MdiParentWindow* listener);
    // Turning on from off enables rendering and reports the geometry at once.
    void setActive(bool on);
    bool isActive() const { return m_active; }
    // Asks the listener for a frame and repaints.
    void refresh();
    // The rectangle reported to the listener.
    QRect reportedGeometry() const;

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reportGeometry();
    // Whether the main window has been exposed; once it has, it stays so.
    bool referenceExposed();

    MdiParentWindow* m_listener = nullptr;
    QPointer<QWidget> m_reference;
    bool m_active = false;
    bool m_exposed = false;
    QBasicTimer m_timer;
};
