#include "Engine/States/InputLevelMeter.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations so that the meter's updates can show they make none.
namespace {
std::atomic<long> g_allocations { 0 };
}

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The worst case of one update: a falling peak overwrites the slot of the maximum on every
// call, so each update scans the 60 slots of the window.
void BM_MeterUpdateWorstCase(benchmark::State& state)
{
    InputLevelMeter meter;
    for (int i = 0; i < 60; ++i) {
        meter.blockMax = 1.0f - 0.01f * static_cast<float>(i);
        meter.update();
    }
    float peak = 0.4f;
    const long before = g_allocations.load();
    for (auto _ : state) {
        meter.blockMin = -peak;
        meter.blockMax = 0.0f;
        meter.update();
        benchmark::DoNotOptimize(meter.getLevel());
        benchmark::DoNotOptimize(meter.getPeak());
        peak = peak > 0.01f ? peak * 0.999f : 0.4f;
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_MeterUpdateWorstCase);

// One recorder buffer of 512 stereo float frames: conversion to one signal plus the update.
void BM_MeterBlock512Stereo(benchmark::State& state)
{
    WaveFormat format;
    format.set(48000, Float32, 2, Stereo);
    std::vector<float> block(1024);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = 0.5f * std::sin(0.01f * static_cast<float>(i));
    InputLevelMeter meter;
    const long before = g_allocations.load();
    for (auto _ : state) {
        meter.addBlock(reinterpret_cast<const char*>(block.data()), block.size() * sizeof(float), format);
        benchmark::DoNotOptimize(meter.getPeak());
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_MeterBlock512Stereo);

} // namespace
