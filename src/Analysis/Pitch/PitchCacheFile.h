#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The binary pitch cache file: version, sample rate, window and hop (32-bit), the length of the
// settings text (64-bit) and the text, the slice count (64-bit) and one 32-bit float pitch per
// slice, all little-endian and without gaps.
namespace PitchCacheFile {

inline constexpr uint32_t kVersion = 2;

struct Contents {
    uint32_t version = kVersion;
    int32_t sampleRate = 0;
    int32_t windowSize = 0;
    int32_t hop = 0;
    std::string settingsText;
    std::vector<float> pitch;
};

// The file is outside input: false for a file that cannot be opened, is of another version, is
// cut short, announces more text or slices than it holds (or 2^31 slices or more), or holds a pitch
// that is not a finite number. Nothing is allocated beyond the file's own size.
bool read(const QString& path, Contents& contents);
// Writes a temporary file beside path and renames it over path, so that a failed or interrupted
// write leaves the old file or none, never a part of one. False when that fails.
bool write(const QString& path, const Contents& contents);

} // namespace PitchCacheFile
