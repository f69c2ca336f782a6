#include "AudioFiles/Codecs/SampleConversion.h"

#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/Store/TransferProgress.h"
#include "AudioFiles/Types/AudioFileTypes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int64_t kCopyBlockFrames = 65536;
constexpr int kWriteBlockSamples = 4096;
} // namespace

void SampleConversion::prepare(SNDFILE* handle)
{
    if (handle == nullptr)
        return;
    sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_command(handle, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE);
}

int SampleConversion::storeFormatFor(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_16:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case SF_FORMAT_PCM_24:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    default:
        return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    }
}

namespace {

// toInteger with the format's full scale (2^(bits-1)) given.
inline int32_t scaledInteger(float sample, double full)
{
    if (std::isnan(sample))
        return 0;
    const double scaled = std::nearbyint(full * static_cast<double>(sample));
    if (scaled >= full)
        return static_cast<int32_t>(full - 1);
    if (scaled <= -full)
        return static_cast<int32_t>(-full);
    return static_cast<int32_t>(scaled);
}

// Copies frames in blocks through buffer: read(buffer, n) and write(buffer, n) move frames and
// return how many. Only what was read is written (a short read must not copy stale frames); it
// stops at a short read or a short write and returns the frames written.
template <typename Sample, typename Read, typename Write>
int64_t copyBlocks(int64_t frames, TransferProgress* progress, Sample* buffer, Read read, Write write)
{
    int64_t total = 0;
    while (total < frames) {
        const sf_count_t wanted = std::min(frames - total, kCopyBlockFrames);
        const sf_count_t got = read(buffer, wanted);
        if (got <= 0)
            break;
        const sf_count_t written = std::max<sf_count_t>(write(buffer, got), 0);
        total += written;
        if (written < got)
            break;
        if (progress != nullptr)
            progress->addFrames(got);
        if (got < wanted)
            break;
    }
    return total;
}

} // namespace

int32_t SampleConversion::toInteger(float sample, int bits)
{
    return scaledInteger(sample, std::ldexp(1.0, bits - 1));
}

int SampleConversion::integerBits(int format)
{
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE ? 0 : AudioFileTypes::bitsOfSubtype(format);
}

sf_count_t SampleConversion::write(
    SNDFILE* handle, const SF_INFO& info, const float* frames, sf_count_t count)
{
    const int bits = integerBits(info.format);
    const int channels = std::max(info.channels, 1);
    if (bits == 0 || channels > kWriteBlockSamples)
        return sf_writef_float(handle, frames, count);
    // libsndfile moves integers at the top of an int into any depth unchanged. A block on the
    // stack: recording writes through here and must not allocate.
    std::array<int, kWriteBlockSamples> ints;
    const sf_count_t blockFrames = kWriteBlockSamples / channels;
    const int shift = 32 - bits;
    const double full = std::ldexp(1.0, bits - 1);
    sf_count_t written = 0;
    while (written < count) {
        const sf_count_t piece = std::min(count - written, blockFrames);
        const float* from = frames + written * channels;
        for (sf_count_t i = 0; i < piece * channels; ++i)
            ints[size_t(i)] = static_cast<int>(static_cast<uint32_t>(scaledInteger(from[i], full)) << shift);
        const sf_count_t done = std::max<sf_count_t>(sf_writef_int(handle, ints.data(), piece), 0);
        written += done;
        if (done < piece)
            break;
    }
    return written;
}

int64_t SampleConversion::copy(SoundFile& source, SoundFile& destination, int64_t frames,
    TransferProgress* progress, std::vector<float>& buffer)
{
    const int channels = std::max(source.info().channels, 1);
    const size_t samples
        = static_cast<size_t>(std::min(frames, kCopyBlockFrames)) * static_cast<size_t>(channels);
    const int sourceBits = integerBits(source.info().format);
    if (sourceBits != 0 && sourceBits <= integerBits(destination.info().format)) {
        // The common save of a 16- or 24-bit document: libsndfile's integers carry any PCM depth
        // unchanged into one as deep or deeper, with no float on the way.
        std::vector<int> ints(samples);
        return copyBlocks(
            frames, progress, ints.data(),
            [&](int* to, sf_count_t n) { return sf_readf_int(source.handle(), to, n); },
            [&](const int* from, sf_count_t n) { return sf_writef_int(destination.handle(), from, n); });
    }
    buffer.resize(samples);
    return copyBlocks(
        frames, progress, buffer.data(), [&](float* to, sf_count_t n) { return source.readf_float(to, n); },
        [&](const float* from, sf_count_t n) { return destination.writef_float(from, n); });
}
