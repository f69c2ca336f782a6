/*
 * Deletes the renderer once: run() clears the pointer, so the destructor's delete then does
 * nothing.
 */
#include "Rhi/Viewport/CleanupJob.h"

#include "Rhi/Viewport/RhiRenderer.h"

CleanupJob::CleanupJob(RhiRenderer* renderer)
    : m_renderer(renderer)
{
}

CleanupJob::~CleanupJob()
{
    delete m_renderer;
}

void CleanupJob::run()
{
    delete m_renderer;
    m_renderer = nullptr;
}
