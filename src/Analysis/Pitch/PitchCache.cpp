/*
 * Keeps one pitch value per slice of the audio, a slice being one hop, and answers queries by
 * frame from that track. setUp must come first, because it fixes the window and hop that map
 * frames to slices. startUpdate then splits a slice range among the workers, whose reports come
 * back as signals to mergeReport, which copies their results into the track under the lock. The
 * update number ties reports to their run, so those of a replaced run are dropped. When the last
 * worker is done, the vibrato is analysed over the whole track and the client is told.
 */
#include "Analysis/Pitch/PitchCache.h"

#include "Analysis/Pitch/CacheFileEntryBase.h"
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchCacheThread.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/SliceRanges.h"
#include "Core/Log/Logger.h"
#include "Core/Math/MedianOfValues.h"
#include "Core/Threads/ThreadHandOff.h"
#include "Core/Xml/XmlElement.h"

#include <QFileInfo>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>

namespace {

int workerCountFor(int threadCount)
{
    // Zero asks for about 60 percent of the ideal thread count: 8 gives 4.8, rounded to 5 workers.
    // The lower bound of 1 also covers negative counts.
    const int count = threadCount == 0
        ? static_cast<int>(std::lround(QThread::idealThreadCount() * 0.6))
        : threadCount;
    return std::max(count, 1);
}

} // namespace

PitchCache::PitchCache(const PitchAudioSource* source, int threadCount, Client* client, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_client(client)
{
    m_analyzer.setDetector(&m_detector);
    const int count = workerCountFor(threadCount);
    for (int i = 0; i < count; ++i)
        m_workers.push_back(std::make_unique<PitchCacheThread>(this, source, i));
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(kFinishDelayMs);
    m_pendingTimer.setSingleShot(true);
    m_pendingTimer.setInterval(kPendingDelayMs);
    m_connections.push_back(connect(this, &PitchCache::threadReportedNewData, this, &PitchCache::mergeReport));
    // Each finished worker restarts the single-shot timer, so checkFinished runs once the finishes
    // have stopped coming for the whole delay, not once per worker.
    m_connections.push_back(
        connect(this, &PitchCache::threadFinished, &m_finishTimer, qOverload<>(&QTimer::start)));
    m_connections.push_back(connect(&m_finishTimer, &QTimer::timeout, this, &PitchCache::checkFinished));
    m_connections.push_back(connect(&m_pendingTimer, &QTimer::timeout, this, &PitchCache::runPendingRequest));
}

PitchCache::~PitchCache()
{
    // Set before anything else, so that workers still running stop emitting signals from here on.
    m_destroying.store(true);
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    // Whoever heard updateStarted still gets its matching updateFinished, since the disconnected
    // timer can no longer send it.
    if (m_updating) {
        m_updating = false;
        emit updateFinished();
    }
    // The workers hold a pointer to this object and call back into it, so they must have ended
    // before its members go.
    abortAndWait();
}

int32_t PitchCache::sliceCount() const
{
    const int32_t frames = m_source ? m_source->getLength() : 0;
    // The extra slice is the one at position 0: with a hop of 512, 5120 frames give 10 + 1 = 11
    // slices. Without a source or a hop the count is still 1.
    return static_cast<int32_t>(m_slicesPerFrame * frames) + 1;
}

FrameRange PitchCache::clampedSlices(const FrameRange& frames, int32_t n) const
{
    FrameRange slices = slicesForFrames(m_windowSize, m_hop, m_slicesPerFrame, frames);
    // The end is clamped first because it bounds the start, so the result is never inverted. With
    // 101 slices, 120 to 130 becomes the empty range 101 to 101.
    slices.end = std::clamp(slices.end, 0, n);
    slices.start = std::clamp(slices.start, 0, slices.end);
    return slices;
}

bool PitchCache::isSetUpFor(
    const Options::AnalyzerData& data, const Options::VibratoDisplaySettings& vibrato) const
{
    return m_settings.samePitchParameters(data) && m_vibratoSettings.sameParameters(vibrato)
        && isSetUpForSourceRate();
}

bool PitchCache::isSetUpForSourceRate() const
{
    const int sampleRate = m_source ? m_source->getSampleRate() : 0;
    return m_analyzer.sampleRate() == sampleRate;
}

bool PitchCache::setUp(
    const Options::AnalyzerData& data, const Options::VibratoDisplaySettings& vibrato, bool force)
{
    // The buffer and slice count are compared too, so a change in the audio's length alone leads
    // to a new set-up even when the settings are the same.
    if (!force && isSetUpFor(data, vibrato)
        && m_analyzer.framesPerUpdate() == static_cast<int32_t>(m_buffer.size())
        && sliceCount() == m_track.size())
        return false;

    const int sampleRate = m_source ? m_source->getSampleRate() : 0;
    m_settings = data;
    m_settings.setUpForPitchAnalysis(sampleRate);
    if (m_settings.numPointsPerHDTransform < Options::AnalyzerData::kMaxPointsPerTransform)
        m_settings.setNumPointsPerHDTransform(Options::AnalyzerData::kMaxPointsPerTransform);
    m_vibratoSettings = vibrato;

    // Held to the end, so that readers which take the lock never see a new hop with an old window
    // or track. The order matters inside: the window comes from the initialized analyzer, and the
    // workers need both window and hop.
    std::unique_lock lock(m_lock);
    m_detector.initTartini(sampleRate, m_settings);
    m_sampleRate = sampleRate;
    m_analyzer.initializeAnalyzer(sampleRate, m_settings, false);
    m_windowSize = m_analyzer.framesPerUpdate();
    m_detectorWindow = m_detector.getPitchFilterSize();
    // The resolution is in slices per second: 44100 Hz at 100 gives a hop of 441 frames. Values
    // below 1 count as 1, which also rules out a division by zero.
    m_hop = static_cast<int32_t>(std::lround(sampleRate / std::max(1.0, m_settings.vibratoTimeResolution)));
    m_slicesPerSecond = m_hop > 0 ? m_sampleRate / m_hop : 0.0;
    m_slicesPerFrame = m_hop > 0 ? 1.0 / m_hop : 0.0;
    for (const auto& worker : m_workers)
        worker->setUp(m_settings, m_windowSize, m_hop);
    m_buffer.assign(static_cast<std::size_t>(m_windowSize), 0.0f);
    // The first slice that belongs to a frame at or after 0, in whole slices: a window of 2048 and
    // a hop of 512 give 1024 / 512 = 2. The lookups return 0 for slices below it.
    m_halfWindowSlices = m_hop > 0 ? (m_windowSize / 2) / m_hop : 0;
    m_track.resize(sliceCount(), true);
    dropMedian();
    m_vibrato.reset();
    return true;
}

void PitchCache::detectSlice(int32_t s)
{
    // The window ends at frame hop * s, so its centre lies half a window earlier, which is why
    // lookups add half a window to the frame. With a window of 2048 and a hop of 512, slice 4
    // reads frames 0 to 2048, and frame 1024 maps back to (1024 + 1024) / 512 = 4.
    m_source->readFirstChannel(m_buffer.data(), m_hop * s - m_windowSize, m_windowSize);
    PitchRecord record;
    // The previous slice's result is the hint for this one, so slices have to be detected in
    // ascending order. The caller makes sure that there is a source and holds the lock.
    const float hint = s > 0 ? m_track.pitch[s - 1] : 0.0f;
    const bool found = m_analyzer.calculatePitch(m_buffer.data(), record, hint);
    m_track.pitch[s] = found ? static_cast<float>(record.frequency) : 0.0f;
}

void PitchCache::dropMedian()
{
    // medianPitch takes a negative value to mean that nothing is stored. This must run whenever
    // the pitch changes, because the stored median is otherwise matched by its frame range alone.
    m_median = -1.0;
}

void PitchCache::analyzeWholeVibrato()
{
    m_vibrato.resize(m_track.size());
    m_track.analyzeVibrato(m_vibrato, m_vibratoSettings, m_slicesPerSecond);
}

bool PitchCache::recalculate(bool keepIfSameSize, bool allowBackground)
{
    dropMedian();
    const int32_t n = sliceCount();
    {
        std::unique_lock lock(m_lock);
        // A track of the right length is kept when asked, and only what derives from its pitch is
        // computed again; readCacheFile relies on this after loading the pitch. Otherwise the
        // pitch is detected anew, by the workers or right here.
        if (!(keepIfSameSize && m_track.size() == n)) {
            m_track.resize(n, true);
            if (allowBackground) {
                // startUpdate takes the same lock, which is not recursive, so it has to be
                // released first.
                lock.unlock();
                startUpdate(FrameRange(0, n), false);
                return true;
            }
            if (m_source)
                for (int32_t s = 0; s < n; ++s)
                    detectSlice(s);
        }
        m_track.updateFrom(0);
    }
    m_track.analyzeVibrato(m_vibrato, m_vibratoSettings, m_slicesPerSecond);
    return true;
}

void PitchCache::startUpdate(const FrameRange& slices, bool partial)
{
    FrameRange range = slices;
    // The new run makes the unfinished one's reports stale, so its slices must be covered again.
    // If 100 to 200 is running and 200 to 300 is asked for, 100 to 300 is computed.
    if (m_runningWorkers > 0 && range != m_currentSlices)
        range.unite(m_currentSlices);
    range.end = std::clamp(range.end, 0, m_track.size());
    range.start = std::clamp(range.start, 0, range.end);
    if (range.isEmpty()) {
        analyzeWholeVibrato();
        return;
    }

    m_currentSlices = range;
    {
        std::unique_lock lock(m_lock);
        PitchTrack::clearRange(m_track.pitch, range);
    }
    dropMedian();
    m_vibrato.clearMean(range);
    range.splitEvenly(workerCount(), m_parts);
    // Only workers with something to do are counted, as a range shorter than the number of workers
    // leaves some parts empty. The count has to stand before the first worker starts, since
    // mergeReport counts it down to find the end of the run.
    m_runningWorkers = static_cast<int>(
        std::count_if(m_parts.begin(), m_parts.end(), [](const FrameRange& part) { return !part.isEmpty(); }));
    m_partialRequestPending = partial;
    m_totalSlices = range.length();
    m_mergedSlices = 0;
    // Raised before the workers start: from here on, reports that carry the previous number are
    // ignored, even those already queued.
    const unsigned id = ++m_updateID;
    for (std::size_t i = 0; i < m_workers.size(); ++i)
        m_workers[i]->recalculate(m_parts[i], id);
    // A run that replaces another belongs to the same update for listeners, so updateStarted is
    // sent once, until checkFinished has closed it.
    if (!m_updating) {
        m_updating = true;
        emit updateStarted();
    }
}

bool PitchCache::isUpdating() const
{
    // Asks the workers themselves. m_updating stays set longer, until the finish timer has fired,
    // so the two can differ for a short while.
    return std::any_of(m_workers.begin(), m_workers.end(), [](const auto& worker) { return worker->isRunning(); });
}

double PitchCache::progressPercent() const
{
    if (m_totalSlices < 1)
        return 0.0;
    int64_t done = 0;
    for (const auto& worker : m_workers)
        done += worker->slicesDone();
    return 100.0 * static_cast<double>(done) / m_totalSlices;
}

void PitchCache::abortUpdate()
{
    for (const auto& worker : m_workers)
        worker->stop();
}

void PitchCache::abortAndWait()
{
    // All workers are told to stop before the first wait, so that they wind down side by side
    // instead of one after another.
    abortUpdate();
    for (const auto& worker : m_workers)
        worker->waitForJob();
}

void PitchCache::waitAndMergeAll()
{
    for (const auto& worker : m_workers) {
        worker->waitForJob();
        // Merges directly instead of waiting for queued signals. The start of -1 with the
        // first-update flag makes mergeReport take all that the worker has done, from the start of
        // its range.
        mergeReport(true, true, worker->index(), m_updateID.load(), -1, 0);
    }
}

void PitchCache::updateThreadHasNewData(
    bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID, int startSlice, int endSlice)
{
    // Called by the workers, so it touches only atomics before it emits. mergeReport checks the
    // number again, because a new run may start while the signal is queued.
    if (m_destroying.load() || updateID != m_updateID.load())
        return;
    emit threadReportedNewData(isFinished, isFirstUpdate, threadIndex, updateID, startSlice, endSlice);
}

void PitchCache::threadHasFinished(unsigned updateID)
{
    if (m_destroying.load())
        return;
    emit threadFinished(updateID);
}

void PitchCache::mergeReport(
    bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID, int startSlice, int endSlice)
{
    if (updateID != m_updateID.load() || threadIndex < 0 || threadIndex >= workerCount())
        return;
    const PitchCacheThread& worker = *m_workers[static_cast<std::size_t>(threadIndex)];
    bool completed = false;
    {
        std::unique_lock lock(m_lock);
        int32_t from = startSlice;
        int32_t to = endSlice;
        if (!isFirstUpdate) {
            // One slice before the report, whose jump the worker has recomputed.
            from = std::max(startSlice, 1) - 1;
        } else if (startSlice < 0) {
            from = worker.range().start;
            to = worker.doneUpTo();
        }
        const PitchTrack& local = worker.localTrack();
        // What the worker wrote before sending this report (a queued signal).
        ThreadHandOff::takeOver(&local);
        // The worker's track starts at its own range, so indices are shifted. For a worker on 100
        // to 200, a later report of 120 to 130 copies slices 119 up to but excluding 130, which
        // are 19 to 30 locally.
        const int32_t localFrom = from - worker.range().start;
        const int32_t localTo = to - worker.range().start;
        const auto localSize = static_cast<int32_t>(std::min(local.pitch.size(), local.jumpCents.size()));
        const auto ownSize = static_cast<int32_t>(std::min(m_track.pitch.size(), m_track.jumpCents.size()));
        // A report that no longer fits, for instance because the track was shortened meanwhile, is
        // dropped whole rather than copied in part.
        if (from > to || localFrom < 0 || localTo > localSize || to > ownSize)
            return;
        std::copy(local.pitch.begin() + localFrom, local.pitch.begin() + localTo, m_track.pitch.begin() + from);
        std::copy(local.jumpCents.begin() + localFrom, local.jumpCents.begin() + localTo,
            m_track.jumpCents.begin() + from);
        // The cache's clamped pitch follows the merged pitch, so that it always has the track's length.
        m_track.clampedPitch.resize(m_track.pitch.size(), PitchTrack::kMinimumPitch);
        for (int32_t s = from; s < to; ++s)
            m_track.clampedPitch[s] = std::max(m_track.pitch[s], PitchTrack::kMinimumPitch);
        dropMedian();
        m_mergedSlices += std::max(endSlice - startSlice, 0);

        if (isFinished) {
            if (m_runningWorkers > 0)
                --m_runningWorkers;
            // The seams between parts and the vibrato need pitch from neighbouring workers, so
            // both wait until the last part is in.
            if (m_runningWorkers == 0) {
                completed = true;
                m_track.fixBoundaries(m_parts);
                analyzeWholeVibrato();
                // The asked frames count as done only now. Had they been marked at the request, a
                // run that was replaced would leave gaps that updateVisibleRange never fills.
                if (m_partialRequestPending) {
                    m_partialRequestPending = false;
                    m_doneFrames = m_requestedFrames;
                }
            }
        }
    }
    // Told without the lock, so that they may read the cache.
    if (completed && m_client)
        m_client->pitchCacheUpdated(*this);
    emit updatedPitchCache();
}

void PitchCache::checkFinished()
{
    // When a new run has started in the meantime nothing is sent; its own finishing workers start
    // the timer again.
    if (m_updating && !isUpdating()) {
        m_updating = false;
        emit updateFinished();
    }
}

void PitchCache::runPendingRequest()
{
    // An edit is always recomputed, since the audio under it has changed. A visible range matters
    // only in partial mode and is otherwise dropped.
    if (m_pendingIsEdit)
        updateFrameRange(m_pendingFrames);
    else if (m_partialMode)
        updateVisibleRange(m_pendingFrames);
}

void PitchCache::setSource(const PitchAudioSource* source, bool partialMode, bool recompute)
{
    abortUpdate();
    for (const auto& worker : m_workers)
        worker->setSource(source);
    m_source = source;
    m_partialMode = partialMode;
    m_partialRequestPending = false;
    // The frames done so far belong to the old audio, so in partial mode everything visible has to
    // be computed afresh.
    m_doneFrames = FrameRange();
    const int32_t n = sliceCount();
    m_vibrato.resize(n);
    if (recompute) {
        dropMedian();
        {
            std::unique_lock lock(m_lock);
            m_track.resize(n, true);
        }
        startUpdate(FrameRange(0, n), false);
    }
}

void PitchCache::requestUpdate(const FrameRange& frames, bool isEdit)
{
    // A later request replaces the pending one and restarts the delay, so of a quick series only
    // the last is run.
    m_pendingFrames = frames;
    m_pendingIsEdit = isEdit;
    m_pendingTimer.start();
}

void PitchCache::updateFrameRange(const FrameRange& frames)
{
    dropMedian();
    const int32_t n = sliceCount();
    {
        std::unique_lock lock(m_lock);
        m_track.resize(n, false);
    }
    // An empty range still brings the track to the audio's present length, but nothing is
    // detected.
    if (frames.isEmpty())
        return;
    startUpdate(clampedSlices(frames, n), false);
}

void PitchCache::invalidateFrom(int32_t firstFrame)
{
    dropMedian();
    const int32_t frames = m_source ? m_source->getLength() : 0;
    const int32_t n = sliceCount();
    // With no audio left there is no range to restart, so the whole cache is rebuilt at its
    // minimum of one slice.
    if (frames <= 0) {
        {
            std::unique_lock lock(m_lock);
            m_track.resize(n, true);
        }
        m_vibrato.reset();
        recalculate(false, true);
        return;
    }
    {
        std::unique_lock lock(m_lock);
        m_track.resize(n, false);
    }
    startUpdate(clampedSlices(FrameRange(firstFrame, frames), n), false);
}

void PitchCache::updateVisibleRange(const FrameRange& frames)
{
    // Only what of the asked range is not done yet: the parts before and after doneFrames.
    FrameRange common;
    FrameRange before;
    FrameRange after;
    // With 0 to 1000 done and 500 to 1500 asked for, only 1000 to 1500 is left. If the done part
    // lies in the middle of the asked range, both remainders are joined into one range, and the
    // middle is computed again with them.
    m_doneFrames.subtract(frames, common, before, after, true);
    const int32_t n = sliceCount();
    FrameRange slices;
    bool any = false;
    for (const FrameRange& part : { before, after }) {
        if (part.isEmpty())
            continue;
        const FrameRange partSlices = clampedSlices(part, n);
        if (!any)
            slices = partSlices;
        else
            slices.unite(partSlices);
        any = true;
    }
    if (!any)
        return;
    // Remembered for mergeReport, which turns it into the done range when the run completes, so it
    // must be set before the run starts.
    m_requestedFrames = frames;
    m_partialRequestPending = true;
    {
        std::unique_lock lock(m_lock);
        m_track.resize(n, false);
    }
    startUpdate(slices, true);
}

void PitchCache::appendNewSlices()
{
    std::unique_lock lock(m_lock);
    const int32_t n = sliceCount();
    const int32_t old = m_track.size();
    if (n == old)
        return;
    dropMedian();
    m_track.resize(n, false);
    // Shorter audio needs only the resize above; there is nothing new to detect.
    if (n < old || !m_source)
        return;
    for (int32_t s = old; s < n; ++s)
        detectSlice(s);
    // Starts at the last old slice, because its jump could not take the new neighbour into account
    // before. With 100 old slices, updating begins at 99.
    m_track.updateFrom(old - 1);
    m_track.analyzeVibratoRange(m_vibrato, m_vibratoSettings, old <= 1 ? 0 : old, n, m_slicesPerSecond);
}

void PitchCache::resizeVibrato()
{
    m_vibrato.resize(sliceCount());
}

int32_t PitchCache::pitchWindowSize() const
{
    std::shared_lock lock(m_lock);
    return m_detectorWindow;
}

double PitchCache::rawPitchAt(int32_t frame) const
{
    std::shared_lock lock(m_lock);
    if (m_hop <= 0)
        return 0.0;
    // Takes the slice at or before the position, without interpolation. With a window of 2048 and
    // a hop of 512, frame 0 gives slice 2, the first allowed one, while frame -1 falls to slice 1
    // and reads 0.
    const auto s = static_cast<int64_t>((frame + m_windowSize / 2) / static_cast<double>(m_hop));
    if (s < m_halfWindowSlices || s >= m_track.size())
        return 0.0;
    return m_track.pitch[static_cast<std::size_t>(s)];
}

double PitchCache::pitchAt(int32_t frame) const
{
    std::shared_lock lock(m_lock);
    if (m_hop <= 0)
        return 0.0;
    const std::vector<float>& pitch = m_track.pitch;
    const auto length = static_cast<int64_t>(pitch.size());
    const double x = (frame + m_windowSize / 2) / static_cast<double>(m_hop);
    const auto i0 = static_cast<int64_t>(std::floor(x));
    auto i1 = static_cast<int64_t>(std::ceil(x));
    // On a whole position ceil equals floor; the next slice is still needed as the right-hand
    // neighbour.
    if (i1 == i0)
        i1 = i0 + 1;
    const double t = x - static_cast<double>(i0);
    if (i0 < m_halfWindowSlices || i0 >= length)
        return 0.0;
    const double p0 = pitch[i0];
    if (i1 >= length)
        return p0;
    const double p1 = pitch[i1];
    // Across a jump a curve would pass through pitches that are not in the audio, so the nearer of
    // the two slices is taken as it is.
    if (i0 < static_cast<int64_t>(m_track.jumpCents.size())
        && m_track.jumpCents[i0] > VibratoAnalysis::kJumpLimitCents)
        return t < 0.5 ? p0 : p1;
    const double pm = i0 >= 1 ? pitch[i0 - 1] : 0.0;
    const double p2 = i1 + 1 < length ? pitch[i1 + 1] : 0.0;
    if (i0 >= 1 && i1 + 1 < length && pm > 0.0 && p0 > 0.0 && p1 > 0.0 && p2 > 0.0) {
        // A Catmull-Rom cubic, which passes through p0 at t = 0 and p1 at t = 1. For 200, 210,
        // 230, 240 and t = 0.5, a is 15 and b is -10, giving 220. It can swing below its points,
        // hence the limit at 0.
        const double a = pm - 2.5 * p0 + 2.0 * p1 - 0.5 * p2;
        const double b = (p2 - pm) / 2.0 + 1.5 * (p0 - p1);
        return std::max(((b * t + a) * t + (p1 - pm) / 2.0) * t + p0, 0.0);
    }
    if (p0 > 0.0 && p1 > 0.0)
        return std::max(p0 + t * (p1 - p0), 0.0);
    // At the edge of a voiced stretch the voiced neighbour is taken unchanged: between 0 and 220
    // the answer is 220, not a blend such as 110 that was never detected.
    if (p0 <= 0.0 && p1 > 0.0)
        return p1;
    return std::max(p0, 0.0);
}

bool PitchCache::pitchAndMeanAt(int32_t frame, double* pitch, double* meanPitch) const
{
    if (m_hop <= 0)
        return false;
    const std::vector<float>& pitches = m_track.pitch;
    const std::vector<float>& means = m_vibrato.meanPitch();
    const double x = (frame + m_windowSize / 2) / static_cast<double>(m_hop);
    const auto i0 = static_cast<int64_t>(std::floor(x));
    const auto i1 = static_cast<int64_t>(std::ceil(x));
    // A frame far enough before 0 puts i1 below 0 too: nothing to read there.
    if (i1 < 0 || i1 >= static_cast<int64_t>(pitches.size()) || i1 >= static_cast<int64_t>(means.size()))
        return false;
    // Both curves are read by the same rule, linear between two voiced slices and otherwise the
    // voiced one. The result of the method depends on the pitch alone, so the mean may be 0 even
    // when it returns true.
    const auto interpolated = [&](const std::vector<float>& values) {
        const double v0 = i0 >= 0 ? values[static_cast<std::size_t>(i0)] : 0.0;
        const double v1 = values[static_cast<std::size_t>(i1)];
        if (v0 > 0.0 && v1 > 0.0 && i0 != i1)
            return v0 + (x - static_cast<double>(i0)) * (v1 - v0);
        if (v0 <= 0.0)
            return v1 > 0.0 ? v1 : 0.0;
        return v0;
    };
    *pitch = interpolated(pitches);
    *meanPitch = interpolated(means);
    return *pitch > 0.0;
}

FrameRange PitchCache::slicesInside(const FrameRange& frames, bool roundOutward, double& xs, double& xe) const
{
    const int32_t half = m_windowSize / 2;
    xs = m_hop > 0 ? (static_cast<double>(frames.start) + half) / m_hop : 0.0;
    xe = m_hop > 0 ? (static_cast<double>(frames.end) + half) / m_hop : 0.0;
    // The end is exclusive, hence the + 1. With a window of 2048 and a hop of 512, frames 100 to
    // 1000 lie at 2.2 to 3.95: inward that is slice 3 alone, outward slices 2 to 4. The unrounded
    // positions go back through xs and xe.
    const double first = roundOutward ? std::floor(xs) : std::ceil(xs);
    const double last = (roundOutward ? std::ceil(xe) : std::floor(xe)) + 1.0;
    const double n = m_track.size();
    return FrameRange(
        static_cast<int32_t>(std::max(first, 0.0)), static_cast<int32_t>(std::clamp(last, 0.0, n)));
}

double PitchCache::medianPitch(const FrameRange& frames)
{
    if (m_median >= 0.0 && frames == m_medianFrames)
        return m_median;
    double xs = 0.0;
    double xe = 0.0;
    const FrameRange slices = slicesInside(frames, false, xs, xe);
    const std::vector<float>& pitch = m_track.pitch;
    const std::vector<float>& jumps = m_track.jumpCents;
    const int32_t end = std::min<int32_t>(slices.end, static_cast<int32_t>(jumps.size()));
    int32_t i = slices.start;
    while (i < end && pitch[i] < 1.0f)
        ++i;

    // A stable slice is voiced, follows a voiced slice and steps less than the jump limit; the
    // voiced slice that opens a run of them counts too.
    m_medianValues.clear();
    int32_t runStart = -1;
    for (; i < end; ++i) {
        // For pitches 0, 200, 202, 400, 398, slice 1 opens a run, slice 2 adds 200 and 202, slice
        // 3 jumps and opens another run, and slice 4 adds 400 and 398. A voiced slice with no
        // stable one after it is left out.
        const bool stable
            = i >= 1 && pitch[i] > 1.0f && pitch[i - 1] > 1.0f && jumps[i] < VibratoAnalysis::kJumpLimitCents;
        if (!stable) {
            runStart = pitch[i] > 1.0f ? i : -1;
            continue;
        }
        if (runStart >= 0) {
            m_medianValues.push_back(pitch[runStart]);
            runStart = -1;
        }
        m_medianValues.push_back(pitch[i]);
    }

    const double median = medianOfValues(m_medianValues);
    m_medianFrames = frames;
    m_median = median;
    return median;
}

void PitchCache::sliceMapping(
    const FrameRange& frames, int framesPerStep, SliceMapping& mapping, bool roundOutward) const
{
    const int32_t n = m_track.size();
    if (mapping.frames == frames && mapping.sliceCount == n)
        return;
    double xs = 0.0;
    double xe = 0.0;
    const FrameRange slices = slicesInside(frames, roundOutward, xs, xe);
    mapping.frames = frames;
    mapping.sliceCount = n;
    // Never below 1, so a loop over slices advances: 2048 frames per step and a hop of 512 give 4
    // - 1 = 3, and any step under two hops gives 1.
    mapping.sliceStep = m_hop > 0 ? std::max(framesPerStep / m_hop, 2) - 1 : 1;
    mapping.firstSlice = slices.start;
    mapping.endSlice = slices.end;
    mapping.sliceSpan = xe - xs;
    mapping.sliceCentre = (xs + xe) / 2.0;
    // Maps the span around its centre to -1 to 1: for positions 2 to 10 the centre is 6 and the
    // factor 0.25, so 2 becomes -1 and 10 becomes 1. An empty span gets 0 instead of a division by
    // zero.
    mapping.sliceToUnit = mapping.sliceSpan != 0.0 ? 2.0 / mapping.sliceSpan : 0.0;
    mapping.unitToSlice = mapping.sliceSpan / 2.0;
    mapping.unitOffset = 0.0;
    const double inverseRate = m_sampleRate >= 1.0 ? 1.0 / m_sampleRate : 0.0;
    mapping.startSeconds = frames.start * inverseRate;
    mapping.endSeconds = frames.end * inverseRate;
    const double seconds = mapping.endSeconds - mapping.startSeconds;
    mapping.secondsPerSliceUnit = mapping.sliceSpan != 0.0 ? seconds / mapping.sliceSpan : 0.0;
    mapping.slicesPerSecondUnit = seconds != 0.0 ? mapping.sliceSpan / seconds : 0.0;
    mapping.timeSliceSpan = mapping.sliceSpan;
    mapping.timeSliceCentre = mapping.sliceCentre;
    mapping.centreSeconds = (mapping.startSeconds + mapping.endSeconds) / 2.0;

    const std::vector<double>& cycles = m_vibrato.cyclePositions();
    std::size_t k = 0;
    if (!cycles.empty()) {
        // The binary search needs ascending cycle positions. One cycle before the first found is
        // used, so that a cycle cut by the left edge is included: with cycles at 5, 12, 20 and
        // first slice 10, the search finds index 1 and firstCycle is 0.
        const auto found = std::lower_bound(cycles.begin(), cycles.end(), static_cast<double>(slices.start));
        k = found == cycles.end() ? cycles.size() - 1 : static_cast<std::size_t>(found - cycles.begin());
    }
    mapping.firstCycle = std::max(static_cast<int32_t>(k) - 1, 0);
}

bool PitchCache::generate(bool* deferred, WaveViewLoadListener*)
{
    // The workers always do this job, so the data is not complete on return and the file has to be
    // saved later.
    if (deferred)
        *deferred = true;
    recalculate(false, true);
    return true;
}

QString PitchCache::cacheFilePath(const CacheFileEntryBase& entry) const
{
    const QString folder = entry.cacheFolderPath();
    return folder.isEmpty() ? QString() : folder + entry.cacheName(kCacheKind);
}

bool PitchCache::isCacheValid(const CacheFileEntryBase& entry) const
{
    // The name is checked because an empty one would leave the path pointing at the folder itself,
    // which exists. The disk is asked last, after the cheap tests.
    return entry.fileId() >= 0 && entry.isSourceUnchanged() && entry.isValid(kCacheKind)
        && !entry.cacheName(kCacheKind).isEmpty() && QFileInfo::exists(cacheFilePath(entry));
}

void PitchCache::setCacheValid(CacheFileEntryBase& entry, bool valid)
{
    entry.setValid(kCacheKind, valid);
}

void PitchCache::writeCacheFile(const char* path)
{
    // An unfinished update leaves the track incomplete.
    if (m_runningWorkers > 0)
        return;
    PitchCacheFile::Contents contents;
    contents.sampleRate = m_source ? m_source->getSampleRate() : 0;
    contents.windowSize = m_windowSize;
    contents.hop = m_hop;
    m_settings.saveToText(contents.settingsText, false);
    // Only the pitch is stored; jumps, clamped pitch and vibrato are derived from it again after
    // reading.
    contents.pitch = m_track.pitch;
    PitchCacheFile::write(QString::fromUtf8(path), contents);
}

bool PitchCache::readCacheFile(const char* path)
{
    try {
        PitchCacheFile::Contents contents;
        if (!PitchCacheFile::read(QString::fromUtf8(path), contents))
            return false;
        // Slice numbers mean the same moments only with equal rate, window and hop, so setUp must
        // have run before the file is read.
        if (!m_source || contents.sampleRate != m_source->getSampleRate()
            || contents.windowSize != m_windowSize || contents.hop != m_hop)
            return false;
        Options::AnalyzerData stored;
        if (contents.settingsText.empty()
            || !stored.loadFromText(contents.settingsText.data(), nullptr, contents.settingsText.size())
            || !m_settings.samePitchParameters(stored))
            return false;

        if (static_cast<int32_t>(contents.pitch.size()) != sliceCount()) {
            // Made for audio of another length: computed again.
            recalculate(false, true);
            return true;
        }
        {
            std::unique_lock lock(m_lock);
            m_track.resize(static_cast<int32_t>(contents.pitch.size()), true);
            m_track.pitch = std::move(contents.pitch);
        }
        // The length now matches, so the loaded pitch is kept and only the values derived from it
        // are computed.
        recalculate(true, true);
        return true;
    } catch (const XmlParseError& error) {
        logWarning(QString::asprintf("Could not parse xml content of file %s: '%s'", path, error.what())
                       .toStdString());
    } catch (const std::exception& error) {
        logError(QString::asprintf("Error reading file %s: %s", path, error.what()).toStdString());
    }
    return false;
}
