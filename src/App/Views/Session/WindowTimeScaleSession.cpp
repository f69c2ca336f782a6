/*
 * Answers the time scales of one document window by forwarding to three places. Cursor listeners,
 * context menus and readouts go through the window's scale session; range, cursor and zoom changes
 * go to the window session itself; columns and the time ruler's range come from the wave session.
 * Nothing is stored here but the reference to the window, so each answer reflects the state at the
 * time of the call. Changes made through the window session may lay out the record and update the
 * views before they return.
 */
#include "App/Views/Session/WindowTimeScaleSession.h"

#include "App/Views/Session/WindowScaleSession.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <cmath>

WindowTimeScaleSession::WindowTimeScaleSession(WindowViewSession& window)
    : m_window(window)
{
}

void WindowTimeScaleSession::addUICursorListener(UICursorListener* listener)
{
    // Reaching the scale session creates it if no scale has asked for it yet.
    m_window.scaleSession().addUICursorListener(listener);
}

void WindowTimeScaleSession::removeUICursorListener(UICursorListener* listener)
{
    m_window.scaleSession().removeUICursorListener(listener);
}

bool WindowTimeScaleSession::hasViewListener() const
{
    return m_window.hasViewListener();
}

void WindowTimeScaleSession::broadcastUICursor(
    UICursorListener* sender, int flags, int row, double value, double level)
{
    // The row still goes before the value here; the scale session swaps the two for the window
    // session.
    m_window.scaleSession().broadcastUICursor(sender, flags, row, value, level);
}

int WindowTimeScaleSession::laneCount() const
{
    return m_window.scaleSession().laneCount();
}

bool WindowTimeScaleSession::popupContextMenu(int menuId, QPoint position, QObject* source, bool onRuler)
{
    return m_window.scaleSession().popupContextMenu(menuId, position, source, onRuler);
}

HoverCursorInfo* WindowTimeScaleSession::hoverReadout()
{
    return m_window.scaleSession().hoverReadout();
}

void WindowTimeScaleSession::statusbarChanged(QObject* source)
{
    m_window.scaleSession().statusbarChanged(source);
}

void WindowTimeScaleSession::refreshWindows()
{
    m_window.updateViews();
}

void WindowTimeScaleSession::setPointerShape(int shape)
{
    m_window.setPointerShape(shape);
}

TimeRulerEventManager* WindowTimeScaleSession::eventManager()
{
    return &m_window.eventManager();
}

const FrameNumberFormatter* WindowTimeScaleSession::frameNumberFormatter()
{
    return &m_window.handle().document().frameNumberFormatter();
}

FrameRange WindowTimeScaleSession::laneSelection()
{
    return m_window.selection();
}

double WindowTimeScaleSession::laneSecondsPerFrame()
{
    return m_window.waveSession().secondsPerFrame();
}

FreqViewRequestRecord& WindowTimeScaleSession::freqViewInput()
{
    return m_window.freqViewModelInput();
}

void WindowTimeScaleSession::fitFreqViewFrameRange(const FrameRange& frames)
{
    // The follow state is reset before the range is set, because setVisibleFrames runs a whole
    // update pass that should already see it.
    m_window.setFollowState(0);
    // The window moves the range into the document, so the range shown afterwards may differ from
    // the one asked for.
    m_window.setVisibleFrames(frames);
}

void WindowTimeScaleSession::freezeFreqViewRange()
{
    // Resets the follow state as well, so that neither following nor synchronising moves the range
    // under the user's drag.
    m_window.setFollowState(0);
    m_window.freezeRange();
}

void WindowTimeScaleSession::endFreqViewRangeDrag()
{
    m_window.endRangeDrag();
}

bool WindowTimeScaleSession::synchronizesReticule()
{
    // The reticule is synchronised exactly as long as the range is not frozen; freezeFreqViewRange
    // switches this off and endFreqViewRangeDrag decides whether it comes back.
    return !m_window.rangeFrozen();
}

FrameRange WindowTimeScaleSession::publishedFreqViewRange()
{
    return m_window.freqViewModelInput().visibleFrames();
}

void WindowTimeScaleSession::setAnalysisCursorFrame(int32_t frame)
{
    m_window.setAnalysisCursorFrame(frame);
}

void WindowTimeScaleSession::clearAnalysisCursor()
{
    m_window.clearAnalysisCursor();
}

void WindowTimeScaleSession::setHoverFrame(int32_t frame)
{
    m_window.setHoverFrame(frame);
}

void WindowTimeScaleSession::scrollTime(int pixels)
{
    // Positive pixels move the view towards the start of the document.
    m_window.scrollTime(pixels);
}

void WindowTimeScaleSession::zoomTime(int delta, int pixel, bool wheelFlag, double seconds)
{
    m_window.zoomTime(delta, pixel, wheelFlag, seconds);
}

void WindowTimeScaleSession::updateViews()
{
    m_window.updateViews();
}

FrameRange WindowTimeScaleSession::waveColumns()
{
    return m_window.waveSession().waveViewModelOutput().columnRange();
}

int32_t WindowTimeScaleSession::waveFramesPerColumn()
{
    // Rounded to the nearest whole number, halves away from zero: 2.5 gives 3, while anything
    // below 0.5 gives 0, so a caller that divides by it must check.
    return int32_t(std::lround(m_window.waveSession().waveViewModelOutput().framesPerColumn()));
}

int32_t WindowTimeScaleSession::waveColumnCount()
{
    return m_window.waveSession().waveViewModelOutput().columnCount();
}

void WindowTimeScaleSession::setWaveViewSize(int, int)
{
    // The wave view sizes the window's wave request itself; its scale only follows.
}

// The time ruler's first lane, which its view computes when the ruler changes.
const WaveViewModelOutput* WindowTimeScaleSession::rulerOutput() const
{
    // May be null; the three readers below then answer with an empty range or 0.
    return m_window.waveSession().timeRulerOutputModel(0);
}

FrameRange WindowTimeScaleSession::rulerColumns()
{
    const WaveViewModelOutput* output = rulerOutput();
    return output ? output->columnRange() : FrameRange();
}

int32_t WindowTimeScaleSession::rulerFramesPerColumn()
{
    const WaveViewModelOutput* output = rulerOutput();
    // 0 stands for a missing ruler output, and can also come from rounding a value below 0.5.
    return output ? int32_t(std::lround(output->framesPerColumn())) : 0;
}

int32_t WindowTimeScaleSession::rulerColumnCount()
{
    const WaveViewModelOutput* output = rulerOutput();
    return output ? output->columnCount() : 0;
}

FrameRange WindowTimeScaleSession::rulerViewRange()
{
    return m_window.waveSession().timeRulerViewRange();
}

void WindowTimeScaleSession::setRulerViewRange(const FrameRange& frames)
{
    m_window.waveSession().setTimeRulerViewRange(frames);
}

double WindowTimeScaleSession::rulerSecondsPerFrame()
{
    // The ruler and the lanes show the same recording, so they share one frame duration.
    return laneSecondsPerFrame();
}
