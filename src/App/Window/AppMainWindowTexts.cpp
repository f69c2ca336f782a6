/*
 * Forwards text lookups from one static object to the main window registered last; once that
 * window is destroyed the QPointer is null and both lookups give an empty string.
 */
#include "App/Window/AppMainWindowTexts.h"

#include "App/Window/UninstallWithWindow.h"
#include "MainWindow/Window/MainWindow.h"

void AppMainWindowTexts::registerFor(MainWindow& window)
{
    static AppMainWindowTexts texts;
    static int generation = 0;
    texts.m_window = &window;
    MainWindowTexts::setRegistered(&texts);
    uninstallWithWindow(window, generation, [] { MainWindowTexts::setRegistered(nullptr); });
}

QString AppMainWindowTexts::actionText(int command) const
{
    return m_window ? m_window->actionText(command) : QString();
}

QString AppMainWindowTexts::menuTitle(int menu) const
{
    return m_window ? m_window->menuTitle(menu) : QString();
}
