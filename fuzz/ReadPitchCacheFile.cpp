// Reads arbitrary bytes as a pitch cache file; what reads is written, read again and must match.
#include "Analysis/Pitch/PitchCacheFile.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Compares two sets of contents field by field for the entry point, which reads the input, writes
// it to a second file and reads that back. Input refused by the first read ends the run normally;
// from then on a failed write, a failed read or a difference aborts.
bool sameContents(const PitchCacheFile::Contents& a, const PitchCacheFile::Contents& b)
{
    // The sizes are compared before the bytes, so memcmp stays within both buffers. Comparing
    // bytes also lets a NaN match its copy, which == on floats would not.
    return a.version == b.version && a.sampleRate == b.sampleRate && a.windowSize == b.windowSize
        && a.hop == b.hop && a.settingsText == b.settingsText && a.pitch.size() == b.pitch.size()
        && (a.pitch.empty() || std::memcmp(a.pitch.data(), b.pitch.data(), a.pitch.size() * sizeof(float)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.pc.bin"));
    const QString copy = dir.filePath(QStringLiteral("copy.pc.bin"));
    FILE* file = std::fopen(input.toLocal8Bit().constData(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PitchCacheFile::Contents contents;
    if (!PitchCacheFile::read(input, contents))
        return 0;
    if (!PitchCacheFile::write(copy, contents))
        std::abort();
    PitchCacheFile::Contents again;
    if (!PitchCacheFile::read(copy, again) || !sameContents(contents, again))
        std::abort();
    return 0;
}
