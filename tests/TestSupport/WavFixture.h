#pragma once

#include <filesystem>
#include <vector>

namespace TestSupport {

enum class SampleFormat { Pcm16, Pcm24, Float32 };

// Writes interleaved float samples as a WAV file of the given format.
void writeWav(const std::filesystem::path& path, const std::vector<float>& interleaved,
              int channels, int sampleRate, SampleFormat format);

struct WavContents {
    int channels = 0;
    int sampleRate = 0;
    int format = 0; // libsndfile's SF_FORMAT_* word
    std::vector<float> samples; // interleaved
};

// Reads a sound file through libsndfile; throws on failure.
WavContents readSound(const std::filesystem::path& path);

// The first sample where the two differ at all, or -1 when they are equal; when one is a part of
// the other, the length of the shorter.
long firstDifference(const std::vector<float>& got, const std::vector<float>& expected);

} // namespace TestSupport
