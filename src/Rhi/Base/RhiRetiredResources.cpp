#include "Rhi/Base/RhiRetiredResources.h"

#include "Rhi/Base/RhiCleanupRegistry.h"
#include "Rhi/Base/RhiIncludes.h"

#include <QtGui/private/qrhi_p_p.h>

#include <QThread>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// QRhiResource keeps its QRhi's implementation protected; a member pointer named through a
// derived class reads it without casting the resource to a class it is not.
struct ResourceAccess : QRhiResource {
    static QRhiImplementation* implementationOf(const QRhiResource* resource)
    {
        return resource->*(&ResourceAccess::m_rhi);
    }
};

struct Waiting {
    std::mutex mutex;
    std::unordered_map<QRhi*, std::vector<QRhiResource*>> byRhi;
};

Waiting& waiting()
{
    static Waiting instance;
    return instance;
}

// The key of this file's cleanup callback in the registry.
const char cleanupKey = 0;

std::vector<QRhiResource*> takeWaiting(QRhi* rhi, bool forget)
{
    std::vector<QRhiResource*> resources;
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    const auto it = w.byRhi.find(rhi);
    if (it == w.byRhi.end())
        return resources;
    resources.swap(it->second);
    if (forget)
        w.byRhi.erase(it);
    return resources;
}

void deleteAll(const std::vector<QRhiResource*>& resources)
{
    for (QRhiResource* resource : resources)
        delete resource;
}

} // namespace

// The sanitizers' check of the dynamic type would need the type information of
// QRhiImplementation, which Qt does not export; the pointer is the resource's own.
__attribute__((no_sanitize("vptr"))) QRhi* RhiRetiredResources::rhiOf(const QRhiResource* resource)
{
    QRhiImplementation* implementation = resource ? ResourceAccess::implementationOf(resource) : nullptr;
    return implementation ? implementation->q : nullptr;
}

void RhiRetiredResources::release(QRhiResource* resource)
{
    if (!resource)
        return;
    QRhi* rhi = rhiOf(resource);
    if (!rhi || rhi->thread() == QThread::currentThread()) {
        delete resource;
        return;
    }
    bool first = false;
    {
        Waiting& w = waiting();
        std::lock_guard lock(w.mutex);
        auto [it, inserted] = w.byRhi.try_emplace(rhi);
        first = inserted;
        it->second.push_back(resource);
    }
    // A QRhi that goes before its thread synchronises again deletes them as it goes.
    if (first)
        RhiCleanupRegistry::add(rhi, &cleanupKey, [rhi] { deleteAll(takeWaiting(rhi, true)); });
}

void RhiRetiredResources::deleteRetired(QRhi* rhi)
{
    if (rhi)
        deleteAll(takeWaiting(rhi, false));
}

int RhiRetiredResources::waitingCount(QRhi* rhi)
{
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    const auto it = w.byRhi.find(rhi);
    return it == w.byRhi.end() ? 0 : int(it->second.size());
}
