#pragma once

// Fills under a curve with one colour, from a colour-table entry.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/PolygonSinkRhiBase.h"

class MonochromePolygonSinkRhi : public PolygonSinkRhiBase {
public:
    MonochromePolygonSinkRhi(int colorId, bool blend);

    bool initialize(QRhi* r, QRhiRenderTarget* renderTarget) override;
    void upload(QRhiResourceUpdateBatch* batch) override;
    void setColor(const float* rgba);
    bool matchesStyle(bool monochrome, bool blend) const override;
    const float* color() const { return m_color; }

private:
    float m_color[4] = { 0, 0, 0, 1 };
    bool m_blend;
};
