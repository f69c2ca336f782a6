#pragma once

struct StreamFormat;

// What a fade controller tells its owner. Called on the audio output thread under the player
// mutex (or on the owner's thread when it drives the controller itself); it must not call back
// into the controller's job operations. On the output thread it must not wait, allocate, log or
// post queued calls: it sets plain state, or hands work to the main thread through a lock-free
// queue (AudioThreadMailbox).
class PlaybackControllerListener {
public:
    virtual void stopPlayback() = 0;
    virtual void onFadedOut() = 0;
    // The reported position went backwards: a loop restarted.
    virtual void onPlaybackWrapped() = 0;
    virtual void onPlaybackEnded(int reason) = 0;
    // A different stream became current; true stops playback.
    virtual bool onSourceSwitch(const StreamFormat& format) = 0;

protected:
    ~PlaybackControllerListener() = default;
};
