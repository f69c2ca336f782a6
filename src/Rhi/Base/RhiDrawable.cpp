/*
 * Supplies the base destructor and a clear() that lets the drawable be queued again.
 */
#include "Rhi/Base/RhiDrawable.h"

RhiDrawable::~RhiDrawable() = default;

void RhiDrawable::clear()
{
    queuedThisFrame = false;
}
