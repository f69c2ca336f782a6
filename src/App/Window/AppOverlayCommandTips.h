#pragma once

#include "Rhi/Overlay/OverlayCommandTips.h"

#include <QPointer>

class MainWindow;

// The main window's command tooltips for the overlay's video control bar: the text of the
// command's action with its shortcut.
//
// Threads: main thread only. One object for the run; installed with each main window and
// uninstalled when that window goes, so that no tooltip outlives its window.
class AppOverlayCommandTips : public OverlayCommandTips {
public:
    static void installFor(MainWindow& window);

    QString commandToolTip(const QString& commandId) override;

private:
    QPointer<MainWindow> m_window;
};
