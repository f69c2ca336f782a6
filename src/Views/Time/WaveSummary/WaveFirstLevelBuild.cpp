/*
 * Builds the finest summary level with one reading thread and several summarising ones. build
 * takes a free run from the pool, reads samples into it and queues it; a worker stores its blocks
 * and puts the run back. A run belongs to one thread at a time, passed on under the pool's mutex,
 * so its reader needs no lock of its own.
 */
#include "Views/Time/WaveSummary/WaveFirstLevelBuild.h"

#include "Engine/Documents/WaveViewLoadListener.h"
#include "Views/Time/WaveSummary/WaveBlockReader.h"
#include "Views/Time/WaveSummary/WaveBlockStats.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace WaveFirstLevelBuild {

namespace {

constexpr int32_t kBlock = WaveChannelSummary::kFirstBlockSize;

struct Run {
    unsigned firstBlock = 0;
    unsigned blocks = 0;
    WaveBlockReader reader;
};

void summarise(Run& run, std::vector<WaveChannelSummary>& channels)
{
    for (std::size_t c = 0; c < channels.size(); ++c) {
        WaveSummaryBlock& level = channels[c].levels[0];
        const float* row = run.reader.row(c);
        // Runs cover separate block numbers, so workers write different entries of the same arrays
        // without a lock.
        for (unsigned i = 0; i < run.blocks; ++i)
            WaveBlockStats::of(row + std::size_t(i) * kBlock, kBlock).storeIn(level, run.firstBlock + i);
    }
}

// The workers, and the runs on their way from the reading thread to them. Its end ends the
// workers: once they have summarised the queued runs after finish(), else after their current run.
class RunPool {
public:
    RunPool(std::vector<WaveChannelSummary>& channels, unsigned workers)
        : m_channels(channels)
        , m_slots(workers + 2) // a run for each worker, and the next ones being read
    {
        // The slots are complete before the first thread starts, and the vector is not resized
        // later, so the queued pointers stay valid.
        for (Run& slot : m_slots) {
            slot.reader.setChannelCount(channels.size());
            m_free.push_back(&slot);
        }
        try {
            for (unsigned i = 0; i < workers; ++i)
                m_threads.emplace_back([this] { work(); });
        } catch (...) {
            // The destructor does not run when a constructor throws, and destroying a joinable
            // std::thread terminates the program, so the threads already started are joined here.
            end();
            throw;
        }
    }
    ~RunPool() { end(); }
    RunPool(const RunPool&) = delete;
    RunPool& operator=(const RunPool&) = delete;

    // A run to read into, once one is free.
    Run& freeRun()
    {
        std::unique_lock lock(m_mutex);
        // Waiting here holds the reader back when the workers lag, which limits the memory to
        // workers + 2 runs.
        m_runFree.wait(lock, [this] { return !m_free.empty(); });
        Run* run = m_free.front();
        m_free.pop_front();
        return *run;
    }
    void queue(Run& run)
    {
        {
            std::lock_guard lock(m_mutex);
            m_ready.push_back(&run);
        }
        m_runReady.notify_one();
    }
    void finish()
    {
        std::lock_guard lock(m_mutex);
        m_finishing = true;
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_runReady.wait(lock, [this] { return !m_ready.empty() || m_ended; });
            // The queue is tested before the end flag, so runs left after finish() are still
            // summarised.
            if (m_ready.empty())
                return;
            Run* run = m_ready.front();
            m_ready.pop_front();
            // Summarising without the lock lets the others work; this run is in neither queue
            // meanwhile.
            lock.unlock();
            summarise(*run, m_channels);
            lock.lock();
            m_free.push_back(run);
            m_runFree.notify_one();
        }
    }
    void end()
    {
        {
            std::lock_guard lock(m_mutex);
            // Without finish(), after a cancel or an exception, the waiting runs are dropped.
            if (!m_finishing)
                m_ready.clear();
            m_ended = true;
        }
        m_runReady.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    std::vector<WaveChannelSummary>& m_channels;
    std::vector<Run> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_runReady;
    std::condition_variable m_runFree;
    std::deque<Run*> m_free;
    std::deque<Run*> m_ready;
    bool m_finishing = false;
    bool m_ended = false;
    std::vector<std::thread> m_threads;
};

} // namespace

bool build(const WaveViewModelDataSource& source, std::vector<WaveChannelSummary>& channels, int workers,
    WaveViewLoadListener* listener)
{
    const unsigned blocks = channels.empty() ? 0 : channels[0].levels[0].size();
    const unsigned runs = blocks / kRunBlocks + (blocks % kRunBlocks != 0 ? 1 : 0);
    if (runs == 0)
        return true;
    // More workers than runs would idle: 600 blocks make runs of 256, 256 and 88, so 8 workers
    // become 3.
    RunPool pool(channels, std::clamp(static_cast<unsigned>(std::max(1, workers)), 1u, runs));
    for (unsigned r = 0; r < runs; ++r) {
        Run& run = pool.freeRun();
        run.firstBlock = r * kRunBlocks;
        run.blocks = std::min(kRunBlocks, blocks - run.firstBlock);
        run.reader.read(source, static_cast<int32_t>(run.firstBlock) * kBlock, static_cast<int32_t>(run.blocks) * kBlock);
        pool.queue(run);
        const unsigned last = run.firstBlock + run.blocks - 1;
        if (listener && !listener->setProgress(double(last) * 100.0 / double(blocks), 100.0))
            return false;
    }
    // The pool's destructor then joins the workers before the caller gets the result.
    pool.finish();
    return true;
}

} // namespace WaveFirstLevelBuild
