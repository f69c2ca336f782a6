#pragma once

struct WaveFormat;

// Receives the buffers of a recorder.
class RecorderClient {
public:
    // One buffer of interleaved samples in the client's format (bytes = frames x bytes per frame),
    // with the stream clock of the buffer in seconds. Runs on the audio input thread: it must not
    // block for long, and may be called until the recorder's stop returns.
    virtual void onNewBuffer(const void* data, unsigned byteCount, double streamTime) = 0;
    // The format the recorder opens; valid while the client is attached. Called on the thread
    // that starts the recorder.
    virtual const WaveFormat* getRecordingFormat() = 0;
    // The stream ended by itself (its device or its sound server failed or went away) after the
    // last buffer it passed on: no buffer follows until the recorder starts again. Told at most
    // once per start, on the stream's thread: it must only take note.
    virtual void onInputFailed() { }

protected:
    ~RecorderClient() = default;
};
