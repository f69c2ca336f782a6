/*
 * Draws one number per call from a lazily opened device shared by all callers.
 */
#include "Core/Math/RandomSeeds.h"

#include <memory>
#include <mutex>
#include <random>

uint32_t randomNumber()
{
    static std::mutex mutex;
    static std::unique_ptr<std::random_device> device;
    const std::lock_guard<std::mutex> lock(mutex);
    // Tested under the lock, so two first callers cannot both create the device.
    if (!device)
        device = std::make_unique<std::random_device>("/dev/urandom");
    return static_cast<uint32_t>((*device)());
}
