#pragma once

#include <QObject>

class MainWindow;

// Turns the Zoom In and Zoom Out keys into zooms around the mouse pointer: installed on the two
// actions, it takes their shortcut events and runs the zoom-at-cursor commands, while choosing
// the menu entries or toolbar buttons still runs the ordinary zoom commands.
// Threads: main thread only; the window outlives the proxy.
class ZoomActionProxy : public QObject {
    Q_OBJECT

public:
    explicit ZoomActionProxy(MainWindow& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_window;
};
