#pragma once

class QWidget;

// Stacking of a window and the windows it owns (the shown top-level windows whose parent widget
// lies in it: its dialogs, message boxes, progress windows and tips). Without a window manager
// nothing keeps such a window above its owner, so raising the owner alone would hide them
// beneath it, where they can be neither seen nor clicked.
//
// Threads: main thread only.

// Raises the window, then each window it owns above it, and theirs above them: modeless dialogs
// in the order they were last activated, then tips and popups, and modal windows last.
void raiseWithOwnedWindows(QWidget* window);
