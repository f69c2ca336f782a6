#pragma once

#include "ToneGenerator/Selection/ToneSelectionView.h"

class SessionHandle;

// The note sliders of the document windows follow the tones played. With "Piano Sets Active Note
// Slider" on, a single tone held on the piano's channel sets the active window's current slider
// (the first one while none is current). Otherwise, with "Set single slider when playing tones in
// other view" on, the single slider of a window that handed the activation to another one takes
// the single tone of the piano's channel or of the sliders' channel, the lower when both sound.
// Only while the engine is idle.
// Threads: main thread. Owned beside the dispatcher it registers with, which it must not outlive;
// it reaches the engine's windows only while that engine is the current one.
class SliderToneFollower : public ToneSelectionView {
public:
    explicit SliderToneFollower(ToneDispatcher& dispatcher);

    using ToneSelectionView::onTonesChanged;
    void onTonesChanged(ToneSelectionLists* owner, int channel, int change) override;

private:
    void follow(SessionHandle& window, int channel);
    // The frequency of the channel's tone when exactly one sounds there; 0 otherwise.
    float singleTone(int channel) const;
};
