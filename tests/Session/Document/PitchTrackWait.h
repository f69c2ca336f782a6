#pragma once

#include "Analysis/Pitch/PitchCache.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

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
