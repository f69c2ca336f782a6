/*
 * Turns blocks of interleaved samples into a peak and a short running mean. addBlock picks or
 * mixes the channels, stores the block's lowest and highest value and calls update, which puts the
 * larger magnitude into both windows.
 */
#include "Engine/States/InputLevelMeter.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Device streams carry 16-bit integers, or 32-bit floats for the 24-bit and float depths.
float sampleAt(const char* p, uint32_t bitDepth)
{
    if (bitDepth == Bits16) {
        int16_t v;
        // Copied bytewise because a position in a char buffer need not be aligned for the sample
        // type.
        std::memcpy(&v, p, sizeof v);
        return static_cast<float>(v) / 32768.0f;
    }
    float v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

InputLevelMeter::InputLevelMeter()
    : averageRing(new double[6]())
{
}

void InputLevelMeter::update()
{
    const float peak = std::fabs(blockMax) < std::fabs(blockMin) ? std::fabs(blockMin) : std::fabs(blockMax);
    peakWindow.push(peak);
    const double wide = peak;
    // The slot about to be overwritten leaves the sum as the new peak enters, so the ring is never
    // summed again; slots not yet used are zero from the constructor and subtract nothing.
    averageSum = (averageSum - averageRing[averageIndex]) + wide;
    averageRing[averageIndex] = wide;
    if (++averageIndex == averageLength)
        averageIndex = 0;
    if (averageCount < averageLength)
        ++averageCount;
}

float InputLevelMeter::getLevel() const
{
    // Until the ring is full the sum is divided by the peaks taken so far: after 0.2 and 0.4 the
    // level is 0.3.
    return averageCount == 0 ? 0.0f : static_cast<float>(averageSum / averageCount);
}

int InputLevelMeter::addBlock(const char* bytes, size_t byteCount, const WaveFormat& format)
{
    const int channels = DeviceSampleFormat::channelCount(format);
    const int frameBytes = DeviceSampleFormat::bytesPerFrame(format);
    // A trailing partial frame is cut off: 10 bytes at 4 per frame give 2 frames.
    const int frames
        = channels < 1 || frameBytes < 1 ? 0 : static_cast<int>(byteCount / static_cast<size_t>(frameBytes));
    if (frames > 0) {
        const size_t sampleBytes = static_cast<size_t>(frameBytes / channels);
        // Which channels make the one signal: both (their mean), or one of them.
        int first = 0;
        int second = channels >= 2 ? 1 : 0;
        if (channels >= 2 && format.channelFormat == StereoLeft)
            second = 0;
        else if (channels >= 2 && format.channelFormat == StereoRight)
            first = 1;
        // Opposite extremes let the first sample set both limits, even when all samples have the
        // same sign.
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (int i = 0; i < frames; ++i) {
            const char* frame = bytes + static_cast<size_t>(i) * static_cast<size_t>(frameBytes);
            const float a = sampleAt(frame + static_cast<size_t>(first) * sampleBytes, format.bitDepth);
            const float value = first == second
                ? a
                : 0.5f * (a + sampleAt(frame + static_cast<size_t>(second) * sampleBytes, format.bitDepth));
            low = std::min(low, value);
            high = std::max(high, value);
        }
        blockMin = low;
        blockMax = high;
    }
    update();
    return frames;
}
