#include "Rhi/Base/RhiRetiredResources.h"

#include "Rhi/Base/RhiCleanupRegistry.h"
#include "Rhi/Base/RhiIncludes.h"

#include <QThread>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// QRhiResource keeps its QRhi's implementation protected; a member pointer named through a
// derived class reads it without casting the resource to a class it is not. Only the pointer is
// read: the implementation may be gone with its QRhi.
struct ResourceAccess : QRhiResource {
    static const QRhiImplementation* implementationOf(const QRhiResource* resource)
    {
        return resource->*(&ResourceAccess::m_rhi);
    }
};

struct Waiting {
    std::mutex mutex;
    // The QRhis whose render thread synchronises, by the implementation their resources name.
    // A QRhi leaves before its destruction goes on (its cleanup takes this mutex), so that one
    // found here under the mutex is alive.
    std::unordered_map<const QRhiImplementation*, QRhi*> live;
    std::unordered_map<QRhi*, std::vector<QRhiResource*>> byRhi;
};

Waiting& waiting()
{
    static Waiting instance;
    return instance;
}

// The key of this file's cleanup callback in the registry.
const char cleanupKey = 0;

void deleteAll(const std::vector<QRhiResource*>& resources)
{
    for (QRhiResource* resource : resources)
        delete resource;
}

bool isLive(Waiting& w, QRhi* rhi)
{
    for (const auto& entry : w.live)
        if (entry.second == rhi)
            return true;
    return false;
}

// A QRhi that goes deletes what waits for it as it goes, on its own thread.
void forget(QRhi* rhi)
{
    std::vector<QRhiResource*> resources;
    {
        Waiting& w = waiting();
        std::lock_guard lock(w.mutex);
        for (auto it = w.live.begin(); it != w.live.end();)
            it = it->second == rhi ? w.live.erase(it) : std::next(it);
        const auto found = w.byRhi.find(rhi);
        if (found != w.byRhi.end()) {
            resources.swap(found->second);
            w.byRhi.erase(found);
        }
    }
    deleteAll(resources);
}

// Learns the implementation of a QRhi from a resource it makes and never creates.
void adopt(QRhi* rhi)
{
    const std::unique_ptr<QRhiBuffer> probe(rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 16));
    {
        Waiting& w = waiting();
        std::lock_guard lock(w.mutex);
        w.live[ResourceAccess::implementationOf(probe.get())] = rhi;
    }
    RhiCleanupRegistry::add(rhi, &cleanupKey, [rhi] { forget(rhi); });
}

} // namespace

QRhi* RhiRetiredResources::rhiOf(const QRhiResource* resource)
{
    if (!resource)
        return nullptr;
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    const auto it = w.live.find(ResourceAccess::implementationOf(resource));
    return it == w.live.end() ? nullptr : it->second;
}

void RhiRetiredResources::release(QRhiResource* resource)
{
    if (!resource)
        return;
    {
        Waiting& w = waiting();
        std::lock_guard lock(w.mutex);
        const auto it = w.live.find(ResourceAccess::implementationOf(resource));
        if (it != w.live.end() && it->second->thread() != QThread::currentThread()) {
            w.byRhi[it->second].push_back(resource);
            return;
        }
    }
    delete resource;
}

void RhiRetiredResources::deleteRetired(QRhi* rhi)
{
    if (!rhi)
        return;
    std::vector<QRhiResource*> resources;
    bool known = false;
    {
        Waiting& w = waiting();
        std::lock_guard lock(w.mutex);
        known = isLive(w, rhi);
        const auto it = w.byRhi.find(rhi);
        if (it != w.byRhi.end())
            resources.swap(it->second);
    }
    if (!known)
        adopt(rhi);
    deleteAll(resources);
}

int RhiRetiredResources::waitingCount(QRhi* rhi)
{
    Waiting& w = waiting();
    std::lock_guard lock(w.mutex);
    const auto it = w.byRhi.find(rhi);
    return it == w.byRhi.end() ? 0 : int(it->second.size());
}
