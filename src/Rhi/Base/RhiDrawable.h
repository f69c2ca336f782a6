#pragma once

// What the renderer's draw list holds: content of the frame, its uploads
// and its draw commands.
//
// Threads: render thread only.

class QRhiCommandBuffer;
class QRhiResourceUpdateBatch;

class RhiDrawable {
public:
    virtual ~RhiDrawable();
    // Drops the frame's content; overrides empty their own and reset queuedThisFrame.
    virtual void clear();
    virtual bool hasContent() const = 0;
    virtual void upload(QRhiResourceUpdateBatch* batch) = 0;
    virtual void render(QRhiCommandBuffer* cb) = 0;

    bool isInitialized() const { return initialized; }
    bool isQueuedThisFrame() const { return queuedThisFrame; }

protected:
    bool initialized = false;
    bool queuedThisFrame = false;

    friend class RhiRenderer;
};
