/*
 * Extends the engine's slider host with context menu titles supplied by the main window.
 */
#include "App/Window/MainWindowSliderHost.h"

#include "MainWindow/Window/MainWindow.h"

#include <QLabel>

MainWindowSliderHost::MainWindowSliderHost(AppEngine& engine, MainWindow& window)
    : EngineVolumeSliderHost(engine)
    , m_window(&window)
{
}

QLabel* MainWindowSliderHost::addContextMenuTitle(QMenu& menu)
{
    // Filled in by the window; stays null without one.
    QPointer<QLabel> title;
    if (m_window)
        m_window->addContextMenuTitle(&menu, title);
    return title.data();
}
