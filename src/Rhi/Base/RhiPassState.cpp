/*
 * Remembers a viewport per thread and replays it after each pipeline bind. clearViewport() drops
 * only the flag; the old viewport value is then not read.
 */
#include "Rhi/Base/RhiPassState.h"

namespace {
thread_local QRhiViewport t_viewport;
thread_local bool t_hasViewport = false;
}

void RhiPassState::setViewport(const QRhiViewport& viewport)
{
    t_viewport = viewport;
    t_hasViewport = true;
}

void RhiPassState::clearViewport()
{
    t_hasViewport = false;
}

void RhiPassState::bindPipeline(QRhiCommandBuffer* cb, QRhiGraphicsPipeline* pipeline)
{
    cb->setGraphicsPipeline(pipeline);
    if (t_hasViewport)
        cb->setViewport(t_viewport);
}
