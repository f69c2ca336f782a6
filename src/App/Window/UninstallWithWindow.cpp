/*
 * Ties an uninstall callback to a window's destruction.
 */
#include "App/Window/UninstallWithWindow.h"

#include <QObject>

#include <utility>

void uninstallWithWindow(QObject& window, int& generation, std::function<void()> uninstall)
{
    // The first window captures 1; after a second installation generation is 2, so the first
    // window's end does nothing. The counter is held by reference and must outlive the window.
    QObject::connect(&window, &QObject::destroyed,
        [installed = ++generation, &generation, uninstall = std::move(uninstall)] {
            if (installed == generation)
                uninstall();
        });
}
