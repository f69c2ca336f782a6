#pragma once

#include "Engine/States/PlaybackCompanion.h"
#include "Guides/Sliders/Playback/SliderPlayback.h"
#include "Guides/Sliders/Playback/SliderToneTarget.h"

#include <memory>

class SliderData;
class ToneDispatcher;

// A playing document's note sliders sound along with it ("Play sliders during playback"): the
// slider under the playback cursor sounds on the engine's tone dispatcher, silenced when playback
// ends.
// Threads: main thread (the engine tick). Neither the sliders nor the dispatcher are owned: the
// dispatcher outlives every playback, and the engine ends a playback before its document drops
// its sliders.
class DocumentSliderPlayback : public PlaybackCompanion, private SliderToneTarget {
public:
    // For the window's document when its sliders play during playback; null otherwise.
    static std::unique_ptr<PlaybackCompanion> make(FileSession& session, ToneDispatcher& tones);

    DocumentSliderPlayback(SliderData& sliders, ToneDispatcher& tones);

    void tick(double seconds) override { m_playback.tick(seconds); }

private:
    void setTone(int channel, const ToneSelection& tone, bool notify) override;
    void removeTone(int channel, const ToneSelection& tone, bool notify) override;
    void clearChannel(int channel, bool notify) override;

    ToneDispatcher& m_tones;
    // Last: it silences its tones through the dispatcher as it goes.
    SliderPlayback m_playback;
};
