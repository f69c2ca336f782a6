/*
 * Carries a drawable through its graphics life. initializeAndUpload() builds it, checks for device
 * loss, asks for the static uploads and only then marks it initialized and attaches the cleanup
 * hook, which calls releaseGraphicsResources() later. enqueue() accepts only a drawable that is
 * marked initialized.
 */
#include "Rhi/Base/RhiDrawableItem.h"

#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Core/Log/Logger.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

RhiDrawableItem::~RhiDrawableItem() = default;

const char* RhiDrawableItem::className() const
{
    if (m_className.empty()) {
        int status = 0;
        const char* mangled = typeid(*this).name();
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        // __cxa_demangle allocates its result with malloc, hence std::free below; on failure it
        // returns null and the mangled name is kept.
        m_className = (status == 0 && demangled) ? demangled : mangled;
        std::free(demangled);
    }
    return m_className.c_str();
}

void RhiDrawableItem::releaseGraphicsResources()
{
    if (rhi) {
        bumpGraphicsGeneration();
        logRhiAfterTeardown(QStringLiteral("  released drawable %1").arg(QLatin1String(className())));
    }
    rhi = nullptr;
    initialized = false;
}

bool RhiDrawableItem::initializeAndUpload(RhiRenderContext& ctx)
{
    const bool built = initialize(ctx.rhi, ctx.renderTarget);
    if (!built) {
        RhiGraphicsFailure::setFailed();
        return false;
    }
    const bool logOn = RhiGraphicsGeneration::current() >= 2 && Logger::getInstance()->isEnabled(Logger::Debug);
    if (RhiDeviceLoss::isLost(ctx.rhi)) {
        // With rhi cleared first, the base releaseGraphicsResources() skips the generation bump
        // and its log line, so a rolled-back build does not count as a teardown.
        rhi = nullptr;
        releaseGraphicsResources();
        if (logOn)
            logRhi(QStringLiteral("  ROLLED BACK %1 - device removed during initialize()")
                       .arg(QLatin1String(className())));
        return false;
    }
    uploadStaticData(ctx.resourceUpdates);
    initialized = true;
    cleanupHook.attach(ctx.rhi, [this] { releaseGraphicsResources(); });
    if (logOn)
        logRhi(QStringLiteral("  rebuilt drawable %1 (rhi=0x%2)")
                   .arg(QLatin1String(className()))
                   .arg(quintptr(ctx.rhi), 0, 16));
    return true;
}

void RhiDrawableItem::enqueue(RhiRenderer& renderer)
{
    if (queuedThisFrame || !initialized || !hasContent())
        return;
    // A refused append leaves the flag clear, so a later call in the same frame can try again.
    if (renderer.appendDrawable(this))
        queuedThisFrame = true;
}
