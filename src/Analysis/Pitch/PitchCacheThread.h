#pragma once

#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"
#include "Analysis/Pitch/PitchTrack.h"
#include "Analysis/Pitch/Tartini3.h"
#include "Core/Frames/FrameRange.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class PitchAudioSource;
class PitchUpdateThreadClient;
class QRunnable;
namespace Options {
class AnalyzerData;
}

// Computes one part of a pitch cache's slices as a job on the global thread pool: reads the window
// of each slice, runs its own analyzer and detector on it, keeps the results in a local track and
// reports them in batches to its client.
// Threads: construction, setUp, recalculate, setSource and destruction run on the cache's (main)
// thread; the job runs on a pool thread and is the only user of the analyzer, detector, buffer and
// reader while it runs. Every operation that changes them, and the destructor, first stops and
// waits for the job, so that nothing the job reads goes or changes under it: the job holds no
// lock; jobRunning, under the job mutex, says whether it still may touch this object, and the job
// clears it as its very last step. The cache reads the local track and doneUpTo only for a report
// the job has sent, or after waiting. The client and the source are not owned.
class PitchCacheThread {
public:
    // Slices between two reports, at the least.
    static constexpr int kReportSlices = 512;
    // Milliseconds between two reports, at the least.
    static constexpr int kReportIntervalMs = 40;

    PitchCacheThread(PitchUpdateThreadClient* client, const PitchAudioSource* source, int index);
    ~PitchCacheThread();
    PitchCacheThread(const PitchCacheThread&) = delete;
    PitchCacheThread& operator=(const PitchCacheThread&) = delete;

    void setUp(const Options::AnalyzerData& settings, int windowSize, int hop);
    // Starts a job over the slices (an empty range starts nothing).
    void recalculate(const FrameRange& slices, unsigned updateID);
    // Stops and waits for the job, then reads the new source, through a read cache of its own
    // while the switch is on.
    void setSource(const PitchAudioSource* source);
    // Clears the run flag: the job stops before its next slice.
    void stop() { m_run.store(0, std::memory_order_release); }
    // Returns once the job has ended; a job that no pool thread has started yet runs here.
    void waitForJob();
    bool isRunning() const;

    // The process-wide switch of read-through caching (on at start).
    static void setReadCacheEnabled(bool on);
    static bool readCacheEnabled();

    const FrameRange& range() const { return m_range; }
    int32_t base() const { return m_base; }
    int32_t doneUpTo() const { return m_doneUpTo.load(std::memory_order_acquire); }
    int32_t slicesDone() const { return m_slicesDone.load(std::memory_order_relaxed); }
    const PitchTrack& localTrack() const { return m_track; }
    int index() const { return m_index; }

private:
    // The pool thread's task: the job, the client's notice, then the end of jobRunning.
    void runJob(unsigned updateID);
    void job();
    // Post-processes the local track for a report of [reported, doneUpTo) and sends it.
    void report(bool isFinished, int32_t reported, int32_t doneUpTo);
    const PitchAudioSource* reader() const;
    // The source's cached reader for this worker, while the switch is on.
    void makeReadCache();

    PitchUpdateThreadClient* m_client;
    int m_windowSize = 0;
    int m_hop = 0;
    const PitchAudioSource* m_source;
    std::unique_ptr<PitchAudioSource> m_readCache;
    FrequencyAndPitchAnalyzer m_analyzer;
    tartini::Tartini3 m_detector;
    int m_index;
    std::atomic<int> m_run { 0 };
    std::atomic<int32_t> m_slicesDone { 0 };
    mutable std::mutex m_jobMutex;
    std::condition_variable m_jobEnded;
    bool m_jobRunning = false;
    // The pool's task of the job until it starts (then the pool owns it); under the job mutex.
    QRunnable* m_queuedTask = nullptr;
    std::chrono::steady_clock::time_point m_jobStart;
    FrameRange m_range;
    int32_t m_base = 0;
    std::atomic<int32_t> m_doneUpTo { 0 };
    unsigned m_updateID = 0;
    std::vector<float> m_window;
    PitchTrack m_track;
};
