#pragma once

// What the staff view and the keyboard need of the document window that shows them: the
// frequency axis they follow, the holder of the tone selection, whether the window shows the
// active document, the current pitch note, the status bar, the context menu,
// the application cursor, the window's staff toolbar and what the toolbar's preset choice tells. The document
// layer implements it; tests use doubles.
//
// Threads: main thread, except currentPitchNote, showsActiveDocument, toneHost and
// requestFrameFromThread, which the render thread calls too (the first three while the main
// thread is blocked in synchronisation).

#include <QPoint>
#include <QPointF>

class LinLogConverter;
class QObject;
class QWidget;
struct HoverCursorInfo;
class StaffToolbarModel;
class ToneSelectionHost;

class GuideViewSession {
public:
    virtual ~GuideViewSession() = default;

    // The window's frequency axis of that index; it outlives the views.
    virtual const LinLogConverter& frequencyAxis(int axisIndex) const = 0;
    // Null when nothing holds tones.
    virtual ToneSelectionHost* toneHost() const = 0;
    // True when the window shows the active document.
    virtual bool showsActiveDocument() const = 0;
    // The note of the current pitch, 0 when none is shown.
    virtual int currentPitchNote() const = 0;
    // The status bar shows source's readout; false without a status bar.
    virtual bool showSourceStatus(QObject* source) = 0;
    // The window's status readout record, which the views fill; null without one.
    virtual HoverCursorInfo* hoverCursorInfo() = 0;
    // The view context menu of a kind at a position in global coordinates, for the view that asks.
    virtual void showContextMenu(int kind, QPoint globalPosition, QObject* view) = 0;
    // 0 restores the normal cursor; the other ids as the widget library numbers them.
    virtual void setUICursor(int id) = 0;
    // The window's staff toolbar model, or null.
    virtual StaffToolbarModel* staffToolbarModel() = 0;
    virtual void hideStaffToolbar() = 0;
    // Asks the window for a frame; callable from any thread.
    virtual void requestFrameFromThread() = 0;

    // For the staff toolbar: every staff view of the graph window repaints; every customisation
    // listener of the program is told; the engine commits an option change at a level.
    virtual void repaintStaffViews() = 0;
    virtual void notifyCustomUIChanged() = 0;
    virtual void requestUpdate(int level) = 0;
    // The active main window (parent of the value tip), or null.
    virtual QWidget* mainWindowWidget() = 0;
    // A point of the graph window in global coordinates.
    virtual QPointF mapToGlobal(QPointF windowPoint) = 0;
};
