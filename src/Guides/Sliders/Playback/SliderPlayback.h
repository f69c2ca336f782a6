#pragma once

#include "Audio/Midi/ToneSelection.h"

class SliderData;
class SliderToneTarget;

// Sounds the timeline sliders during playback of the recording: on each tick the first slider
// spanning the cursor sounds its fundamental and, when asked, its top overtone on channel 1.
// A tone restarts only when the sounding slider or harmonic changes.
// Threads: main thread (the engine tick). Neither the tone target nor the sliders are owned;
// both must outlive the playback.
class SliderPlayback {
public:
    static constexpr int kChannel = 1;

    SliderPlayback(SliderToneTarget& owner, SliderData& sliders);
    ~SliderPlayback();
    SliderPlayback(const SliderPlayback&) = delete;
    SliderPlayback& operator=(const SliderPlayback&) = delete;

    // seconds: the playback cursor.
    void tick(double seconds);
    void stop();

private:
    SliderToneTarget& m_owner;
    SliderData& m_sliders;
    ToneSelection m_fundamental;
    ToneSelection m_top;
};
