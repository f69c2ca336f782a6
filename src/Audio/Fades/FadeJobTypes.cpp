/*
 * Moves a fade job forward block by block and applies to the controller what the end of the job
 * brings. The base step only counts frames and reports whether the job is done; the derived kinds
 * call it first and then act on its answer. They keep no state of their own, so what changes is in
 * the job and the controller.
 */
#include "Audio/Fades/FadeJobTypes.h"

#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Devices/Singleton.h"

void FadeController::FadeJob::FadeJobType::process(
    FadeController& controller, float* frames, int frameCount, const FadeJob& job) const
{
    controller.applyCurve(frames, frameCount, job);
}

bool FadeController::FadeJob::FadeJobType::advance(FadeJob& job, FadeController&, int frameCount) const
{
    job.started = true;
    // A block may be longer than what is left: 100 remaining less 256 gives -156, so the end is
    // tested as below 1, not as zero.
    job.remaining -= frameCount;
    job.curveOffset += frameCount;
    return job.remaining < 1;
}

namespace FadeJobTypes {

bool NoFading::advance(Job& job, FadeController& controller, int frameCount) const
{
    const bool done = JobType::advance(job, controller, frameCount);
    if (done && job.targetFrame != -1) {
        controller.m_readPosition = job.targetFrame;
        controller.m_reportedPosition = job.targetFrame;
    }
    return done;
}

void FadeIn::begin(Job& job, FadeController& controller) const
{
    controller.m_silent = false;
    if (controller.m_jobs.size() == 1)
        controller.m_follow = true;
    if (job.targetFrame != -1) {
        controller.m_readPosition = job.targetFrame;
        // Clearing the target keeps the shared advance from seeking to it again when the fade
        // ends.
        job.targetFrame = -1;
    }
}

bool FadeIn::advance(Job& job, FadeController& controller, int frameCount) const
{
    return Singleton<NoFading>::getInstance().advance(job, controller, frameCount);
}

bool FadeOut::advance(Job& job, FadeController& controller, int frameCount) const
{
    const bool done = JobType::advance(job, controller, frameCount);
    if (done) {
        if (job.targetFrame != -1)
            controller.m_readPosition = job.targetFrame;
        controller.m_follow = true;
        controller.m_silent = true;
        // Taken after the seek, so a job with a target reports that target.
        controller.m_reportedPosition = controller.m_readPosition;
        if (controller.m_listener)
            controller.m_listener->onFadedOut();
    }
    return done;
}

bool FadeOutAndStop::advance(Job& job, FadeController& controller, int frameCount) const
{
    const bool done = FadeOut::advance(job, controller, frameCount);
    if (done) {
        // FadeOut::advance has just set this to true, so it is cleared after that call.
        controller.m_follow = false;
        controller.m_playing = false;
        if (controller.m_listener)
            controller.m_listener->onPlaybackEnded(0);
    }
    return done;
}

void StopPlaybackAndFadeOut::begin(Job& job, FadeController& controller) const
{
    controller.m_follow = false;
    // The first advance sets started, so a later begin of the same job does not stop playback
    // again.
    if (controller.m_listener && !job.started)
        controller.m_listener->stopPlayback();
}

} // namespace FadeJobTypes
