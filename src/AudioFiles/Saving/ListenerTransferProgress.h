#pragma once

#include "AudioFiles/Store/TransferProgress.h"

#include <cstdint>

class MediaProgressListener;

// Shows a long copy of frames as a percentage of a known total. Main thread only; the
// listener is not owned.
class ListenerTransferProgress : public TransferProgress {
public:
    ListenerTransferProgress(MediaProgressListener* listener, int64_t total);
    // Shows "Writing file contents to disk".
    void start();
    bool addFrames(int64_t frames) override;

private:
    MediaProgressListener* m_listener;
    int64_t m_copied = 0;
    int64_t m_total;
};
