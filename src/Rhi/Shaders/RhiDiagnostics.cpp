/*
 * Writes prefixed debug lines, gated by the log level and, for the teardown variant, by the
 * graphics generation too.
 */
#include "Rhi/Shaders/RhiDiagnostics.h"

#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Core/Log/Logger.h"

#include <QString>

bool isRhiDebugLogEnabled()
{
    // The comparison is strict: at Logger::Message itself the answer is false.
    return Logger::getInstance()->level.load() > Logger::Message;
}

void logRhi(const QString& text)
{
    logDebugQString(QStringLiteral("RHI: ") + text);
}

bool rhiDiagnosticsOn()
{
    return RhiGraphicsGeneration::current() >= 2 && isRhiDebugLogEnabled();
}

void logRhiAfterTeardown(const QString& text)
{
    if (rhiDiagnosticsOn())
        logRhi(text);
}
