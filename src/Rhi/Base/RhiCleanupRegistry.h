#pragma once

// Keyed cleanup callbacks per QRhi. Qt 6.4 offers only unkeyed callbacks
// that cannot be removed, so each QRhi gets one unkeyed callback of ours on
// first use, which runs the keyed callbacks registered here and forgets the
// QRhi.
//
// Threads: any thread; the table is guarded by a mutex, callbacks run
// without it (they may add or remove callbacks of other QRhis).

#include <functional>

class QRhi;

namespace RhiCleanupRegistry {
void add(QRhi* rhi, const void* key, std::function<void()> callback);
void remove(QRhi* rhi, const void* key);
// Callbacks registered for rhi (tests and diagnostics).
int count(QRhi* rhi);
}
