/*
 * Fills the format of a player stream and derives its text form and device sample codes from the
 * stored numbers.
 */
#include "AudioFiles/Formats/StreamFormat.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

void StreamFormat::set(int channelCount, int sampleRate, int bits)
{
    channels = static_cast<uint16_t>(channelCount);
    // Widening with the sign lets sampleRate() return the same int that came in.
    samplesPerSec = static_cast<uint64_t>(static_cast<int64_t>(sampleRate));
    bitsPerSample = static_cast<uint16_t>(bits);
}

std::string StreamFormat::toText() const
{
    return "Channels: " + std::to_string(channels) + "\nSamplesPerSec: " + std::to_string(samplesPerSec)
        + "\nBitsPerSample: " + std::to_string(bitsPerSample) + "\n";
}

// 32 bits means float samples here, not integers. Widths other than 24 and 32 fall back to 16-bit,
// as in rtAudioFormat.
unsigned long StreamFormat::portAudioFormat() const
{
    if (bitsPerSample == 32)
        return SampleFormatCodes::portAudioFloat32;
    return bitsPerSample == 24 ? SampleFormatCodes::portAudioInt24 : SampleFormatCodes::portAudioInt16;
}

unsigned long StreamFormat::rtAudioFormat() const
{
    if (bitsPerSample == 32)
        return SampleFormatCodes::rtAudioFloat32;
    return bitsPerSample == 24 ? SampleFormatCodes::rtAudioSInt24 : SampleFormatCodes::rtAudioSInt16;
}
