#pragma once

// A viewport switch in the draw list: every drawable after it draws into
// its rectangle (device pixels, origin at the bottom left of the target).
//
// Threads: render thread.

#include "Rhi/Base/RhiDrawable.h"

#include <QRectF>

class RhiSetViewport : public RhiDrawable {
public:
    explicit RhiSetViewport(const QRectF& viewport);
    // Always in force, and with no resources of its own to upload.
    bool hasContent() const override { return true; }
    void upload(QRhiResourceUpdateBatch*) override {}
    // Puts its rectangle in force for the drawables that follow.
    void render(QRhiCommandBuffer* cb) override;
    const QRectF& viewport() const { return m_viewport; }

private:
    QRectF m_viewport;
};
