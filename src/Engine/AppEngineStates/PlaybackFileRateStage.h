#pragma once

#include "Audio/Playback/PlayerSource.h"

#include <functional>
#include <memory>

class FadeController;
class PlaybackRateProxy;
class QMutex;

namespace AppEngineStates {

// Plays the file playback's fade controller at another speed: a rate proxy (resampling, or time
// stretching that keeps the pitch) pulls the controller on its producer thread, and the file
// player reads the proxy.
// Threads: made, re-rated and destroyed on the main thread. It may be made under the player mutex
// (its producer starts and waits for the mutex before it renders) but is never destroyed under it:
// the destructor joins the producer, which takes that mutex. The producer thread renders the
// controller under the player mutex, as the output thread would; render runs on the output thread
// under that mutex and only copies what the producer made. The producer's wake mutex is never held
// while the player mutex is taken (see RateProducerThread). The end of the player's stream goes to
// the end handler (on the output thread, under the mutex); the producer is stopped by the
// destructor, not from the output thread. A stop fades out what the stage plays (fadeOutAndEnd,
// under the mutex) over the controller's fade length: the controller's own fades would be heard
// only after what the producer made ahead of them.
// The controller and the mutex are not owned and outlive this object.
class PlaybackFileRateStage : public PlayerSource {
public:
    // keepPitch chooses time stretching over resampling.
    using EndHandler = std::function<void(int reason)>;

    PlaybackFileRateStage(FadeController& fades, QMutex& playerMutex, int channels, int sampleRate,
        double speed, bool keepPitch, EndHandler onEnded);
    ~PlaybackFileRateStage() override;

    // The producer runs; false when the converter could not be set up.
    bool isActive() const;
    PlaybackRateProxy& proxy() { return *m_proxy; }
    bool keepsPitch() const { return m_keepPitch; }
    // Under the player mutex: from the next frame played on, the sound fades out along the first
    // half of the controller's curve, and the stream ends with the fade.
    void fadeOutAndEnd();

    bool render(float* buffer, int floatCount, int frameCount) override;
    void onStreamFinished(int reason) override;
    const StreamFormat* getFormat() const override;
    int getLatencyMs() const override;
    int getFramesPerBuffer() const override;

private:
    // What the producer reads: the controller under the player mutex.
    class LockedInput : public PlayerSource {
    public:
        LockedInput(FadeController& fades, QMutex& mutex);
        bool render(float* buffer, int floatCount, int frameCount) override;
        const StreamFormat* getFormat() const override;

    private:
        FadeController& m_fades;
        QMutex& m_mutex;
    };

    FadeController& m_fades;
    LockedInput m_input;
    int m_channels;
    bool m_keepPitch;
    // The frames of the stop's fade-out played so far; -1 while no stop was asked for.
    int m_fadedFrames = -1;
    EndHandler m_onEnded;
    std::unique_ptr<PlaybackRateProxy> m_proxy;
};

} // namespace AppEngineStates
