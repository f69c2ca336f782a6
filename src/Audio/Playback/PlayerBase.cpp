/*
 * Swaps the listener under the mutex its calls run under, and waits for the end by polling.
 */
#include "Audio/Playback/PlayerBase.h"

#include <QMutexLocker>

#include <chrono>
#include <thread>

void PlayerBase::setListener(PlayerListener* listener)
{
    QMutexLocker locker(m_mutex);
    m_listener = listener;
}

void PlayerBase::waitUntilStopped()
{
    while (isPlaying(true))
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
}
