/*
 * post puts a message in the ring and then bumps the eventfd; the notifier wakes the owner's loop,
 * where deliver resets the eventfd and empties the ring. Without an eventfd nothing wakes the
 * owner, and messages wait until it calls deliver itself.
 */
#include "Audio/Playback/AudioThreadMailbox.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

AudioThreadMailbox::AudioThreadMailbox(std::function<void(int64_t)> handler)
    : m_handler(std::move(handler))
    , m_eventFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_eventFd >= 0) {
        m_notifier = new QSocketNotifier(m_eventFd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { deliver(); });
    }
}

AudioThreadMailbox::~AudioThreadMailbox()
{
    delete m_notifier;
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

bool AudioThreadMailbox::post(int64_t message)
{
    if (!m_ring.push(message))
        return false;
    if (m_eventFd >= 0) {
        const uint64_t one = 1;
        // A full counter still wakes the reader; nothing to do on failure.
        [[maybe_unused]] const ssize_t written = ::write(m_eventFd, &one, sizeof one);
    }
    return true;
}

void AudioThreadMailbox::deliver()
{
    // Reset before draining: a message posted meanwhile sets the counter again and causes another
    // wake-up, whereas resetting afterwards could leave it stranded in the ring.
    if (m_eventFd >= 0) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = ::read(m_eventFd, &count, sizeof count);
    }
    while (auto message = m_ring.pop()) {
        if (m_handler)
            m_handler(*message);
    }
}
