/*
 * Runs a pen-like tool as two controller states, one waiting for the first press and one dragging
 * out time ranges. The drag state stays active across presses, so its enter and exit code frames
 * the whole series, not a single range. Both states leave through the view's resetInput, which
 * returns the controller to waiting.
 */
#include "Views/Frequency/States/TranscribeTool.h"

#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/States/FreqViewTranscriber.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

namespace FreqViewStates {

namespace {
constexpr int kPenShape = 12;
}

void EnterTranscribeTool::enterState()
{
    view().setPointerShape(kPenShape);
}

bool EnterTranscribeTool::onMouseMove(int, QPoint)
{
    view().setPointerShape(kPenShape);
    return true;
}

bool EnterTranscribeTool::onMousePress(int, QPoint)
{
    controller().setState(kTranscribeDrag);
    return true;
}

bool EnterTranscribeTool::onMouseDoubleClick(int, QPoint)
{
    view().resetInput();
    return true;
}

bool EnterTranscribeTool::onRightRelease(int, QPoint)
{
    view().resetInput();
    return true;
}

// Reads the controller's stored position because entering and leaving the state bring no mouse
// event of their own.
int32_t TranscribeTool::frameAtLastPosition()
{
    return TimeAxisOps::roundToFrame(pixelToFrame(timeCoordinate(controller().lastPosition())));
}

void TranscribeTool::startDrag()
{
    if (FreqViewTranscriber* transcriber = FreqViewTranscriber::current())
        transcriber->makeSlidersTransparent(view());
    DragSelectTempl::enterState();
    m_startFrame = frameAtLastPosition();
    timeSession().setCursorPosition(m_startFrame, true, true, false);
}

void TranscribeTool::enterState()
{
    startDrag();
}

bool TranscribeTool::onMousePress(int, QPoint)
{
    // The slider must be inserted before startDrag, which moves the start frame and the cursor on
    // to the next range.
    if (FreqViewTranscriber* transcriber = FreqViewTranscriber::current())
        transcriber->insertSliderAtSelection(view());
    startDrag();
    return true;
}

bool TranscribeTool::onMouseMove(int modifiers, QPoint p)
{
    view().setPointerShape(kPenShape);
    return DragSelectTempl::onMouseMove(modifiers, p);
}

void TranscribeTool::exitState()
{
    DragSelectTempl::exitState();
    const int32_t end = frameAtLastPosition();
    // A drag may run backwards in time: a start of 500 and an end of 200 give the range 200 to
    // 500, with the cursor at 200.
    const FrameRange range
        = m_startFrame <= end ? FrameRange(m_startFrame, end) : FrameRange(end, m_startFrame);
    RangedViewSession& session = timeSession();
    session.setSelection(range, 0, 0, true);
    session.setCursorPosition(range.start, true, true, false);
}

bool TranscribeTool::onMouseDoubleClick(int, QPoint)
{
    view().resetInput();
    return true;
}

bool TranscribeTool::onRightRelease(int, QPoint)
{
    view().resetInput();
    return true;
}

}
