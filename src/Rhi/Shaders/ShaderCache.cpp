/*
 * Serves shaders by index from slots filled on demand under one lock, and raises the graphics
 * failure flag whenever the result would be invalid.
 */
#include "Rhi/Shaders/ShaderCache.h"

#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Shaders/ShaderBank.h"

#include <array>
#include <mutex>

namespace {
struct Cache {
    std::mutex mutex;
    std::array<QShader, ShaderBank::kNumShaders> entries;
    int loads = 0;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}
}

QShader shaderFromCache(int index)
{
    if (index < 0 || index >= ShaderBank::kNumShaders) {
        RhiGraphicsFailure::setFailed();
        return {};
    }
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    QShader& slot = c.entries[index];
    // A failed load leaves the slot invalid, so a later request for the same index tries the bank
    // again.
    if (!slot.isValid()) {
        const QByteArray bytes = ShaderBank::serializedShader(index);
        if (!bytes.isEmpty()) {
            slot = QShader::fromSerialized(bytes);
            ++c.loads;
        }
    }
    if (!slot.isValid())
        RhiGraphicsFailure::setFailed();
    return slot;
}

int ShaderCache::loadCount()
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return c.loads;
}
