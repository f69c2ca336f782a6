/*
 * Lists the applications that play into the PulseAudio server and keeps the process-wide record of
 * this program's own taps. The record combines a count of running taps with the time of the last
 * own change. A recorder pairs each added tap with one removal and marks a change when its capture
 * starts or ends.
 */
#include "Audio/Recorders/CoreAudioTap.h"

#include "Audio/Devices/PulseAudioServer.h"
#include "Core/Log/Logger.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

namespace {

constexpr int fallbackRate = 48000;
constexpr int64_t recentMilliseconds = 3000;

std::atomic<int> s_activeTaps { 0 };
// Steady-clock milliseconds, which mean nothing until s_changed is set: a start value of 0 could
// otherwise pass for a recent change soon after boot.
std::atomic<int64_t> s_lastOwnChange { 0 };
std::atomic<bool> s_changed { false };

int64_t nowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

namespace CoreAudioTap {

bool isProcessTapSupported()
{
    return PulseAudioServer::isReachable();
}

void listTappableApps(std::vector<TapSource>& sources)
{
    sources.clear();
    if (!isProcessTapSupported())
        return;
    PulseAudioServer::State state;
    PulseAudioServer::query(state);
    const int rate = state.sampleRate > 0 ? state.sampleRate : fallbackRate;
    sources.push_back({ QStringLiteral("System audio (all apps)"), QString(), rate });
    const int ownPid = static_cast<int>(getpid());
    int listed = 0;
    for (const PulseAudioServer::PlayingApp& app : state.apps) {
        const QString bundle = QString::fromStdString(app.binary);
        // This program itself and streams without a binary name are logged but not offered; the
        // binary name is what a recorder later matches.
        const bool shown = app.pid != ownPid && !bundle.isEmpty();
        const QString name = app.name.empty() ? bundle : QString::fromStdString(app.name);
        logMessageQString(
            QStringLiteral("CoreAudioTap: process pid=%1 name='%2' bundle='%3' runningOutput=%4 -> %5")
                .arg(app.pid)
                .arg(app.name.empty() ? QStringLiteral("PID %1").arg(app.pid) : name)
                .arg(bundle.isEmpty() ? QStringLiteral("<none>") : bundle)
                .arg(1)
                .arg(shown ? name : QStringLiteral("(skipped)")));
        if (!shown)
            continue;
        // Several streams of one binary share an entry. The system-wide entry has an empty bundle
        // and so never matches here.
        bool present = false;
        for (const TapSource& source : sources)
            present = present || source.bundleId == bundle;
        if (!present) {
            sources.push_back({ QStringLiteral("App audio: ") + name, bundle, rate });
            ++listed;
        }
    }
    logMessageQString(QStringLiteral("CoreAudioTap: listed %1 tappable app(s)").arg(listed));
}

bool isOwnTapRecent()
{
    if (s_activeTaps.load() > 0)
        return true;
    // A change marked at 10000 counts as recent up to 12999 and no longer at 13000.
    return s_changed.load() && nowMilliseconds() - s_lastOwnChange.load() < recentMilliseconds;
}

void markOwnTapChange()
{
    // The time goes in before the flag, so a thread that sees the flag also sees a valid time.
    s_lastOwnChange = nowMilliseconds();
    s_changed = true;
}

void addActiveTap()
{
    ++s_activeTaps;
}

void removeActiveTap()
{
    // A failed exchange reloads the count and the test runs again, so a surplus removal leaves 0
    // and never a negative count.
    int count = s_activeTaps.load();
    while (count > 0 && !s_activeTaps.compare_exchange_weak(count, count - 1)) { }
}

} // namespace CoreAudioTap
