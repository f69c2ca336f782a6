/*
 * Keeps one pitch value per hop of the source and has workers recompute ranges of them in the
 * background. Requests become slice ranges and meet in startUpdate(), which splits the range among
 * the workers under a new update ID; their reports come back as signals, and mergeReport() copies
 * them into the track. When the last part is in, the seams are fixed, the vibrato is analysed and
 * the client is told. recalculate() and appendNewSlices() can also detect slices in the calling
 * thread. Code that changes pitch values holds the write lock, and the update ID keeps outdated
 * reports out.
 */
#include "Analysis/PitchCache.h"

#include "Analysis/PitchAudioSource.h"
#include "Analysis/PitchCacheThread.h"
#include "Analysis/PitchRecord.h"
#include "Analysis/SliceRanges.h"

#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>

namespace {

// 0 asks for 60 percent of the ideal thread count, so 8 threads give 4.8, rounded to 5. Negative
// counts end up as 1.
int workerCountFor(int threadCount)
{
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
    // With Qt's automatic connection a signal emitted in another thread is queued, and the slot
    // runs in the cache's own thread. The connections are kept so that the destructor can cut
    // them.
    m_connections.push_back(connect(this, &PitchCache::threadReportedNewData, this, &PitchCache::mergeReport));
    // Each finish restarts the single-shot timer, so checkFinished() runs once after the last of a
    // burst. The overload without arguments keeps the update ID from being taken as an interval.
    m_connections.push_back(
        connect(this, &PitchCache::threadFinished, &m_finishTimer, qOverload<>(&QTimer::start)));
    m_connections.push_back(connect(&m_finishTimer, &QTimer::timeout, this, &PitchCache::checkFinished));
    m_connections.push_back(connect(&m_pendingTimer, &QTimer::timeout, this, &PitchCache::runPendingRequest));
}

PitchCache::~PitchCache()
{
    // The flag comes first, so that a worker still running emits no more signals through the
    // cache. updateFinished() pairs an updateStarted() already sent, and the workers are waited
    // for while the members still exist.
    m_destroying.store(true);
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    if (m_updating) {
        m_updating = false;
        emit updateFinished();
    }
    abortAndWait();
}

int32_t PitchCache::sliceCount() const
{
    const int32_t frames = m_source ? m_source->getLength() : 0;
    // Slice 0 counts as well, so even an empty source has one slice; a hop of 100 and 1050 frames
    // give 10 + 1 = 11.
    return static_cast<int32_t>(m_slicesPerFrame * frames) + 1;
}

FrameRange PitchCache::clampedSlices(const FrameRange& frames, int32_t n) const
{
    FrameRange slices = slicesForFrames(m_windowSize, m_hop, m_slicesPerFrame, frames);
    // The end is clamped first because start is then held to it; a range beyond the track becomes
    // empty.
    slices.end = std::clamp(slices.end, 0, n);
    slices.start = std::clamp(slices.start, 0, slices.end);
    return slices;
}

bool PitchCache::setUp(
    const Options::AnalyzerData& data, const Options::VibratoDisplaySettings& vibrato, bool force)
{
    const int sampleRate = m_source ? m_source->getSampleRate() : 0;
    // Values derived from the source are compared too, so a changed sample rate or length leads to
    // a new set-up even with equal settings.
    if (!force && m_settings.samePitchParameters(data) && m_vibratoSettings.sameParameters(vibrato)
        && m_analyzer.sampleRate() == sampleRate
        && m_analyzer.framesPerUpdate() == static_cast<int32_t>(m_buffer.size()) && sliceCount() == m_track.size())
        return false;

    m_settings = data;
    m_settings.setUpForPitchAnalysis(sampleRate);
    if (m_settings.numPointsPerHDTransform < Options::AnalyzerData::kMaxPointsPerTransform)
        m_settings.setNumPointsPerHDTransform(Options::AnalyzerData::kMaxPointsPerTransform);
    m_vibratoSettings = vibrato;

    // The order matters from here: the detector is initialised before its window size is read, and
    // the analyser before m_windowSize, on which the workers, the buffer and m_halfWindowSlices
    // depend. No pitch is computed here; the caller has to start that.
    QWriteLocker lock(&m_lock);
    m_detector.initTartini(sampleRate, m_settings);
    m_sampleRate = sampleRate;
    m_analyzer.initializeAnalyzer(sampleRate, m_settings, false);
    m_windowSize = m_analyzer.framesPerUpdate();
    m_detectorWindow = m_detector.getPitchFilterSize();
    // 44100 samples per second at a resolution of 100 give a hop of 441. The slice rates below
    // come from the rounded hop, not the requested resolution, so that slices and frames stay in
    // step.
    m_hop = static_cast<int32_t>(std::lround(sampleRate / std::max(1.0, m_settings.vibratoTimeResolution)));
    m_slicesPerSecond = m_hop > 0 ? m_sampleRate / m_hop : 0.0;
    m_slicesPerFrame = m_hop > 0 ? 1.0 / m_hop : 0.0;
    for (const auto& worker : m_workers)
        worker->setUp(m_settings, m_windowSize, m_hop);
    m_buffer.assign(static_cast<std::size_t>(m_windowSize), 0.0f);
    m_halfWindowSlices = m_hop > 0 ? (m_windowSize / 2) / m_hop : 0;
    m_track.resize(sliceCount(), true);
    m_vibrato.reset();
    return true;
}

// The window of slice s ends at frame m_hop * s: with a hop of 441 and a window of 2048, slice 10
// reads frames 2362 to 4409 and is centred on 3386. The pitch before it serves as a hint, so
// slices have to be detected in ascending order. Needs a source, and the caller must hold the
// write lock.
void PitchCache::detectSlice(int32_t s)
{
    m_source->readFirstChannel(m_buffer.data(), m_hop * s - m_windowSize, m_windowSize);
    PitchRecord record;
    const float hint = s > 0 ? m_track.pitch[s - 1] : 0.0f;
    const bool found = m_analyzer.calculatePitch(m_buffer.data(), record, hint);
    m_track.pitch[s] = found ? static_cast<float>(record.frequency) : 0.0f;
}

void PitchCache::analyzeWholeVibrato()
{
    m_vibrato.resize(m_track.size());
    m_track.analyzeVibrato(m_vibrato, m_vibratoSettings, m_slicesPerSecond);
}

bool PitchCache::recalculate(bool keepIfSameSize, bool allowBackground)
{
    const int32_t n = sliceCount();
    {
        QWriteLocker lock(&m_lock);
        // With the same size and keepIfSameSize no pitch is detected; the steps below run on the
        // existing values. Detection in this thread keeps the write lock throughout, so readers
        // wait until it is done.
        if (!(keepIfSameSize && m_track.size() == n)) {
            m_track.resize(n, true);
            if (allowBackground) {
                // startUpdate() takes this lock itself.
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
    // The new update ID voids the reports of the running job, so its range has to be taken in
    // here, or slices it has cleared but not delivered would stay without pitch.
    if (m_runningWorkers > 0 && range != m_currentSlices)
        range.unite(m_currentSlices);
    // The track must already have its new length, as slices beyond it are cut off here.
    range.end = std::clamp(range.end, 0, m_track.size());
    range.start = std::clamp(range.start, 0, range.end);
    if (range.isEmpty()) {
        analyzeWholeVibrato();
        return;
    }

    m_currentSlices = range;
    {
        QWriteLocker lock(&m_lock);
        PitchTrack::clearRange(m_track.pitch, range);
    }
    m_vibrato.clearMean(range);
    range.splitEvenly(workerCount(), m_parts);
    // There may be more workers than slices, so parts with nothing to do are left out.
    // mergeReport() counts down from this number to find the end of the job.
    m_runningWorkers = static_cast<int>(
        std::count_if(m_parts.begin(), m_parts.end(), [](const FrameRange& part) { return !part.isEmpty(); }));
    m_partialRequestPending = partial;
    m_totalSlices = range.length();
    m_mergedSlices = 0;
    // Raised before the workers get their parts, so that reports still on their way from the
    // previous job no longer match.
    const unsigned id = ++m_updateID;
    for (std::size_t i = 0; i < m_workers.size(); ++i)
        m_workers[i]->recalculate(m_parts[i], id);
    // A job that replaces a running one is not announced again; listeners see one start and one
    // finish for the whole chain.
    if (!m_updating) {
        m_updating = true;
        emit updateStarted();
    }
}

bool PitchCache::isUpdating() const
{
    // Asks the workers themselves, whereas m_updating stays set until checkFinished() or the
    // destructor clears it.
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
    // All workers are told to stop before the first wait, so they can wind down side by side.
    abortUpdate();
    for (const auto& worker : m_workers)
        worker->waitForJob();
}

void PitchCache::waitAndMergeAll()
{
    for (const auto& worker : m_workers) {
        worker->waitForJob();
        // A start of -1 flagged as a first report makes mergeReport() take everything the worker
        // has done so far.
        mergeReport(true, true, worker->index(), m_updateID.load(), -1, 0);
    }
}

void PitchCache::updateThreadHasNewData(
    bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID, int startSlice, int endSlice)
{
    // Stale reports are dropped early here. mergeReport() tests the ID again, since a new job can
    // begin while the signal is queued.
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
        QWriteLocker lock(&m_lock);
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
        // A worker numbers its track from the start of its part: for a part from slice 100, a
        // later report of 140 to 150 is widened to start at 139 and copied from local 39 up to,
        // but not including, 50.
        const int32_t localFrom = from - worker.range().start;
        const int32_t localTo = to - worker.range().start;
        const auto localSize = static_cast<int32_t>(std::min(local.pitch.size(), local.jumpCents.size()));
        const auto ownSize = static_cast<int32_t>(std::min(m_track.pitch.size(), m_track.jumpCents.size()));
        // Sizes are the shorter of pitch and jumpCents, since both are copied with the same
        // indices.
        if (from > to || localFrom < 0 || localTo > localSize || to > ownSize)
            return;
        std::copy(local.pitch.begin() + localFrom, local.pitch.begin() + localTo, m_track.pitch.begin() + from);
        std::copy(local.jumpCents.begin() + localFrom, local.jumpCents.begin() + localTo,
            m_track.jumpCents.begin() + from);
        // The cache's clamped pitch follows the merged pitch, so that it always has the track's length.
        m_track.clampedPitch.resize(m_track.pitch.size(), PitchTrack::kMinimumPitch);
        for (int32_t s = from; s < to; ++s)
            m_track.clampedPitch[s] = std::max(m_track.pitch[s], PitchTrack::kMinimumPitch);
        m_mergedSlices += std::max(endSlice - startSlice, 0);

        if (isFinished) {
            if (m_runningWorkers > 0)
                --m_runningWorkers;
            // Seams and vibrato reach across parts, so both wait for the last one. The requested
            // frames count as done from here on, not from the request.
            if (m_runningWorkers == 0) {
                completed = true;
                m_track.fixBoundaries(m_parts);
                analyzeWholeVibrato();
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
    // If a newer job is running by now nothing happens, and the end of that job starts the timer
    // again.
    if (m_updating && !isUpdating()) {
        m_updating = false;
        emit updateFinished();
    }
}

void PitchCache::runPendingRequest()
{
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
    // The frames noted as done belong to the previous source; kept, they would make
    // updateVisibleRange() skip frames of the new one.
    m_doneFrames = FrameRange();
    const int32_t n = sliceCount();
    m_vibrato.resize(n);
    if (recompute) {
        {
            QWriteLocker lock(&m_lock);
            m_track.resize(n, true);
        }
        startUpdate(FrameRange(0, n), false);
    }
}

void PitchCache::requestUpdate(const FrameRange& frames, bool isEdit)
{
    // A later request replaces an earlier one that is still waiting; the two ranges are not
    // joined. Restarting the timer lets a burst of requests end in one update.
    m_pendingFrames = frames;
    m_pendingIsEdit = isEdit;
    m_pendingTimer.start();
}

void PitchCache::updateFrameRange(const FrameRange& frames)
{
    // The track gets its new length before startUpdate(), which clamps to it. An empty range
    // changes nothing but the length.
    const int32_t n = sliceCount();
    {
        QWriteLocker lock(&m_lock);
        m_track.resize(n, false);
    }
    if (frames.isEmpty())
        return;
    startUpdate(clampedSlices(frames, n), false);
}

void PitchCache::invalidateFrom(int32_t firstFrame)
{
    const int32_t frames = m_source ? m_source->getLength() : 0;
    const int32_t n = sliceCount();
    // An empty source still has one slice, which goes through a full background run.
    if (frames <= 0) {
        {
            QWriteLocker lock(&m_lock);
            m_track.resize(n, true);
        }
        m_vibrato.reset();
        recalculate(false, true);
        return;
    }
    {
        QWriteLocker lock(&m_lock);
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
    m_doneFrames.subtract(frames, common, before, after, true);
    const int32_t n = sliceCount();
    FrameRange slices;
    bool any = false;
    for (const FrameRange& part : { before, after }) {
        if (part.isEmpty())
            continue;
        const FrameRange partSlices = clampedSlices(part, n);
        // startUpdate() takes a single range, so the parts on both sides of the finished one are
        // joined.
        if (!any)
            slices = partSlices;
        else
            slices.unite(partSlices);
        any = true;
    }
    if (!any)
        return;
    // Must be set before the job starts, since mergeReport() copies it to m_doneFrames at the end.
    m_requestedFrames = frames;
    m_partialRequestPending = true;
    {
        QWriteLocker lock(&m_lock);
        m_track.resize(n, false);
    }
    startUpdate(slices, true);
}

void PitchCache::appendNewSlices()
{
    QWriteLocker lock(&m_lock);
    const int32_t n = sliceCount();
    const int32_t old = m_track.size();
    if (n == old)
        return;
    m_track.resize(n, false);
    // A shorter track needs no detection, and without a source there is nothing to read.
    if (n < old || !m_source)
        return;
    for (int32_t s = old; s < n; ++s)
        detectSlice(s);
    // Begins at the last old slice, so the step from it to the first new one is covered. The hint
    // for the first new slice comes from there as well.
    m_track.updateFrom(old - 1);
    // A track of at most one slice is what an empty source leaves, so the analysis is given 0,
    // which VibratoAnalysis takes as a fresh start.
    m_track.analyzeVibratoRange(m_vibrato, m_vibratoSettings, old <= 1 ? 0 : old, n, m_slicesPerSecond);
}

void PitchCache::resizeVibrato()
{
    m_vibrato.resize(sliceCount());
}

int32_t PitchCache::pitchWindowSize() const
{
    QReadLocker lock(&m_lock);
    return m_detectorWindow;
}

double PitchCache::rawPitchAt(int32_t frame) const
{
    QReadLocker lock(&m_lock);
    if (m_hop <= 0)
        return 0.0;
    // Reverses the placement in detectSlice(): with a hop of 441 and a window of 2048, frame 3386
    // gives (3386 + 1024) / 441 = slice 10. Slices below m_halfWindowSlices are centred before
    // frame 0 and report no pitch.
    const auto s = static_cast<int64_t>((frame + m_windowSize / 2) / static_cast<double>(m_hop));
    if (s < m_halfWindowSlices || s >= m_track.size())
        return 0.0;
    return m_track.pitch[static_cast<std::size_t>(s)];
}

double PitchCache::pitchAt(int32_t frame) const
{
    QReadLocker lock(&m_lock);
    if (m_hop <= 0)
        return 0.0;
    const std::vector<float>& pitch = m_track.pitch;
    const auto length = static_cast<int64_t>(pitch.size());
    const double x = (frame + m_windowSize / 2) / static_cast<double>(m_hop);
    const auto i0 = static_cast<int64_t>(std::floor(x));
    auto i1 = static_cast<int64_t>(std::ceil(x));
    // On an exact slice t is 0, and the following slice still serves as the right neighbour.
    if (i1 == i0)
        i1 = i0 + 1;
    const double t = x - static_cast<double>(i0);
    if (i0 < m_halfWindowSlices || i0 >= length)
        return 0.0;
    const double p0 = pitch[i0];
    if (i1 >= length)
        return p0;
    const double p1 = pitch[i1];
    // Values between two notes far apart would belong to neither, so the nearer slice is taken
    // unblended.
    if (i0 < static_cast<int64_t>(m_track.jumpCents.size())
        && m_track.jumpCents[i0] > VibratoAnalysis::kJumpLimitCents)
        return t < 0.5 ? p0 : p1;
    const double pm = i0 >= 1 ? pitch[i0 - 1] : 0.0;
    const double p2 = i1 + 1 < length ? pitch[i1 + 1] : 0.0;
    // Catmull-Rom cubic through p0 and p1, with the outer slices setting the slopes. For 438, 440,
    // 444, 446 and t = 0.5, a is 3 and b is -2, which gives 442. It needs four voiced slices, as a
    // 0 among them would bend the curve; with just the inner two, a straight line is used.
    if (i0 >= 1 && i1 + 1 < length && pm > 0.0 && p0 > 0.0 && p1 > 0.0 && p2 > 0.0) {
        const double a = pm - 2.5 * p0 + 2.0 * p1 - 0.5 * p2;
        const double b = (p2 - pm) / 2.0 + 1.5 * (p0 - p1);
        return std::max(((b * t + a) * t + (p1 - pm) / 2.0) * t + p0, 0.0);
    }
    if (p0 > 0.0 && p1 > 0.0)
        return std::max(p0 + t * (p1 - p0), 0.0);
    // At the edge of a gap the voiced side holds for the whole step, so the pitch does not slide
    // towards 0.
    if (p0 <= 0.0 && p1 > 0.0)
        return p1;
    return std::max(p0, 0.0);
}
