#pragma once

// The process-wide shader cache: 49 slots filled from the shader bank on
// first request and never replaced once valid.
//
// Threads: used on render threads; lookups are serialised by a mutex.

#include "Rhi/Base/RhiIncludes.h"

#include <functional>

// A copy of the cached shader of index (0 to 48). An invalid result (no bank
// entry, bad bytes, index out of range) sets RhiGraphicsFailure.
QShader shaderFromCache(int index);

namespace ShaderCache {
// Number of deserialisations done so far (each valid slot is made once).
int loadCount();
}
