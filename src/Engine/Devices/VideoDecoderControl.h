#pragma once

// The video decoders' power handling: suspend releases decoder surfaces, resume makes them again.
// The video layer implements it and installs it on the engine. Threads: main thread only.
class VideoDecoderControl {
public:
    virtual ~VideoDecoderControl() = default;
    virtual void suspend() = 0;
    virtual void resume() = 0;
};
