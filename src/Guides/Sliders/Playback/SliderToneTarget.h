#pragma once

#include "Audio/Midi/ToneSelection.h"

// What the sliders need of the engine's tone owner: put tones into a channel's list, take them
// out, clear the channel. With notify the channel's player follows the list (and the other tone
// sources hear of it); without, the list changes silently until the next notified change.
// Main thread only.
class SliderToneTarget {
public:
    virtual ~SliderToneTarget() = default;
    virtual void setTone(int channel, const ToneSelection& tone, bool notify) = 0;
    virtual void removeTone(int channel, const ToneSelection& tone, bool notify) = 0;
    virtual void clearChannel(int channel, bool notify) = 0;
};
