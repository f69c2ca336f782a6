#pragma once

// The QML items of the overlay scene's video control bar and staff toolbar (VideoControlBar,
// StaffToolbar and their parts) live beside "qrc:/qml/main.qml", so the scene uses them by name.
// Call once before the scene loads; the static library's resource needs an explicit start.
// Threads: main thread.

void registerOverlayToolbars();
