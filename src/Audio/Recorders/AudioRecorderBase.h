#pragma once

#include "Audio/Recorders/RecorderBase.h"

#include <QBasicMutex>

#include <atomic>

class DeviceOptionsManager;

// Base of the recorders that read the device options; the mutex guards the stream handle.
// Threads: the client is set on the main thread, also to none while a stream still runs, and read
// by the stream's thread: an atomic, which a callback reads once.
class AudioRecorderBase : public RecorderBase {
public:
    explicit AudioRecorderBase(DeviceOptionsManager* options)
        : m_options(options)
    {
    }

    void setClient(RecorderClient* client) override { m_client.store(client, std::memory_order_release); }
    void setQuiet(bool quiet) override { m_quiet = quiet; }

protected:
    DeviceOptionsManager* m_options;
    mutable QBasicMutex m_mutex;
    std::atomic<RecorderClient*> m_client { nullptr };
    bool m_quiet = false;
    int m_bytesPerFrame = 0;
};
