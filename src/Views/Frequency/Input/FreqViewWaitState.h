#pragma once

// The idle state of a frequency view: classifies what lies under the pointer (a file marker, the
// border of the time axis, an edge of the time selection or empty space), mirrors the hover and
// decides which state a press enters.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"
#include "Views/Frequency/Input/WaitStateTempl.h"

struct PointerTarget;

namespace FreqViewStates {

class FreqViewWaitState : public WaitStateTempl<FreqViewState> {
public:
    using WaitStateTempl<FreqViewState>::WaitStateTempl;

    void enterState() override;
    // The slider-highlight timer stops.
    void exitState() override;
    // Highlights the sliders under the pointer's lateral place (for a second once it rests).
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onWheel(int modifiers, int delta, QPoint p) override;
    // Arrows across the frequency axis step the active slider, along it its harmonic, whose tone
    // sounds until the view's tone-release timer fires; every key is consumed.
    bool onKey(int key, int count, int modifiers) override;
    // On a slider part: as a press on its body or line, or resets the limit of a limit handle;
    // elsewhere the slider under the pointer's lateral place takes the frequency under it.
    bool onMouseDoubleClick(int modifiers, QPoint p) override;
    // Ends the slider highlight.
    bool onLeave() override;

    // Stores the target under p in the view, shows its pointer shape and returns its kind.
    int classify(int modifiers, QPoint p);
    // The pointer shape (setPointerShape id) over a target.
    static int pointerShapeFor(const PointerTarget& target, bool frequencyVertical);
    // The state a press on a slider part of that kind enters; -1 for other kinds.
    static int sliderStateFor(int kind);
    // The hit tolerance: 3.5 x the user-interface scale factor.
    static double hitTolerance();

private:
    void classifyTarget(int modifiers, QPoint p, PointerTarget& target);
    // The action of a band's button (delete, inclusive, exclusive, enable, solo), one undo step.
    void pressFilterControl(int part);
    // Control toggles the target harmonic's held tone; otherwise it sounds while held (state 4).
    void pressSliderBody(int modifiers);
};

}
