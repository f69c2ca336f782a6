#pragma once

// A drawable that owns graphics resources of one QRhi. Resources are made by
// initialize on the render thread, released when the QRhi goes away (through
// the cleanup hook) or the device is lost, and rebuilt on a later frame.
//
// Threads: render thread only.

#include "Rhi/Base/RhiCleanupHook.h"
#include "Rhi/Base/RhiDrawable.h"

#include <string>

class QRhi;
class QRhiRenderTarget;
class RhiRenderer;
struct RhiRenderContext;

class RhiDrawableItem : public RhiDrawable {
public:
    ~RhiDrawableItem() override;

    // Overrides free their own resources and end by calling this one.
    virtual void releaseGraphicsResources();
    virtual void uploadStaticData(QRhiResourceUpdateBatch* batch) = 0;
    virtual void onResize(int width, int height, double devicePixelRatio) = 0;
    virtual void ensureBuffers() = 0;
    virtual bool initialize(QRhi* rhi, QRhiRenderTarget* renderTarget) = 0;

    // Builds the drawable for ctx.rhi; false when it was not built. A failed
    // initialize sets the graphics-failure flag; a device lost meanwhile
    // rolls the build back without it.
    bool initializeAndUpload(RhiRenderContext& ctx);
    // Appends the drawable to the frame's draw list, at most once, when it is
    // initialised and has content.
    void enqueue(RhiRenderer& renderer);

    QRhi* graphicsRhi() const { return rhi; }
    // The class name, for diagnostics.
    const char* className() const;

protected:
    QRhi* rhi = nullptr;
    RhiCleanupHook cleanupHook;

private:
    mutable std::string m_className;
};
