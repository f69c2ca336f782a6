/*
 * Gives a frequency view its input handling: a state machine that receives the view's events as an
 * event filter, and three one-shot timers. The constructor fills the machine with one state per
 * kind of interaction, enters the waiting state and then starts listening. Time-outs of the
 * highlight and tone timers go back to the view, while the auto-scroll tick goes to whichever
 * state is current. The states hold plain pointers to the view, so abort has to cut off events and
 * timers before the view goes.
 */
#include "Views/Frequency/View/FrequencyViewInput.h"

#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/FreqViewWaitState.h"
#include "Views/Frequency/States/FilterStrengthSlider.h"
#include "Views/Frequency/States/FreqViewMoveRulerState.h"
#include "Views/Frequency/States/FreqViewMoveState.h"
#include "Views/Frequency/States/ModifyFrequencyFilter.h"
#include "Views/Frequency/States/MoveEnvelopeControlPoint.h"
#include "Views/Frequency/States/MoveLimitState.h"
#include "Views/Frequency/States/PlayFocusFrequency.h"
#include "Views/Frequency/States/RepositionSlider.h"
#include "Views/Frequency/States/ResizeSlider.h"
#include "Views/Frequency/States/TranscribeTool.h"
#include "Views/Frequency/View/FrequencyView.h"

using namespace FreqViewStates;

FrequencyViewInput::FrequencyViewInput(FrequencyView* view)
    : RhiChildWindowInput(view)
{
    // Intervals are in milliseconds. As the timers are single-shot, starting one that is already
    // running begins its full interval again, so repeated activity postpones the time-out.
    for (auto [timer, interval] : { std::pair { &m_sliderHighlightTimer, 1000 },
             std::pair { &m_toneReleaseTimer, 2000 }, std::pair { &m_shortTimer, 200 } }) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&m_sliderHighlightTimer, &QTimer::timeout, this, [this] {
        // The owner is looked up at each time-out rather than captured, and the cast gives null
        // when there is no such view, so a late time-out then does nothing.
        if (auto* owner = qobject_cast<FrequencyView*>(this->owner()))
            owner->sliderHighlightTimedOut();
    });
    connect(&m_toneReleaseTimer, &QTimer::timeout, this, [this] {
        if (auto* owner = qobject_cast<FrequencyView*>(this->owner()))
            owner->releaseHeldTone();
    });
    m_controller.registerState(kWait, new FreqViewWaitState(&m_controller, view));
    m_controller.registerState(kEnterDragSelect, new EnterDragSelect(&m_controller, view));
    m_controller.registerState(kDragSelect, new DragSelect(&m_controller, view));
    m_controller.registerState(kModifyDragSelect, new ModifyDragSelect(&m_controller, view));
    m_controller.registerState(kTraceSpectrum, new TraceSpectrum(&m_controller, view));
    m_controller.registerState(kMoveCursor, new MoveCursor(&m_controller, view));
    m_controller.registerState(kSliderFrequency, new FreqViewMoveState(&m_controller, view));
    m_controller.registerState(kOvertoneLimit, new MoveOvertoneLimitState(&m_controller, view));
    m_controller.registerState(kUndertoneLimit, new MoveUndertoneLimitState(&m_controller, view));
    m_controller.registerState(kResizeSlider, new ResizeSlider(&m_controller, view));
    m_controller.registerState(kRepositionSlider, new RepositionSlider(&m_controller, view));
    m_controller.registerState(kPlayFocus, new PlayFocusFrequency(&m_controller, view));
    m_controller.registerState(kModifyFilter, new ModifyFrequencyFilter(&m_controller, view));
    m_controller.registerState(kFilterStrength, new FilterStrengthSlider(&m_controller, view));
    m_controller.registerState(kTranscribeArmed, new EnterTranscribeTool(&m_controller, view));
    m_controller.registerState(kTranscribeDrag, new TranscribeTool(&m_controller, view));
    m_controller.registerState(kMoveRuler, new FreqViewMoveRulerState(&m_controller, view));
    m_controller.registerState(kMoveEnvelopePoint, new MoveEnvelopeControlPoint(&m_controller, view));
    // The states must be registered before this, since the waiting state is looked up by its id.
    // The filter is installed last, so no event reaches a machine without a current state.
    m_controller.setState(kWait);
    installEventFilter(&m_controller);
}

FrequencyViewInput::~FrequencyViewInput()
{
    // After abort the filter is already gone, and Qt ignores a second removal.
    removeEventFilter(&m_controller);
}

void FrequencyViewInput::abort()
{
    // The states point at the view, which is going: no event may reach them any more.
    removeEventFilter(&m_controller);
    RhiChildWindowInput::abort();
    // A pending time-out would otherwise still call into the view after the abort.
    m_sliderHighlightTimer.stop();
    m_toneReleaseTimer.stop();
    m_shortTimer.stop();
}

void FrequencyViewInput::onTimer()
{
    if (GuiState* state = m_controller.currentState())
        state->onTimer(0);
}
