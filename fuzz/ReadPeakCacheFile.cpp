// Reads arbitrary bytes as a peak cache file of a small stereo source.
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Views/Time/WaveSummary/WaveViewData.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 70000 frames of a sine, so that every level has entries and tails.
class SineSource : public WaveViewModelDataSource {
public:
    int32_t getLength() const override { return 70000; }
    int getNumChannels() const override { return 2; }
    int getSampleRate() const override { return 48000; }
    void read(float* out, int32_t start, int32_t count, bool mono, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            const int64_t frame = int64_t(start) + i;
            const float value = frame >= 0 && frame < getLength() ? std::sin(float(frame) * 0.01f) : 0.0f;
            if (mono) {
                out[i] = value;
            } else {
                out[2 * i] = value;
                out[2 * i + 1] = -value;
            }
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const SineSource source;
    const std::string input = dir.filePath(QStringLiteral("input.pf.bin")).toStdString();
    FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // Ask for the channel count the file names, so that reading goes past the header.
    int32_t channels = 1;
    if (size >= 12)
        std::memcpy(&channels, data + 8, 4);
    WaveViewData summary(&source);
    summary.setChannelCount(channels >= 1 && channels <= 4 ? channels : 1);
    if (summary.readCacheFile(input.c_str())) {
        std::vector<WaveColumn> ring(64);
        summary.computeColumns(2000, { 0, 64 }, 0, ring, 64, 0, 0);
        summary.appendFrames(1);
    }
    return 0;
}
