/*
 * Holds the teardown counter and its increment; the pre-increment yields this call's own new
 * value, so concurrent bumps log different numbers.
 */
#include "Rhi/Base/RhiGraphicsGeneration.h"

#include "Rhi/Shaders/RhiDiagnostics.h"

#include <QString>

std::atomic<uint64_t> RhiGraphicsGeneration::s_generation { 1 };

void bumpGraphicsGeneration()
{
    const uint64_t value = ++RhiGraphicsGeneration::s_generation;
    if (isRhiDebugLogEnabled())
        logRhi(QStringLiteral("graphics generation -> %1 (device teardown)").arg(value));
}
