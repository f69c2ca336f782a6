#pragma once

// The time-axis states of the frequency views: the templates over the frequency-view family, and
// the spectrum trace.
// Threads: main thread only.

#include "Views/Frequency/Input/DragSelectTempl.h"
#include "Views/Frequency/Input/EnterDragSelectTempl.h"
#include "Views/Frequency/Input/FreqViewState.h"
#include "Views/Frequency/Input/MoveCursorTempl.h"

namespace FreqViewStates {

// State numbers of FrequencyViewInput.
enum StateNumber : unsigned {
    kWait = 0,
    kSliderFrequency = 1,
    kOvertoneLimit = 2,
    kUndertoneLimit = 3,
    kPlayFocus = 4,
    kEnterDragSelect = 5,
    kDragSelect = 6,
    kModifyDragSelect = 7,
    kResizeSlider = 8,
    kRepositionSlider = 9,
    kModifyFilter = 10,
    kFilterStrength = 11,
    kTranscribeArmed = 12,
    kTranscribeDrag = 13,
    kTraceSpectrum = 14,
    kMoveCursor = 15,
    kMoveRuler = 16,
    kMoveEnvelopePoint = 17,
};

class EnterDragSelect : public EnterDragSelectTempl<FreqViewState> {
public:
    EnterDragSelect(GuiControllerQt* controller, FrequencyView* view)
        : EnterDragSelectTempl<FreqViewState>(kDragSelect, controller, view)
    {
    }
};

class DragSelect : public DragSelectTempl<FreqViewState, true, false> {
public:
    using DragSelectTempl<FreqViewState, true, false>::DragSelectTempl;
};

class ModifyDragSelect : public DragSelectTempl<FreqViewState, true, true> {
public:
    using DragSelectTempl<FreqViewState, true, true>::DragSelectTempl;
};

class MoveCursor : public MoveCursorTempl<FreqViewState, true> {
public:
    using MoveCursorTempl<FreqViewState, true>::MoveCursorTempl;
};

// Follows the pointer with the hover readout while the button is held.
class TraceSpectrum : public FreqViewState {
public:
    using FreqViewState::FreqViewState;
    bool onMouseMove(int modifiers, QPoint p) override;
};

}
