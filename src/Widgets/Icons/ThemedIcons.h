#pragma once

#include <QIcon>
#include <QString>

struct IconTile;

// Themed icons: icons that take the light or dark variant of their image at
// each paint, so that a change of appearance re-skins every icon on screen.
// The appearance is the "iconTheme" option (1 light, 2 dark, else the
// system's colour scheme).
//
// Threads: main thread only.

// The themed icon of one cell of a strip; null for a bad strip or cell.
// Repeated calls for one cell share one engine.
QIcon getThemedIcon(IconTile* tile, int cell);
// A themed icon of one image under ":/res/light/" and ":/res/dark/"; each call
// makes a new engine.
QIcon createStandaloneThemedIcon(const QString& fileName);

bool isDarkAppearance();
// Hands the "iconTheme" option to the application's colour scheme (forced
// light, forced dark, or following the system).
void applyColorSchemeSetting();
// Re-skins the running user interface: tells the current custom-UI listener
// list, clears the pixmap cache and repaints every widget. The palette of the
// appearance is on by then (applyColorSchemeSetting, or the system's change).
void applyAppearanceChange();

// Once per process while an application object exists: a change of the
// system colour scheme runs applyAppearanceChange on the next event-loop turn.
void connectColorSchemeWatcher();
// Registers the compiled-in icon images.
void ensureIconResources();
