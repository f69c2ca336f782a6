/*
 * Times a pitch recalculation once for each thread count from 1 up to the ideal count, and derives
 * speedup and efficiency from the single-threaded run. The parameterless method drives two passes
 * through the other overload: one reads the signal held in memory, the other reads through a file
 * store. Both passes write to one table, three columns each, so the first column index decides
 * whose results are whose. A stop during the first pass also skips the second.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Analysis/Pitch/PitchCacheThread.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Diagnostics/Signals/SimpleAudioSource.h"
#include "Engine/Documents/StorePitchSource.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Engine/Facade/DeviceOptionsFormatSource.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Restores the process-wide read-cache switch when the test ends, also by an exception.
class ReadCacheSwitch {
public:
    explicit ReadCacheSwitch(bool on) { PitchCacheThread::setReadCacheEnabled(on); }
    // Turns the cache on whatever its state was before, so on counts as the normal state and
    // nested switches would not restore an outer off.
    ~ReadCacheSwitch() { PitchCacheThread::setReadCacheEnabled(true); }
    ReadCacheSwitch(const ReadCacheSwitch&) = delete;
    ReadCacheSwitch& operator=(const ReadCacheSwitch&) = delete;
};

} // namespace

bool CpuBenchmark::runPitchCacheTest(
    const PitchAudioSource& source, const QString& titlePattern, ExportData<float>& table, int firstColumn)
{
    using Clock = std::chrono::steady_clock;
    const int threads = QThread::idealThreadCount();
    if (threads < 1)
        return true;
    double serial = 0.0;
    for (int t = 1; t <= threads; ++t) {
        // The lowest-numbered marker is replaced first, so t fills %1 and the maximum fills %2, as
        // in "3 of 8 threads".
        beginStep(titlePattern.arg(t).arg(threads), 1);
        PitchCache cache(&source, t, nullptr);
        cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
        // The clock starts after construction and setUp, so only the recalculation is measured.
        const auto start = Clock::now();
        cache.recalculate(false, true);
        bool stopped = false;
        // Polls once per millisecond, which keeps the calling thread free to report progress and
        // notice a stop. Percent becomes a fraction, so 40 is reported as 0.4.
        while (cache.isUpdating()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!reportProgress(cache.progressPercent() / 100.0)) {
                stopped = true;
                break;
            }
        }
        if (stopped) {
            // The update is aborted and then waited for before the return destroys the cache.
            cache.abortUpdate();
            cache.waitAndMergeAll();
            return false;
        }
        // The final wait and merge belong to the measured time.
        cache.waitAndMergeAll();
        const double elapsed
            = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count()) / 1e9;
        if (t == 1)
            serial = elapsed;
        // Example: 8 s with one thread and 2.5 s with four give a speedup of 3.2 and an efficiency
        // of 0.8, stored below as 8.
        const double speedup = elapsed > 0.0 ? serial / elapsed : 1.0;
        const double efficiency = speedup / t;
        const std::size_t row = static_cast<std::size_t>(t - 1);
        // Row 0 belongs to one thread. The caller sized the table from its own thread count query,
        // so a count beyond its rows is printed but not stored.
        if (row < table.rowKeys.size()) {
            table.rowKeys[row] = static_cast<float>(t);
            table.columns[static_cast<std::size_t>(firstColumn)][row] = static_cast<float>(elapsed);
            table.columns[static_cast<std::size_t>(firstColumn + 1)][row] = static_cast<float>(speedup);
            table.columns[static_cast<std::size_t>(firstColumn + 2)][row] = static_cast<float>(efficiency * 10.0);
        }
        print(QStringLiteral("Recalculated pitch with %1 threads in %2s (Speed=%3x).\n")
                  .arg(t)
                  .arg(QString::number(elapsed, 'g', 6), QString::number(speedup, 'f', 2)));
    }
    return true;
}

void CpuBenchmark::runPitchCacheTest()
{
    if (!client || !prepareTestFile(kPitchTestFile))
        return;
    const int threads = QThread::idealThreadCount();
    ExportData<float> table(threads,
        { QStringLiteral("Threads"), QStringLiteral("Duration-audioSource"), QStringLiteral("Speedup-audioSource"),
            QStringLiteral("efficiency-audioSource"), QStringLiteral("Duration-fileManager"),
            QStringLiteral("Speedup-fileManager"), QStringLiteral("efficiency-fileManager") });
    bool completed = false;
    {
        // The inner scope ends the switch before the file pass, which therefore runs with the read
        // cache on.
        const ReadCacheSwitch direct(false);
        completed = runPitchCacheTest(*testSource,
            QCoreApplication::translate("QObject", "Recalculating the pitch track from memory, %1 of %2 threads"), table, 0);
    }
    if (!completed)
        return;

    // Each object is built from the one before it, and reverse destruction removes the users
    // first.
    DeviceOptionsManager deviceOptions;
    DeviceOptionsFormatSource deviceFormat(deviceOptions);
    FileManager store(&deviceFormat, nullptr);
    store.openFile(pitchTestFilePath, true);
    const StorePitchSource storeSource(store);
    runPitchCacheTest(storeSource,
        QCoreApplication::translate("QObject", "Recalculating the pitch track from the file, %1 of %2 threads"), table, 3);
}
