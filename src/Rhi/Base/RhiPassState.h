#pragma once

// The viewport in force while the renderer records its draw list. QRhi
// takes a viewport only after a pipeline is set (Vulkan reads the pipeline's
// state), so viewport switches are remembered here and applied by each
// drawable right after it binds its pipeline.
//
// Threads: render thread; the state is per thread.

#include "Rhi/Base/RhiIncludes.h"

namespace RhiPassState {
void setViewport(const QRhiViewport& viewport);
void clearViewport();
// Sets the pipeline, then the viewport in force.
void bindPipeline(QRhiCommandBuffer* cb, QRhiGraphicsPipeline* pipeline);
}
