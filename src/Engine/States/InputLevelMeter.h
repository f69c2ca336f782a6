#pragma once

#include "Audio/Fades/RunningMaximum.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct WaveFormat;

// The engine's input level meter. Each update takes one peak, the larger magnitude of the
// newest block's smallest and largest sample (blockMin, blockMax, written by the feeder first);
// the level is the mean of the last 6 peaks and the peak the largest of the last 60. Both
// counts are updates, not time. Nothing resets it: after a pause the old values hold until new
// updates push them out.
// Allocates only at construction; an update does constant work but for a scan of the 60 slots
// when the slot holding the maximum is overwritten by a smaller peak.
// Threads: no lock of its own. The engine feeds and reads it on the main thread (the engine
// tick and its clearing notifications), one feeder at a time.
class InputLevelMeter {
public:
    InputLevelMeter();
    InputLevelMeter(const InputLevelMeter&) = delete;
    InputLevelMeter& operator=(const InputLevelMeter&) = delete;

    void update();
    float getLevel() const;
    float getPeak() const { return peakWindow.maximum(); }

    // Writes blockMin and blockMax from interleaved device bytes in format (16-bit integers, or
    // floats for the 24-bit and float depths, as DeviceSampleFormat says) as one signal: a mono input its
    // samples, a stereo input the mean of left and right, a left-only or right-only channel format that
    // channel. Then updates, also when the block holds no whole frame (the previous block's range counts once
    // more). Returns the frames read.
    int addBlock(const char* bytes, size_t byteCount, const WaveFormat& format);

    float blockMin = 0.0f;
    float blockMax = 0.0f;

    int count() const { return averageCount; }
    int index() const { return averageIndex; }

private:
    RunningMaximum peakWindow { 60 };
    const int32_t averageLength = 6;
    int32_t averageCount = 0;
    int32_t averageIndex = 0;
    double averageSum = 0.0;
    std::unique_ptr<double[]> averageRing;
};
