/*
 * Writes and reads sound files through libsndfile as interleaved floats, whatever the sample
 * format on disk, and finds where two sample lists part. Both file functions close the handle
 * before they check the frame count, so a short transfer throws without leaking it.
 */
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace TestSupport {

void writeWav(const std::filesystem::path& path, const std::vector<float>& interleaved,
              int channels, int sampleRate, SampleFormat format)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_WAV;
    switch (format) {
    case SampleFormat::Pcm16: info.format |= SF_FORMAT_PCM_16; break;
    case SampleFormat::Pcm24: info.format |= SF_FORMAT_PCM_24; break;
    case SampleFormat::Float32: info.format |= SF_FORMAT_FLOAT; break;
    }
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot create " + path.string() + ": " + sf_strerror(nullptr));
    // libsndfile counts a frame as one sample per channel: 882 samples on 2 channels are 441
    // frames. sf_open has already refused a channel count of zero, so the division is defined.
    const sf_count_t frames = sf_count_t(interleaved.size()) / channels;
    const sf_count_t written = sf_writef_float(file, interleaved.data(), frames);
    sf_close(file);
    if (written != frames)
        throw std::runtime_error("short write to " + path.string());
}

WavContents readSound(const std::filesystem::path& path)
{
    // The zeroed format matters when reading: sf_open then takes the format from the file's header
    // and fills in the rest.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error("cannot open " + path.string() + ": " + sf_strerror(nullptr));
    WavContents out;
    out.channels = info.channels;
    out.sampleRate = info.samplerate;
    out.format = info.format;
    out.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t read = sf_readf_float(file, out.samples.data(), info.frames);
    sf_close(file);
    if (read != info.frames)
        throw std::runtime_error("short read from " + path.string());
    return out;
}

// Compares exactly, without a tolerance. {1, 2} against {1, 2, 3} gives 2, and a NaN counts as a
// difference even against another NaN.
long firstDifference(const std::vector<float>& got, const std::vector<float>& expected)
{
    const size_t common = std::min(got.size(), expected.size());
    for (size_t i = 0; i < common; ++i)
        if (got[i] != expected[i])
            return long(i);
    return got.size() == expected.size() ? -1 : long(common);
}

} // namespace TestSupport
