#pragma once

#include "Profiles/MainWindowTexts.h"

#include <QPointer>

class MainWindow;

// The main window's action texts and menu titles as the hotkey table names its entries, in the
// language the window shows.
//
// Threads: main thread only. One object for the run; registered with each main window and
// unregistered when that window goes.
class AppMainWindowTexts : public MainWindowTexts {
public:
    static void registerFor(MainWindow& window);

    QString actionText(int command) const override;
    QString menuTitle(int menu) const override;

private:
    QPointer<MainWindow> m_window;
};
