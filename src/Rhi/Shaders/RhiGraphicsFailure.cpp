/*
 * Defines the single process-wide failure flag, which starts out clear.
 */
#include "Rhi/Shaders/RhiGraphicsFailure.h"

std::atomic<bool> RhiGraphicsFailure::s_failed { false };
