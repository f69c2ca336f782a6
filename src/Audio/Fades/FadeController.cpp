/*
 * Plays a stream block by block through a queue of fade jobs. Owner calls such as seek and
 * fadeOutAndStop queue or trim jobs, and render carries them out. It first hands out sound faded
 * out ahead; then renderNow calls renderJobs, which reads straight through while the queue is
 * empty and otherwise has processFrontJob read, shape and retire the front job. boundaryCheck
 * queues the fades near a range or stream end. m_readPosition is where the source is read and
 * m_reportedPosition what the owner sees; a seek parts the two. Format and fade length must be set
 * before restart queues the first fade-in.
 */
#include "Audio/Fades/FadeController.h"

#include "Audio/Fades/FadeJobTypes.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Playback/PlaybackDataSource.h"
#include "Audio/Playback/PlayerReadScope.h"
#include "Audio/Devices/Singleton.h"

#include <algorithm>

namespace {

// A job can keep a plain pointer to its type, because the one shared instance lives until the
// process ends.
template <typename T> const FadeController::FadeJob::FadeJobType& type()
{
    return Singleton<T>::getInstance();
}

} // namespace

FadeController::FadeController(PlaybackControllerListener* listener)
    : m_listener(listener)
{
}

FadeController::Curves::Curves(int length, int channels)
    : frames(std::max(length, 0))
    , full(frames)
{
    brief.reserve(frames);
    // For 480 frames in stereo this is room for 2 * 480 * 2 = 1920 floats.
    handOver.reserve(2 * static_cast<std::size_t>(frames) * static_cast<std::size_t>(std::max(channels, 1)));
}

void FadeController::setFormat(const StreamFormat& format, int latencyMs, int framesPerBuffer)
{
    m_format = format;
    m_latency = latencyMs;
    m_framesPerBuffer = framesPerBuffer;
    m_channels = format.channels;
}

void FadeController::setFadeLength(int frames)
{
    m_fadeLength = std::max(frames, 0);
    m_curve.setLength(m_fadeLength);
    m_shortCurve.reserve(m_fadeLength);
    m_handOver.reserve(2 * static_cast<std::size_t>(m_fadeLength) * static_cast<std::size_t>(std::max(m_channels, 1)));
    setFadeZones();
}

void FadeController::setFadeLength(Curves& curves)
{
    m_fadeLength = curves.frames;
    if (m_curve.halfLength() != curves.frames) {
        // Queued jobs point at the members m_curve and m_shortCurve, not at their tables, so the
        // swap leaves those pointers valid.
        std::swap(m_curve, curves.full);
        std::swap(m_shortCurve, curves.brief);
    }
    if (m_handOver.capacity() < curves.handOver.capacity()) {
        // What still waits to be played moves over, within the new room.
        curves.handOver.assign(m_handOver.begin(), m_handOver.end());
        // m_handOverRead still fits after the swap, since the part already played was copied along
        // with the rest.
        std::swap(m_handOver, curves.handOver);
    }
    setFadeZones();
}

// Forgets the play range as well, so an owner that changes the fade length has to set the range
// again afterwards.
void FadeController::setFadeZones()
{
    m_activeCurve = &m_curve;
    m_playRange = FrameRange();
    m_rangeFadeZone = FrameRange();
    m_streamFadeZone = FrameRange(m_streamRange.end - m_fadeLength, m_streamRange.end);
}

void FadeController::setStreamLength(int length)
{
    m_streamRange = FrameRange(0, length);
    m_streamFadeZone = FrameRange(length - m_fadeLength, length);
}

void FadeController::setPlayRange(const FrameRange& range)
{
    if (range == m_playRange)
        return;
    if (m_loop) {
        const int position = m_reportedPosition;
        const FrameRange here(position, position + 1);
        // Tested against the old range and its fade zone, so this must come before m_playRange
        // changes. A loop whose new range leaves out the current position jumps to the new start;
        // a position outside the old range is left to play on.
        const bool wasInside = m_playRange.contains(here) || m_rangeFadeZone.contains(here);
        const bool leaves = !range.isEmpty() && (range.start > position || range.end <= position);
        if (wasInside && leaves)
            seek(range.start, m_currentSource, 0);
    }
    m_playRange = range;
    const int n = m_fadeLength;
    if (range.length() >= 1 && range.length() < 2 * n) {
        // Fades of half the range, so that a short range is heard whole instead of faded away.
        m_shortCurve.setLength(std::max(range.length() / 2, 1));
        m_activeCurve = &m_shortCurve;
    } else {
        m_activeCurve = &m_curve;
    }
    const int m = activeFadeFrames();
    m_rangeFadeZone = range.length() >= 1 ? FrameRange(range.end - m, range.end) : FrameRange();
}

void FadeController::push(const FadeJob& job)
{
    m_jobs.pushBack(job);
}

void FadeController::push(
    const FadeJob::FadeJobType& jobType, int target, int remaining, int curveOffset, int sourceSwitch)
{
    FadeJob job;
    job.type = &jobType;
    job.targetFrame = target;
    job.remaining = remaining;
    job.curveOffset = curveOffset;
    job.sourceSwitch = sourceSwitch;
    // The job keeps the curve that was active when it was queued, even if a later play range
    // selects the other one.
    job.curve = m_activeCurve;
    push(job);
}

// Jobs are begun at the front of the queue, so the started ones come first and cutting at the
// first unstarted job keeps a running fade whole.
void FadeController::removeUnstartedJobs()
{
    std::size_t firstUnstarted = 0;
    while (firstUnstarted < m_jobs.size() && m_jobs.at(firstUnstarted).started)
        ++firstUnstarted;
    m_jobs.truncate(firstUnstarted);
}

void FadeController::seek(int frame, int sourceNumber, int fadeInLength)
{
    removeUnstartedJobs();
    // A fade-out still running is finished rather than followed by a second one, and silence needs
    // none, so seeks in quick succession do not pile up fade-outs.
    if (m_jobs.empty() || !m_jobs.back().type->isFadeOut()) {
        if (!m_silent)
            push(type<FadeJobTypes::FadeOut>(), frame, activeFadeFrames(), 0);
    }
    appendFadeIn(frame, sourceNumber, true, fadeInLength);
    // The owner sees the new frame at once; with m_follow off, renderNow does not overwrite it
    // with the old read position while the fade-out still plays.
    m_follow = false;
    m_reportedPosition = frame;
}

void FadeController::switchSource(PlaybackDataSource* source)
{
    if (!m_holding && source != m_source)
        fadeOutAhead();
    m_holding = false;
    m_source = source;
}

void FadeController::fadeOutAhead()
{
    // Pending frames mean that a fade-out has already been made ahead and still waits to be
    // played, so a second call adds nothing.
    if (!m_playing || m_silent || !m_source || m_channels < 1 || pendingFrames() > 0)
        return;
    const int m = activeFadeFrames();
    if (m_jobs.empty()) {
        // A range or stream end just ahead fades out by itself; elsewhere the sound fades out and
        // fades in again where the fade-out ended.
        if (!boundaryCheck(m_rangeFadeZone, m_playRange, m_fadeAtRangeEnd, m)
            && !boundaryCheck(m_streamFadeZone, m_streamRange, m_fadeAtStreamEnd, m)) {
            push(type<FadeJobTypes::FadeOut>(), -1, m, 0);
            appendFadeIn(-1, m_currentSource, true, m);
        }
    }
    std::size_t fadeOut = 0;
    while (fadeOut < m_jobs.size() && !m_jobs.at(fadeOut).type->isFadeOut())
        ++fadeOut;
    if (fadeOut == m_jobs.size()) {
        // A fade-in runs: it ends, and then the sound fades out.
        removeUnstartedJobs();
        fadeOut = m_jobs.size();
        push(type<FadeJobTypes::FadeOut>(), -1, m, 0);
        appendFadeIn(-1, m_currentSource, true, m);
    }
    // Counts up to the end of the first fade-out: a fade-in with 40 frames left and a fade-out of
    // 100 make 140 frames, or 280 floats in stereo. The fade-in queued behind it stays for the
    // player.
    int frames = 0;
    for (std::size_t i = 0; i <= fadeOut && i < m_jobs.size(); ++i)
        frames += std::max(m_jobs.at(i).remaining, 0);
    // The room holds two fades, the most that can run before a fade-out has ended.
    frames = std::min(frames, static_cast<int>(m_handOver.capacity() / static_cast<std::size_t>(m_channels)));
    m_handOver.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(m_channels));
    m_handOverRead = 0;
    // Calls renderNow and not render, which would take its sound from the very buffer being
    // filled.
    renderNow(m_handOver.data(), static_cast<int>(m_handOver.size()));
}

int FadeController::pendingFrames() const
{
    return m_channels > 0 ? static_cast<int>((m_handOver.size() - m_handOverRead) / static_cast<std::size_t>(m_channels))
                          : 0;
}

void FadeController::appendFadeIn(int target, int sourceNumber, bool applyCurve, int length)
{
    // The job before the fade-in goes to the same frame, unless its target is -1, which means that
    // no jump is asked for.
    if (!m_jobs.empty() && m_jobs.back().targetFrame != -1)
        m_jobs.back().targetFrame = target;
    // A fade-in runs the second half of the curve; longer than the curve it would read past it.
    const int m = activeFadeFrames();
    const int frames = length < 1 ? m : std::min(length, m);
    FadeJob job;
    job.type = &type<FadeJobTypes::FadeIn>();
    job.sourceSwitch = sourceNumber;
    job.targetFrame = target;
    job.remaining = frames;
    // A short fade-in takes the tail of the curve so that it still ends at full level: with m =
    // 100 and 30 frames it starts at offset 170 and uses values 170 to 199.
    job.curveOffset = 2 * m - frames;
    job.applyCurve = applyCurve;
    job.curve = m_activeCurve;
    push(job);
}

int FadeController::fadeOutAndStop()
{
    // Nothing more is read after a held source's fade-out: the stop ends there.
    m_holding = false;
    removeUnstartedJobs();
    // A running fade-out becomes the stopping kind in place and keeps its remaining frames and
    // curve offset, so the level does not jump.
    if (!m_jobs.empty() && m_jobs.back().type->isFadeOut())
        m_jobs.back().type = &type<FadeJobTypes::FadeOutAndStop>();
    else
        push(type<FadeJobTypes::StopPlaybackAndFadeOut>(), m_reportedPosition,
            m_silent ? 0 : activeFadeFrames(), 0);
    // With 50 frames waiting from a fade-out ahead and 100 left in the queue, the player has 150
    // still to render.
    int frames = pendingFrames();
    for (std::size_t i = 0; i < m_jobs.size(); ++i)
        frames += std::max(m_jobs.at(i).remaining, 0);
    return frames;
}

void FadeController::restart(bool resetPosition)
{
    if (resetPosition)
        m_reportedPosition = 0;
    m_jobs.clear();
    m_handOver.clear();
    m_handOverRead = 0;
    m_holding = false;
    m_follow = true;
    m_silent = true;
    m_readPosition = m_reportedPosition;
    const int m = activeFadeFrames();
    // Offset m is the start of the curve's second half, where the fade-in begins.
    push(type<FadeJobTypes::FadeIn>(), -1, m, m);
    m_playing = true;
}

void FadeController::onStreamFinished(int reason)
{
    if (m_listener)
        m_listener->onPlaybackEnded(reason);
}

bool FadeController::render(float* buffer, int floatCount, int /*frameCount*/)
{
    const std::size_t ahead = m_handOver.size() - m_handOverRead;
    // A negative count is raised to 0 first, as it would turn into a huge unsigned number. These
    // samples had the gain applied when they were rendered, so they are copied as they are.
    const auto handed = static_cast<int>(std::min(ahead, static_cast<std::size_t>(std::max(floatCount, 0))));
    if (handed > 0) {
        std::copy_n(m_handOver.data() + m_handOverRead, handed, buffer);
        m_handOverRead += static_cast<std::size_t>(handed);
        if (m_handOverRead == m_handOver.size()) {
            m_handOver.clear();
            m_handOverRead = 0;
        }
        if (handed == floatCount)
            return true;
    }
    if (m_holding && m_playing) {
        std::fill(buffer + handed, buffer + floatCount, 0.0f);
        // True keeps the player running through the silence until the owner supplies the changed
        // source.
        return true;
    }
    return renderNow(buffer + handed, floatCount - handed);
}

bool FadeController::renderNow(float* buffer, int floatCount)
{
    const PlayerReadScope playerReads;
    const int oldPosition = m_reportedPosition;
    const bool more = m_playing ? renderJobs(buffer, floatCount) : false;
    if (m_follow)
        m_reportedPosition = m_readPosition;
    // Catches a block that carried the reported position across the range end, as happens when
    // m_fadeAtRangeEnd is off and no fade was queued there: from 900 to 1156 crosses an end at
    // 1000.
    if (oldPosition < m_playRange.end && m_playRange.end <= m_reportedPosition) {
        if (!m_loop) {
            m_reportedPosition = m_playRange.start;
            fadeOutAndStop();
        } else {
            seek(m_playRange.start, m_currentSource, 0);
        }
    }
    // A position that went backwards within this block means a loop or a return to the range
    // start.
    if (m_listener && m_reportedPosition < oldPosition)
        m_listener->onPlaybackWrapped();
    if (m_gain < 1.0f) {
        for (int i = 0; i < floatCount; ++i)
            buffer[i] *= m_gain;
    }
    return m_playing && (!m_jobs.empty() || more);
}

bool FadeController::renderJobs(float* buffer, int floatCount)
{
    int framesToDo = m_channels > 0 ? floatCount / m_channels : 0;
    int doneOffset = 0;
    bool result = true;
    if (framesToDo == 0)
        return true;
    // One block may need several rounds: jobs can run out partway, and the rest is then checked
    // for a boundary again, read straight through, or silenced if playback has stopped.
    for (;;) {
        if (!m_playing || !m_source) {
            std::fill(buffer + doneOffset, buffer + floatCount, 0.0f);
            return false;
        }
        if (m_jobs.empty()) {
            // The range end goes first; the stream end is looked at only if the range queued
            // nothing, so one ending does not get two fades.
            if (!boundaryCheck(m_rangeFadeZone, m_playRange, m_fadeAtRangeEnd, framesToDo))
                boundaryCheck(m_streamFadeZone, m_streamRange, m_fadeAtStreamEnd, framesToDo);
            if (m_jobs.empty())
                return m_source->readNext(buffer + doneOffset, m_channels * framesToDo, m_readPosition);
        }
        while (processFrontJob(buffer, framesToDo, doneOffset, result) && !m_jobs.empty() && m_playing) { }
        if (framesToDo <= 0)
            return result;
    }
}

bool FadeController::processFrontJob(float* buffer, int& framesToDo, int& doneOffset, bool& result)
{
    FadeJob& job = m_jobs.front();
    job.type->begin(job, *this);
    // A job longer than the block stays at the front and goes on in the next one. A job of 0
    // frames reads nothing but is still begun and advanced, which lets a stop from silence take
    // effect.
    const int count = std::min(job.remaining, framesToDo);
    if (count >= 1) {
        result = m_source->readNext(buffer + doneOffset, m_channels * count, m_readPosition);
        if (job.applyCurve)
            job.type->process(*this, buffer + doneOffset, count, job);
    }
    if (job.type->advance(job, *this, count))
        m_jobs.popFront();
    framesToDo -= count;
    doneOffset += m_channels * count;
    if (!m_jobs.empty()) {
        const int next = m_jobs.front().sourceSwitch;
        // The switch is made before the job that asks for it reads its first frame. If the
        // listener answers true, playback ends here and renderJobs fills what is left of the block
        // with silence.
        if (next != -1 && next != m_currentSource) {
            m_currentSource = next;
            if (m_listener && m_listener->onSourceSwitch(m_format)) {
                m_playing = false;
                return false;
            }
        }
    }
    return framesToDo > 0;
}

// Queues the fades for a zone that the next frames reach, and returns whether they reach it.
// Reading at 800 with a zone from 900 to 1000 queues 100 frames unfaded and then a fade-out of
// 100, which ends at 1000.
bool FadeController::boundaryCheck(const FrameRange& zone, const FrameRange& range, bool enabled, int frames)
{
    if (!enabled)
        return false;
    const FrameRange block(m_readPosition, m_readPosition + frames);
    FrameRange inside;
    FrameRange before;
    FrameRange after;
    zone.subtract(block, inside, before, after, true);
    if (inside.isEmpty())
        return false;
    if (!before.isEmpty())
        push(type<FadeJobTypes::NoFading>(), -1, before.length(), 0);
    const int m = activeFadeFrames();
    // A loop fades out, jumps to the range start and fades in there; without a loop the fade-out
    // also stops playback. While silent, no fade-out is queued.
    if (m_loop) {
        if (!m_silent)
            push(type<FadeJobTypes::FadeOut>(), range.start, m, 0);
        if (!m_jobs.empty() && m_jobs.back().targetFrame != -1)
            m_jobs.back().targetFrame = range.start;
        push(type<FadeJobTypes::FadeIn>(), range.start, m, m);
    } else if (!m_silent) {
        push(type<FadeJobTypes::FadeOutAndStop>(), range.start, m, 0);
    }
    return true;
}

void FadeController::applyCurve(float* frames, int frameCount, const FadeJob& job)
{
    const CrossfadeCurve& curve = job.curve ? *job.curve : m_curve;
    const int offset = job.curveOffset;
    // A job's curve can change length while the job waits, so a stretch that no longer fits the
    // table is left unshaped instead of being read past its end.
    if (offset < 0 || offset + frameCount > 2 * curve.halfLength())
        return;
    if (m_channels == 1) {
        m_source->applyEnvelope(frames, frameCount, offset, curve.values().data());
    } else if (m_channels == 2) {
        // The stereo table holds each value twice, so offset and count double: 10 frames at offset
        // 100 use 20 floats from 200.
        m_source->applyEnvelope(frames, 2 * frameCount, 2 * offset, curve.stereoValues().data());
    } else {
        const float* values = curve.values().data() + offset;
        for (int f = 0; f < frameCount; ++f) {
            for (int c = 0; c < m_channels; ++c)
                frames[f * m_channels + c] *= values[f];
        }
    }
}
