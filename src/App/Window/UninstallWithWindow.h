#pragma once

#include <functional>

class QObject;

// Runs uninstall once the window is destroyed, unless the point was installed for a later window
// meanwhile: each installation for a window counts up generation, the point's own counter.
// Threads: main thread only.
void uninstallWithWindow(QObject& window, int& generation, std::function<void()> uninstall);
