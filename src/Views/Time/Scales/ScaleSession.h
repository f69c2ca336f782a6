#pragma once

// What a scale window needs of the document window it belongs to: hover
// mirroring among the window's views, the lane count, the amplitude rulers,
// the context menu and the status bar's readout. The document layer
// implements it; tests use doubles.
//
// Threads: main thread only. Not owned by the scales; it outlives them.

#include "Settings/Guides/RulerData.h"

#include <QPoint>

class QObject;
struct HoverCursorInfo;
class UICursorListener;

class ScaleSession {
public:
    virtual ~ScaleSession() = default;

    virtual void addUICursorListener(UICursorListener* listener) = 0;
    virtual void removeUICursorListener(UICursorListener* listener) = 0;
    // False while the window has no view container: nothing is broadcast then.
    virtual bool hasViewListener() const = 0;
    // Tells every other listener of the window (flags as the views use them).
    virtual void broadcastUICursor(UICursorListener* sender, int flags, int row, double value, double level)
        = 0;
    virtual int laneCount() const = 0;
    // The document's amplitude rulers; null when it has none.
    virtual RulerData* amplitudeRulers() = 0;
    // A ruler drag begins: the rulers as they stand now are what undoing the drag restores
    // (amplitude: the amplitude rulers, else the frequency rulers).
    virtual void rulerDragStarted(bool amplitude) = 0;
    // An amplitude ruler drag ended (the ruler may have moved or gone).
    virtual void amplitudeRulerDragEnded() = 0;
    // The ruler the ruler actions of the context menu act on (null for none).
    virtual void setContextRuler(RulerData::Ruler* ruler) = 0;
    // The main window's context menu by id; false without an application object.
    virtual bool popupContextMenu(int menuId, QPoint position, QObject* source, bool onRuler) = 0;
    // The window's current readout record, or null.
    virtual HoverCursorInfo* hoverReadout() = 0;
    // The status bar refreshes its readout from source (null: no scale reads out).
    virtual void statusbarChanged(QObject* source) = 0;
    // Rulers changed: the document's windows redraw them.
    virtual void refreshWindows() = 0;
    // The pointer's shape by cursor id (0 the normal cursor), shared with the window's views; a
    // shape holds until a view or scale asks for another. The base session shows none.
    virtual void setPointerShape(int shape) { (void)shape; }
};
