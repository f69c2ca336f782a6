#pragma once

#include "Audio/Playback/SpscRing.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QSocketNotifier;

// Hands small messages from an audio thread to the thread that made the mailbox, without waiting,
// allocating or logging on the audio side: a single-producer single-consumer ring and an eventfd
// whose notifier wakes the owner's event loop, which then runs the handler for each message.
// Threads: post runs on one audio thread at a time (a player's callback or its stream-finished
// notification); the handler and deliver run on the owning thread.
class AudioThreadMailbox : public QObject {
public:
    explicit AudioThreadMailbox(std::function<void(int64_t)> handler);
    ~AudioThreadMailbox() override;
    AudioThreadMailbox(const AudioThreadMailbox&) = delete;
    AudioThreadMailbox& operator=(const AudioThreadMailbox&) = delete;

    // Audio thread. False when the ring is full and the message was dropped.
    bool post(int64_t message);
    // Owning thread: runs the handler for every message posted so far.
    void deliver();

private:
    std::function<void(int64_t)> m_handler;
    SpscRing<int64_t, 64> m_ring;
    int m_eventFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
