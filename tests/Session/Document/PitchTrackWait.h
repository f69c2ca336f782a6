#pragma once

#include "Analysis/Pitch/PitchCache.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Runs the event loop (which merges the pitch workers' reports) until the condition holds; false
// when it still fails after two minutes, a bound for a stuck computation only.
template <typename Condition>
bool runEventsUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Until the cache has told that its running update finished.
inline bool waitForPitchUpdate(PitchCache& cache)
{
    bool finished = false;
    const QMetaObject::Connection connection
        = QObject::connect(&cache, &PitchCache::updateFinished, [&finished] { finished = true; });
    const bool ended = runEventsUntil([&] { return finished; });
    QObject::disconnect(connection);
    return ended;
}

// Waits for the whole computation, then for the merge of its last reports.
inline bool settle(PitchCache& cache)
{
    const bool idle = runEventsUntil([&] { return !cache.isUpdating(); });
    QCoreApplication::processEvents();
    return idle;
}

// A probe of the track: the pitch at a frame within 2 %, or none (below 1 Hz) for 0.
struct PitchProbe {
    int32_t frame;
    double hertz;
};

inline bool matches(const PitchCache& cache, const std::vector<PitchProbe>& probes)
{
    for (const PitchProbe& probe : probes) {
        const double pitch = cache.pitchAt(probe.frame);
        if (probe.hertz > 0.0 ? std::fabs(pitch - probe.hertz) > probe.hertz * 0.02 : pitch >= 1.0)
            return false;
    }
    return true;
}

inline std::string describe(const PitchCache& cache, const std::vector<PitchProbe>& probes)
{
    std::string text;
    for (const PitchProbe& probe : probes)
        text += std::to_string(probe.frame) + ": " + std::to_string(cache.pitchAt(probe.frame)) + " Hz (want "
            + std::to_string(probe.hertz) + ") ";
    return text;
}

// The pitch cache files under folder.
inline std::vector<std::filesystem::path> pitchCacheFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().string().ends_with(".pc.bin"))
            files.push_back(entry.path());
    return files;
}
