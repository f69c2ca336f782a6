#pragma once

#include "AudioFiles/Formats/AudioInputFormat.h"

class RecorderClient;

// An input stream that hands raw interleaved buffers to one client.
// Threads: start, stop, setClient and setQuiet run on the main thread.
class RecorderBase {
public:
    virtual ~RecorderBase() = default;

    // Whether this recorder serves a recording interface kind (0 PortAudio, 1 RtAudio, 3 tap).
    virtual bool usesApi(int /*kind*/) const { return false; }
    // Whether the selected input can record the format.
    virtual bool supportsFormat(const AudioInputFormat& /*format*/) { return false; }
    virtual bool isRunning() const { return false; }
    // Opens the stream if needed and starts it.
    virtual bool start() = 0;
    // With restart false stops and closes the stream; with restart true starts it again.
    virtual void stop(bool restart) = 0;
    // Not owned.
    virtual void setClient(RecorderClient* client) = 0;
    // A quiet recorder logs no start-up line and shows no missing-device warning.
    virtual void setQuiet(bool /*quiet*/) { }
};
