#pragma once

#include "Audio/Playback/PlayerSource.h"

#include <algorithm>
#include <vector>

class PlaybackControllerListener;

// A prepared block of samples followed by silence: a player finishes a fade-out from it while
// the fade controller that made the fade is already free.
// Threads: prepare and the filling of the storage run while the player is stopped or under the
// player mutex; render runs on the audio output thread under that mutex. The listener is not
// owned.
class WavePlaybackFadeBuffer : public PlayerSource {
public:
    explicit WavePlaybackFadeBuffer(PlaybackControllerListener* listener);

    // Resets the read position and sizes the storage to floatCount floats, to be filled by the
    // caller, with tailFloats floats of silence after them.
    // Within reserved room it allocates nothing.
    std::vector<float>& prepare(int floatCount, int tailFloats);
    // Room for floatCount floats; only while the buffer is not being played.
    void reserve(int floatCount) { m_samples.reserve(static_cast<size_t>(std::max(floatCount, 0))); }

    bool render(float* buffer, int floatCount, int frameCount) override;
    void onStreamFinished(int reason) override;

    int tail() const { return m_tail; }
    int remaining() const { return m_remaining; }

private:
    PlaybackControllerListener* m_listener;
    std::vector<float> m_samples;
    int m_readPosition = 0;
    int m_remaining = 0;
    int m_tail = 0;
};
