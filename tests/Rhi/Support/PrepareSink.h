#pragma once

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRenderContext.h"

namespace RhiTest {
// Builds the sink on first use, sizes it to the render target and clears it;
// false when it cannot draw this frame.
template <typename Sink>
bool prepare(Sink& sink, RhiRenderContext& ctx)
{
    if (!sink.isInitialized() && !sink.initializeAndUpload(ctx))
        return false;
    const QSize size = ctx.renderTarget->pixelSize();
    sink.onResize(size.width(), size.height(), 1.0);
    sink.clear();
    return true;
}
}
