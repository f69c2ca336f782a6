#pragma once

#include <QCursor>

class QWindow;

// The application-wide mouse cursor of views and widgets, by cursor id:
// 0 none, 1 size vertical, 2 size horizontal, 3 size all, 4 split vertical,
// 5 split horizontal, 6 and 7 open hand, 8 and 9 closed hand, 10 pointing hand,
// 11 size all, 12 transcription pen, 13 closed hand, 14 forbidden, 15 wait;
// other ids act like 0. The program's own requests keep at most one level on
// Qt's override-cursor stack. While a wait cursor is active, requests are
// ignored.
//
// Threads: main thread only; the wait depth is a plain counter.
void setUICursor(int id);
// The cursor of an id for one window's own pointer (0 and other ids: the arrow).
QCursor uiCursor(int id);
// Shows the cursor of an id over one window whose views share its pointer (the graph window):
// 0 and other ids give the window's normal cursor. An application cursor that another view left
// (setUICursor) would hide the window's own, so it is taken back first, unless a wait cursor
// shows.
void setWindowUICursor(QWindow* window, int id);
// Ends all wait levels at once and removes the override cursor.
void resetUICursor();
// The number of wait-cursor scopes alive.
int waitCursorDepth();

void beginWaitCursor();
void endWaitCursor() noexcept;
