/*
 * Turns frames into pixels for a view with a time axis, and passes on hover moves, with mappings,
 * selection and cursor frame read from the session at the moment of use. A hover goes through
 * setHoverPosition, which calls setHoverPixel and may call setAnalysisCursorPixel; both are empty
 * here, so a subclass gives them their effect. The cursor pixel is a stored result: it stays as it
 * was until updateCursorPixel runs again.
 */
#include "Views/Frequency/Ranged/RangedViewBase.h"

#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Ranged/RangedViewSession.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <cmath>
#include <cstdlib>

RangedViewBase::RangedViewBase(RangedViewSession* session, MultiRhiWindow* pane, int id)
    : RhiChildWindow(pane, id)
    , m_session(session)
{
}

RangedViewBase::~RangedViewBase() = default;

void RangedViewBase::updateScreenMetrics(double scale)
{
    // Rounded to whole pixels: at a scale of 1.5 the three distances become 6, 18 and 9.
    s_edgeGrabDistance = static_cast<int>(std::round(4.0 * scale));
    s_rulerMarkerGrabDistance = static_cast<int>(std::round(12.0 * scale));
    s_rulerHandleGrabDistance = static_cast<int>(std::round(6.0 * scale));
}

bool RangedViewBase::isNearSelectionEdge(QPoint p)
{
    const FrameRange selection = m_session->selection();
    if (selection.start >= selection.end)
        return false;
    const AxisMapping mapping = frameMapping();
    const int coordinate = isTimeAxisHorizontal() ? p.x() : p.y();
    for (int32_t edge : { selection.start, selection.end }) {
        // The edge is cut to a whole pixel and the comparison below is strict: an edge at 100.7
        // with a distance of 4 is near for pixels 97 to 103.
        const double pixel = std::trunc(mapping.valueToPixel(edge));
        if (std::abs(coordinate - pixel) < s_edgeGrabDistance)
            return true;
    }
    return false;
}

AxisMapping RangedViewBase::frameMapping()
{
    return m_session->freqViewModelInput().frameToPixel;
}

void RangedViewBase::clearHover()
{
    // Takes the same path as a real hover, so the analysis cursor and the mirrored hover are told
    // about position -1 too.
    setHoverPosition(QPoint(-1, -1), true, true, true);
}

int RangedViewBase::setHoverPixel(int x, bool moveAnalysisCursor, int y)
{
    (void)x;
    (void)moveAnalysisCursor;
    (void)y;
    return 0;
}

void RangedViewBase::setAnalysisCursorPixel(int x)
{
    (void)x;
}

void RangedViewBase::setHoverPosition(QPoint p, bool moveAnalysisCursor, bool withY, bool notify)
{
    (void)notify;
    FreqViewRequestRecord& record = m_session->freqViewModelInput();
    if (withY) {
        setHoverPixel(p.x(), moveAnalysisCursor, p.y());
        record.requestUpdate(FreqViewRequestRecord::kCursorMoved);
        broadcastHover();
    } else {
        // A y of -1 stands for no row, and this branch does not broadcast the hover.
        setHoverPixel(p.x(), moveAnalysisCursor, -1);
        record.requestUpdate(FreqViewRequestRecord::kCursorMoved);
    }
    if (moveAnalysisCursor)
        setAnalysisCursorPixel(p.x());
}

void RangedViewBase::takeOverPress()
{
    if (MultiRhiWindow* owner = pane())
        owner->childTakesPress(this);
}

void RangedViewBase::startInputTimer()
{
    if (RhiChildWindowInput* in = input())
        in->startTimer();
}

void RangedViewBase::stopInputTimer()
{
    if (RhiChildWindowInput* in = input())
        in->stopTimer();
}

void RangedViewBase::updateCursorPixel(bool force, const AxisMapping* mapping)
{
    // Forcing skips just the hidden test; a negative frame below still gives -1.
    if (!force && m_session->playbackCursorHidden()) {
        m_cursorPixel = -1.0;
        return;
    }
    const int32_t frame = m_session->laneCursorFrame();
    if (frame < 0) {
        m_cursorPixel = -1.0;
        return;
    }
    const AxisMapping used = mapping ? *mapping : m_session->waveFrameMapping();
    m_cursorPixel = std::floor(used.valueToPixel(frame));
}
