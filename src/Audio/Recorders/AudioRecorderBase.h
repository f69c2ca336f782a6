#pragma once

#include "Audio/Recorders/RecorderBase.h"

#include <QBasicMutex>

class DeviceOptionsManager;

// Base of the recorders that read the device options; the mutex guards the stream handle.
class AudioRecorderBase : public RecorderBase {
public:
    explicit AudioRecorderBase(DeviceOptionsManager* options)
        : m_options(options)
    {
    }

    void setClient(RecorderClient* client) override { m_client = client; }
    void setQuiet(bool quiet) override { m_quiet = quiet; }

protected:
    DeviceOptionsManager* m_options;
    mutable QBasicMutex m_mutex;
    RecorderClient* m_client = nullptr;
    bool m_quiet = false;
    int m_bytesPerFrame = 0;
};
