#pragma once

#include <cstdint>
#include <string>

class FileManagerReader;
class MediaProgressListener;
class Mp3Writer;

// MP3 encoding of a reader's frames through Mp3Writer. The calling thread encodes; the
// listener, when given, shows progress and may cancel. A failed, cut or cancelled encoding
// leaves the target as it was.
bool encodeMp3WithPreset(const std::string& path, FileManagerReader& reader, int64_t frames,
    uint32_t presetIndex, MediaProgressListener* listener);
bool encodeMp3WithQuality(const std::string& path, FileManagerReader& reader, int64_t frames, int quality,
    MediaProgressListener* listener);
bool encodeMp3Frames(Mp3Writer& writer, FileManagerReader& reader, int64_t frames, MediaProgressListener* listener);
