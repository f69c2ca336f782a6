#pragma once

#include "Audio/Fades/BoundedDeque.h"
#include "Audio/Fades/CrossfadeCurve.h"
#include "Audio/Playback/PlayerSource.h"
#include "Core/Frames/FrameRange.h"

#include <cstddef>
#include <vector>

class PlaybackControllerListener;
class PlaybackDataSource;

namespace FadeJobTypes {
class NoFading;
class FadeIn;
class FadeOut;
class FadeOutAndStop;
class StopPlaybackAndFadeOut;
} // namespace FadeJobTypes

// The source between a player and a readable stream: every start, stop, jump and loop is made
// inaudible by a fade-out before the position moves and a fade-in after it. The work is a queue
// of fade jobs; while it is empty, frames are read straight through.
// A play range shorter than two fades uses fades of half its length, so that it still sounds.
// A change of what the source reads fades out ahead: the sound up to the end of a fade-out is
// rendered at once from the source as it is and played before anything else, so that the change
// is heard after the old sound has faded out and before the new one fades in (fadeOutAhead).
// Threads: render runs on the audio output thread under the player mutex; every other operation
// is called with that mutex held or while the player is stopped. No lock of its own. The job
// queue has fixed room for 128 jobs (far more than a seek, a stop and a boundary ever queue; a
// job beyond it is dropped), so neither render nor an owner under the mutex allocates; an owner
// that changes the fade length while the player runs prepares the curves first (Curves).
// fadeOutAhead reads the source on the owner's thread, under the mutex, as render would.
class FadeController : public PlayerSource {
public:
    struct FadeJob {
        class FadeJobType {
        public:
            virtual void begin(FadeJob& job, FadeController& controller) const = 0;
            virtual void process(
                FadeController& controller, float* frames, int frameCount, const FadeJob& job) const;
            // Returns whether the job is done.
            virtual bool advance(FadeJob& job, FadeController& controller, int frameCount) const;
            virtual int typeNumber() const = 0;
            // Only the kinds that end in silence answer true.
            virtual bool isFadeOut() const { return false; }

        protected:
            ~FadeJobType() = default;
        };

        int sourceSwitch = -1;
        int targetFrame = -1;
        int remaining = 0;
        int curveOffset = 0;
        bool started = false;
        bool applyCurve = true;
        const FadeJobType* type = nullptr;
        const CrossfadeCurve* curve = nullptr;
    };

    // The curves of one fade length, made where allocating is allowed and swapped in by
    // setFadeLength under the player mutex; afterwards they hold the old curves, to be freed once
    // the mutex is released.
    struct Curves {
        explicit Curves(int frames = 0, int channels = 1);
        int frames = 0;
        CrossfadeCurve full;
        // Room for the shorter fades of a short play range.
        CrossfadeCurve brief;
        // Room for the sound faded out ahead: the rest of a fade and a fade-out.
        std::vector<float> handOver;
    };

    static constexpr std::size_t maxJobs = 128;

    explicit FadeController(PlaybackControllerListener* listener);

    bool render(float* buffer, int floatCount, int frameCount) override;
    void onStreamFinished(int reason) override;
    const StreamFormat* getFormat() const override { return &m_format; }
    int getLatencyMs() const override { return m_latency; }
    int getFramesPerBuffer() const override { return m_framesPerBuffer; }

    void setSource(PlaybackDataSource* source) { m_source = source; }
    // Another reader of the same stream (the tracks heard or their filter changed): what plays
    // fades out ahead from the old source, and the new source fades in where the fade-out ended,
    // so that time runs on. After holdSource the fade-out has been made: the source is taken as
    // it is, and reading goes on.
    void switchSource(PlaybackDataSource* source);
    // What sounds fades out now, ahead of the player: the rest of a running fade and a fade-out
    // (or the fade at a range end just ahead) are rendered from the source as it is and played
    // before anything else; the controller is then silent and fades in where the fade-out ended,
    // as a seek does. Nothing happens while nothing sounds.
    void fadeOutAhead();
    // For a source that changes in place: after fadeOutAhead, nothing more is read (silence
    // follows the faded-out sound) until switchSource, restart or fadeOutAndStop.
    void holdSource() { m_holding = true; }
    PlaybackDataSource* source() const { return m_source; }
    void setFormat(const StreamFormat& format, int latencyMs, int framesPerBuffer);
    // Allocates when the length changes: for a stopped player, else use the Curves form.
    void setFadeLength(int frames);
    void setFadeLength(Curves& curves);
    void setStreamLength(int length);
    void setPlayRange(const FrameRange& range);
    void setLoop(bool loop) { m_loop = loop; }
    void setFadeAtRangeEnd(bool fade) { m_fadeAtRangeEnd = fade; }
    void setFadeAtStreamEnd(bool fade) { m_fadeAtStreamEnd = fade; }
    void seek(int frame, int sourceNumber, int fadeInLength);
    void appendFadeIn(int target, int sourceNumber, bool applyCurve, int length);
    // Returns the frames the player must still render before the sound has ended.
    int fadeOutAndStop();
    // The frames faded out ahead that the player has not rendered yet.
    int pendingFrames() const;
    void restart(bool resetPosition);
    void setPlaying() { m_playing = true; }
    void setGain(float gain) { m_gain = gain; }

    bool isPlaying() const { return m_playing; }
    bool isSilent() const { return m_silent; }
    int reportedPosition() const { return m_reportedPosition; }
    int readPosition() const { return m_readPosition; }
    int fadeLength() const { return m_fadeLength; }
    // The curve of the full fade length.
    const CrossfadeCurve& curve() const { return m_curve; }
    const FrameRange& rangeFadeZone() const { return m_rangeFadeZone; }
    bool hasJobs() const { return !m_jobs.empty(); }

private:
    friend class FadeJobTypes::NoFading;
    friend class FadeJobTypes::FadeIn;
    friend class FadeJobTypes::FadeOut;
    friend class FadeJobTypes::FadeOutAndStop;
    friend class FadeJobTypes::StopPlaybackAndFadeOut;

    // The fade of the current play range: the full fade, or a shorter one for a short range.
    int activeFadeFrames() const { return m_activeCurve->halfLength(); }
    void setFadeZones();
    void push(const FadeJob& job);
    void push(
        const FadeJob::FadeJobType& type, int target, int remaining, int curveOffset, int sourceSwitch = -1);
    void removeUnstartedJobs();
    // render without the sound faded out ahead.
    bool renderNow(float* buffer, int floatCount);
    bool renderJobs(float* buffer, int floatCount);
    bool processFrontJob(float* buffer, int& framesToDo, int& doneOffset, bool& result);
    bool boundaryCheck(const FrameRange& zone, const FrameRange& range, bool enabled, int frames);
    void applyCurve(float* frames, int frameCount, const FadeJob& job);

    bool m_playing = false;
    bool m_loop = false;
    bool m_fadeAtRangeEnd = true;
    bool m_fadeAtStreamEnd = true;
    int m_fadeLength = 0;
    FrameRange m_playRange;
    FrameRange m_streamRange;
    FrameRange m_rangeFadeZone;
    FrameRange m_streamFadeZone;
    CrossfadeCurve m_curve;
    CrossfadeCurve m_shortCurve;
    const CrossfadeCurve* m_activeCurve = &m_curve;
    BoundedDeque<FadeJob, maxJobs> m_jobs;
    // The sound faded out ahead, interleaved, and how much of it has been rendered.
    std::vector<float> m_handOver;
    std::size_t m_handOverRead = 0;
    bool m_holding = false;
    PlaybackDataSource* m_source = nullptr;
    PlaybackControllerListener* m_listener;
    int m_currentSource = -1;
    int m_reportedPosition = 0;
    int m_readPosition = 0;
    bool m_follow = true;
    bool m_silent = true;
    StreamFormat m_format;
    int m_latency = 0;
    int m_framesPerBuffer = 0;
    int m_channels = 1;
    float m_gain = 1.0f;
};
