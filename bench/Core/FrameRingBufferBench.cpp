/*
 * Measures how fast interleaved float frames go into and come out of a FrameRingBuffer, for blocks
 * of 64, 512 and 4096 frames. The write benchmark pushes the same block again and again; the read
 * benchmark fills the ring once and then walks through the held range block by block. Both report
 * bytes, so block sizes can be compared by throughput.
 */
#include "Core/Frames/FrameRingBuffer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A recording-cache sized ring (10 s of stereo at 48 kHz) fed in audio-callback blocks.
constexpr int kFrames = 480000;
constexpr int kChannels = 2;

void frameRingWrite(benchmark::State& state)
{
    const auto block = static_cast<int>(state.range(0));
    FrameRingBuffer ring;
    ring.setCapacity(kFrames, kChannels);
    const std::vector<float> values(static_cast<std::size_t>(block * kChannels), 0.5f);
    for (auto _ : state) {
        ring.writeFrames(values.data(), block);
        benchmark::ClobberMemory();
    }
    // A block of 64 stereo frames counts as 64 * 2 * 4 = 512 bytes.
    state.SetBytesProcessed(state.iterations() * block * kChannels * int64_t(sizeof(float)));
}

void frameRingReadFrames(benchmark::State& state)
{
    const auto block = static_cast<int>(state.range(0));
    FrameRingBuffer ring;
    ring.setCapacity(kFrames, kChannels);
    const std::vector<float> fill(static_cast<std::size_t>(kFrames * kChannels) / 3, 0.25f);
    // Each write is 160,000 frames; four make 640,000, more than the 480,000 the ring holds.
    for (int i = 0; i < 4; ++i) // wrapped, so that some reads take two pieces
        ring.writeFrames(fill.data(), kFrames / 3);
    std::vector<float> out(static_cast<std::size_t>(block * kChannels));
    const FrameRange held = ring.heldFrames();
    int32_t start = held.start;
    for (auto _ : state) {
        // Nothing is written during the loop, so the range taken once stays valid. Going back
        // before the read keeps the block inside it; a tail shorter than a block is skipped.
        if (start + block > held.end)
            start = held.start;
        benchmark::DoNotOptimize(ring.readFrames(out.data(), FrameRange(start, start + block)));
        benchmark::ClobberMemory();
        start += block;
    }
    state.SetBytesProcessed(state.iterations() * block * kChannels * int64_t(sizeof(float)));
}

BENCHMARK(frameRingWrite)->Arg(64)->Arg(512)->Arg(4096);
BENCHMARK(frameRingReadFrames)->Arg(64)->Arg(512)->Arg(4096);

} // namespace
