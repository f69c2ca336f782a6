/*
 * A request reaches the system in two steps: the object counts recordings and notes playback, and
 * apply hands a changed wish to a pool thread through assertionWanted. assertionStep then creates
 * or releases the assertion to match. Recordings act at once, while a change of playback waits for
 * the timer, whose tick decides from the state it finds then.
 */
#include "Audio/Devices/SleepBlocker.h"

#include "Core/Log/Logger.h"
#include "Platform/IOKit/PowerAssertions.h"

#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace {

std::mutex assertionMutex;
std::atomic<bool> assertionWanted { false };
std::atomic<uint32_t> assertionHeld { 0 };
std::atomic<int32_t> assertionResult { IOKit::kIOReturnSuccess };

// Brings the assertion to the latest wanted state, so steps that the pool runs out of order
// never leave an assertion behind that nobody wants.
void assertionStep()
{
    std::lock_guard lock(assertionMutex);
    // The wish is read when the step runs, not when it was queued: with nothing held, a wish that
    // went on and off before the first step ran makes both steps find false and call nothing.
    const bool wanted = assertionWanted.load();
    IOKit::IOReturn result = IOKit::kIOReturnSuccess;
    if (wanted && assertionHeld.load() == 0) {
        IOKit::IOPMAssertionID id = 0;
        result
            = IOKit::IOPMAssertionCreateWithName(QString::fromLatin1(IOKit::kIOPMAssertionTypeNoDisplaySleep),
                IOKit::kIOPMAssertionLevelOn, QStringLiteral("keep awake"), &id);
        if (result == IOKit::kIOReturnSuccess)
            assertionHeld.store(id);
    } else if (!wanted && assertionHeld.load() != 0) {
        result = IOKit::IOPMAssertionRelease(assertionHeld.load());
        assertionHeld.store(0);
    } else {
        return;
    }
    assertionResult.store(result);
    if (result != IOKit::kIOReturnSuccess)
        logMessage("SleepBlocker: display sleep assertion call failed, result " + std::to_string(result));
}

} // namespace

SleepBlocker::SleepBlocker()
    : m_timer(this, kPlaybackDelayMs)
{
    m_timer.setInterval(kPlaybackDelayMs);
}

void SleepBlocker::setPlaying()
{
    m_playing = true;
    m_timer.start();
}

void SleepBlocker::clearPlaying()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_timer.start();
}

void SleepBlocker::beginRecording()
{
    ++m_recordings;
    apply(true);
}

void SleepBlocker::endRecording()
{
    if (m_recordings >= 1)
        --m_recordings;
    // Playback counts here even before its 30 s have passed, so the assertion is not dropped and
    // taken again when a recording ends during playback.
    apply(m_recordings > 0 || m_playing);
}

bool SleepBlocker::tick()
{
    m_timer.stop();
    apply(m_playing || m_recordings > 0);
    return false;
}

void SleepBlocker::apply(bool wanted)
{
    if (wanted == m_held)
        return;
    m_held = wanted;
    assertionWanted.store(wanted);
    QThreadPool::globalInstance()->start(assertionStep);
}

uint32_t SleepBlocker::assertionId()
{
    return assertionHeld.load();
}

int32_t SleepBlocker::lastResult()
{
    return assertionResult.load();
}
