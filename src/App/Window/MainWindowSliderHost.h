#pragma once

#include "Widgets/Sliders/EngineVolumeSliderHost.h"

#include <QPointer>

class MainWindow;

// The toolbar's level and volume sliders over the engine, their context menus titled as the main
// window titles its own.
// Threads: main thread only. Neither the engine nor the window is owned; without the window the
// menus get no title.
class MainWindowSliderHost final : public EngineVolumeSliderHost {
public:
    MainWindowSliderHost(AppEngine& engine, MainWindow& window);

    QLabel* addContextMenuTitle(QMenu& menu) override;

private:
    QPointer<MainWindow> m_window;
};
