#pragma once

#include "Audio/Stretch/PlaybackRateProxy.h"

#include <chrono>
#include <thread>
#include <vector>

// Pulls a rate proxy as the output does, 512 frames at a time, keeping only the frames it
// delivered, until it ends, maxFrames have come or a minute has passed.
inline std::vector<float> pullDelivered(PlaybackRateProxy& proxy, int channels, int maxFrames)
{
    std::vector<float> out;
    std::vector<float> buffer(static_cast<size_t>(512 * channels));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && static_cast<int>(out.size()) / channels < maxFrames) {
        const uint64_t before = proxy.deliveredFrames();
        const bool more = proxy.render(buffer.data(), 512 * channels, 512);
        const auto delivered = static_cast<size_t>(proxy.deliveredFrames() - before);
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(delivered * channels));
        if (!more)
            break;
        if (delivered < 512)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return out;
}
