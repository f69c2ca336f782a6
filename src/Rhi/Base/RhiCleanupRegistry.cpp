/*
 * Maps each QRhi to its keyed callbacks in one mutex-guarded table. The first add() for a QRhi
 * creates its entry and hooks runAll() into the QRhi; when that hook fires, the entry leaves the
 * table and its callbacks run.
 */
#include "Rhi/Base/RhiCleanupRegistry.h"

#include "Rhi/Base/RhiIncludes.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace {
struct Registry {
    std::mutex mutex;
    // Entries stay while their QRhi lives, so that the QRhi is hooked once.
    std::unordered_map<QRhi*, std::map<const void*, std::function<void()>>> table;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void runAll(QRhi* rhi)
{
    std::map<const void*, std::function<void()>> callbacks;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.table.find(rhi);
        if (it == r.table.end())
            return;
        // Callbacks are taken out under the lock and called after it is dropped, because the mutex
        // is not recursive and a callback that calls add() or remove() would deadlock.
        callbacks.swap(it->second);
        r.table.erase(it);
    }
    for (auto& entry : callbacks)
        entry.second();
}
}

void RhiCleanupRegistry::add(QRhi* rhi, const void* key, std::function<void()> callback)
{
    if (!rhi)
        return;
    bool hook = false;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto [it, inserted] = r.table.try_emplace(rhi);
        hook = inserted;
        // A second add() with the same key replaces the earlier callback.
        it->second[key] = std::move(callback);
    }
    if (hook)
        rhi->addCleanupCallback([](QRhi* dying) { runAll(dying); });
}

void RhiCleanupRegistry::remove(QRhi* rhi, const void* key)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.table.find(rhi);
    if (it != r.table.end())
        it->second.erase(key);
}

int RhiCleanupRegistry::count(QRhi* rhi)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.table.find(rhi);
    return it == r.table.end() ? 0 : int(it->second.size());
}
