/*
 * Runs the staff view's mouse handling as two states that hand over through the controller. The
 * waiting state sets the cursor and switches on a press over a playable range; the other state
 * starts its tone on entry and ends it on exit. A release leads back to waiting from either state.
 */
#include "Guides/Staff/AmbitusViewStates.h"

#include "Guides/Piano/ToneSelectionHost.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Views/Frequency/Input/GuiControllerQt.h"

#include <cmath>

namespace AmbitusViewStates {

namespace {
// One step below 0.0001 Hz: a smaller change keeps the tone.
constexpr double kToneChange = 9.999999999999999e-5;
constexpr int kWaitState = 0;
constexpr int kPlayState = 1;
}

AmbitusViewState::AmbitusViewState(GuiControllerQt* controller, AmbitusView* view)
    : GuiState(controller)
    , m_view(view)
{
}

bool AmbitusViewState::onMouseRelease(int, QPoint)
{
    controller().setState(kWaitState);
    return true;
}

bool AmbitusViewState::followCursor(QPoint p)
{
    const bool hit = m_view->playableRangeAt(p).hit;
    m_view->session()->setUICursor(hit ? AmbitusView::kPointingHandCursor : 0);
    return hit;
}

bool AVWaitState::onMousePress(int, QPoint p)
{
    if (followCursor(p))
        controller().setState(kPlayState);
    return true;
}

bool AVWaitState::onMouseMove(int, QPoint p)
{
    followCursor(p);
    view().session()->showSourceStatus(&view());
    return true;
}

void AVPlayActiveRangeTone::startTone()
{
    // Set even when there is no tone host; stopTone() looks the host up again for itself.
    m_sounding = true;
    if (ToneSelectionHost* host = view().session()->toneHost())
        host->setTone(&view(), 0, ToneSelection(0, 0, m_frequency), true);
}

void AVPlayActiveRangeTone::stopTone()
{
    if (!m_sounding)
        return;
    m_sounding = false;
    // The tone is removed by the same frequency it was set with, so m_frequency may change only
    // while no tone sounds.
    if (ToneSelectionHost* host = view().session()->toneHost())
        host->removeTone(&view(), 0, ToneSelection(0, 0, m_frequency), true);
}

void AVPlayActiveRangeTone::enterState()
{
    view().session()->hideStaffToolbar();
    // Entering a state passes no position, so the controller's last one stands for the press.
    const AmbitusView::RangeHit hit = view().playableRangeAt(controller().lastPosition());
    if (!hit.hit) {
        // No tone has started yet, so the stopTone() on exit finds nothing to end.
        controller().setState(kWaitState);
        return;
    }
    m_frequency = hit.frequency;
    view().session()->setUICursor(AmbitusView::kPointingHandCursor);
    startTone();
}

void AVPlayActiveRangeTone::exitState()
{
    stopTone();
}

bool AVPlayActiveRangeTone::onMouseMove(int, QPoint p)
{
    const AmbitusView::RangeHit hit = view().playableRangeAt(p);
    view().session()->setUICursor(hit.hit ? AmbitusView::kPointingHandCursor : 0);
    if (hit.hit && std::abs(double(hit.frequency) - double(m_frequency)) > kToneChange) {
        // Stop, change, start: in another order the old tone would be removed under the new
        // frequency.
        stopTone();
        m_frequency = hit.frequency;
        startTone();
    }
    return true;
}

} // namespace AmbitusViewStates
