#pragma once

// The base of every view that shows a stretch of a document along a time axis: the frequency
// views, the wave views and the time ruler. It places frames on pixels, keeps the pixel of the
// playback cursor and offers the hover, analysis-cursor and selection-edge operations through
// which the input states and the time scales work with any ranged view alike.
//
// Threads: main thread only; whatever a view hands to its drawables is copied in the render
// thread's synchronisation step under the render lock.
// Ownership: the session is not owned and outlives the view; the pane owns the view.

#include "Rhi/Panes/RhiChildWindow.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <QPoint>

class MultiRhiWindow;
class RangedViewSession;

class RangedViewBase : public RhiChildWindow {
    Q_OBJECT

public:
    RangedViewBase(RangedViewSession* session, MultiRhiWindow* pane, int id);
    ~RangedViewBase() override;

    // The ranged views draw with drawables of their own, not through the pane's picture atlas.
    bool drawsWithRhi() override { return true; }

    // Whether p lies within edgeGrabDistance of an edge of the selection along the time axis.
    virtual bool isNearSelectionEdge(QPoint p);
    // Hands a press that began elsewhere to this view's input controller.
    virtual void beginDragSelect(QPoint p, int mode) = 0;
    virtual bool isTimeAxisHorizontal() { return true; }
    // Places frames on this view's time axis: by default the frequency views' request record.
    virtual AxisMapping frameMapping();
    virtual void clearAnalysisCursor() { }
    virtual void clearHover();
    virtual int setHoverPixel(int x, bool moveAnalysisCursor, int y);
    virtual void hoverChanged() { }
    virtual void broadcastHover() { }
    virtual void setAnalysisCursorPixel(int x);
    // Called by the input states before a hover update; may move the position.
    virtual QPoint hoverMoving(QPoint p, bool alt)
    {
        (void)alt;
        return p;
    }
    virtual void setHoverPosition(QPoint p, bool moveAnalysisCursor, bool withY, bool notify);
    virtual void resetHoverReadout(bool notify) { (void)notify; }
    // The 25 ms timer of the input object.
    virtual void startInputTimer();
    virtual void stopInputTimer();
    virtual RangedViewBase* auxiliaryView() { return nullptr; }

    // The cursor pixel from the lane view models' playback cursor, through mapping (or the wave view
    // output's mapping when none is given); -1 when hidden (unless forced) or negative.
    void updateCursorPixel(bool force, const AxisMapping* mapping = nullptr);
    double cursorPixel() const { return m_cursorPixel; }
    RangedViewSession* session() const { return m_session; }

    // Process-wide grab distances, from the user-interface scale factor s.
    static int edgeGrabDistance() { return s_edgeGrabDistance; }
    static int rulerMarkerGrabDistance() { return s_rulerMarkerGrabDistance; }
    static int rulerHandleGrabDistance() { return s_rulerHandleGrabDistance; }
    static void updateScreenMetrics(double scale);

protected:
    void setCursorPixel(double pixel) { m_cursorPixel = pixel; }
    // beginDragSelect's first step: the pane's parent view hands this view the rest of the press
    // (its moves and its release), which began in another child.
    void takeOverPress();

private:
    RangedViewSession* m_session;
    double m_cursorPixel = -1.0;

    static inline int s_edgeGrabDistance = 4;
    static inline int s_rulerMarkerGrabDistance = 12;
    static inline int s_rulerHandleGrabDistance = 6;
};
