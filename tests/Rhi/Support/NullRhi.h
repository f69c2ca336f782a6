#pragma once

// A QRhi on the Null backend with a small texture render target: resources
// create without a GPU, for tests of the drawables' bookkeeping.

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRenderContext.h"

#include <memory>

namespace RhiTest {

class NullRhi {
public:
    NullRhi();
    ~NullRhi();

    QRhi* rhi() const { return m_rhi.get(); }
    QRhiRenderTarget* target() const { return m_target.get(); }
    // A context with a fresh update batch (released by the destructor of the next call's owner).
    RhiRenderContext context();
    // Destroys the QRhi (its cleanup callbacks run).
    void destroy();

private:
    std::unique_ptr<QRhi> m_rhi;
    std::unique_ptr<QRhiTexture> m_texture;
    std::unique_ptr<QRhiRenderPassDescriptor> m_pass;
    std::unique_ptr<QRhiTextureRenderTarget> m_target;
};
}
