/*
 * Loads an audio file into memory as one channel of floats and serves ranges of it, padded with
 * silence outside the signal. loadFile opens the file directly or through a temporary converted
 * copy, reads it in blocks and mixes stereo down in place. The readers depend on m_length, which
 * is kept apart from the sample vector, so code that fills the samples itself must call setLength
 * afterwards.
 */
#include "Diagnostics/Signals/SimpleAudioSource.h"

#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/UniqueNames.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <algorithm>
#include <cstring>

// Until a file is loaded, the format describes an empty mono 16-bit WAV at the default rate of
// m_sampleRate.
SimpleAudioSource::SimpleAudioSource()
{
    m_fileInfo.frames = 0;
    m_fileInfo.samplerate = 22050;
    m_fileInfo.channels = 1;
    m_fileInfo.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

SimpleAudioSource::~SimpleAudioSource() { deleteTempFile(); }

// Removes the file but keeps the path, which loadFile clears or replaces itself.
void SimpleAudioSource::deleteTempFile()
{
    if (!m_tempFilePath.isEmpty() && IO::fileExists(m_tempFilePath))
        IO::removeFile(m_tempFilePath);
}

void SimpleAudioSource::read(float* destination, int32_t start, int32_t count, bool, bool) const
{
    if (count <= 0)
        return;
    // 64-bit values keep the negation and the sum below from overflowing at the limits of int32_t.
    int64_t position = start;
    int64_t remaining = count;
    // With length 5, start -3 and count 10, this part writes 3 zeros, the copy below 5 samples and
    // the last fill 2 zeros.
    if (position < 0) {
        const int64_t zeros = std::min<int64_t>(remaining, -position);
        std::fill(destination, destination + zeros, 0.0f);
        destination += zeros;
        remaining -= zeros;
        position = 0;
        if (remaining == 0)
            return;
    }
    // A start at or past the length leaves nothing to copy, and the whole remainder is zeroed.
    const int64_t end = std::min<int64_t>(position + remaining, m_length);
    int64_t copied = 0;
    if (end > position) {
        copied = end - position;
        std::memcpy(destination, m_samples.data() + position, static_cast<std::size_t>(copied) * sizeof(float));
    }
    std::fill(destination + copied, destination + remaining, 0.0f);
}

// Position advances by the full request, also past the end. With length 10 and blocks of 4 it
// becomes 4, 8 and 12, and the results are true, true, false. The block delivered with false still
// holds the last samples.
bool SimpleAudioSource::readNext(float* destination, int floatCount, int32_t& position)
{
    read(destination, position, floatCount, true, false);
    position += floatCount;
    return position < m_length;
}

// Changes only the visible length. The samples stay, so a shortened signal can be lengthened
// again.
void SimpleAudioSource::setLength(int32_t frames)
{
    m_length = std::clamp<int64_t>(frames, 0, static_cast<int64_t>(m_samples.size()));
}

bool SimpleAudioSource::getFormat(int& sampleRate, int& channels, int* bits, bool* isFloat) const
{
    sampleRate = m_sampleRate;
    channels = m_fileInfo.channels;
    // The format value packs container and sample type together, so each is masked out before
    // comparing. For other formats bits and isFloat stay untouched; either may be null.
    if ((m_fileInfo.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV) {
        int width = 0;
        bool floating = false;
        switch (m_fileInfo.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_16: width = 16; break;
        case SF_FORMAT_PCM_24: width = 24; break;
        case SF_FORMAT_PCM_32: width = 32; break;
        case SF_FORMAT_FLOAT: width = 32; floating = true; break;
        default: break;
        }
        if (width > 0) {
            if (bits)
                *bits = width;
            if (isFloat)
                *isFloat = floating;
        }
    }
    return true;
}

bool SimpleAudioSource::loadFile(const QString& path, WaveViewLoadListener* listener)
{
    if (!IO::fileExists(path))
        return false;
    SoundFile file;
    // libsndfile expects a cleared info when opening for reading, so it is reset again before the
    // second attempt.
    file.info() = SF_INFO {};
    if (!file.open(path.toUtf8().constData(), SFM_READ)) {
        // An older temporary file must go before its path is replaced, or nothing would remember
        // it.
        deleteTempFile();
        IO::makeTempFileName(m_tempFilePath, QStringLiteral("XXXXXX.wav"));
        if (m_tempFilePath.isEmpty()
            || !FFmpegCommandLine::convertFile(path, m_tempFilePath, nullptr, {}, 0.0)) {
            deleteTempFile();
            m_tempFilePath.clear();
            return false;
        }
        file.info() = SF_INFO {};
        if (!file.open(m_tempFilePath.toUtf8().constData(), SFM_READ)) {
            deleteTempFile();
            m_tempFilePath.clear();
            return false;
        }
    }
    // After a conversion this describes the converted file, not the one at path.
    m_fileInfo = file.info();
    m_sampleRate = m_fileInfo.samplerate;
    const int64_t frames = m_fileInfo.frames;
    const int channels = m_fileInfo.channels;
    bool cancelled = false;
    // From here on the previous signal is gone. The failures above return earlier and leave it as
    // it was.
    m_samples.clear();
    if (channels == 1 || channels == 2) {
        m_samples.resize(static_cast<std::size_t>(frames * channels));
        // With a listener the read is split into blocks so that progress and cancelling work;
        // without one it is requested whole.
        const int64_t block = listener ? kBlockFrames : std::max<int64_t>(frames, 1);
        int64_t done = 0;
        while (done < frames) {
            const int64_t n = std::min(block, frames - done);
            // Counts are in frames, so the offset into the interleaved samples is multiplied by
            // the channel count.
            const sf_count_t got = file.readf_float(m_samples.data() + done * channels, n);
            if (got <= 0)
                break;
            done += got;
            if (listener && !listener->setProgress(static_cast<double>(done) * 100.0 / static_cast<double>(frames), 100.0)) {
                cancelled = true;
                break;
            }
        }
        // A read that ended early keeps just the frames that arrived.
        m_samples.resize(static_cast<std::size_t>(done * channels));
        if (channels == 2) {
            // Averaging in place works because frame i is written only after samples 2i and 2i + 1
            // are read, and later frames lie further on. The pairs 0.2, 0.4 and 0.6, 1.0 become
            // 0.3 and 0.8.
            for (int64_t i = 0; i < done; ++i)
                m_samples[static_cast<std::size_t>(i)] = (m_samples[static_cast<std::size_t>(2 * i)] + m_samples[static_cast<std::size_t>(2 * i + 1)]) * 0.5f;
            m_samples.resize(static_cast<std::size_t>(done));
        }
    }
    if (cancelled) {
        m_samples.clear();
        m_samples.shrink_to_fit();
    }
    // Closed before the deletion, since Windows normally refuses to delete an open file.
    file.close();
    deleteTempFile();
    m_tempFilePath.clear();
    // The length is capped at what int32_t can hold, and becomes 0 after a cancel or an
    // unsupported channel count.
    m_length = static_cast<int32_t>(std::min<std::size_t>(m_samples.size(), INT32_MAX));
    // Other channel counts load nothing, which no benchmark can use.
    return !cancelled && (channels == 1 || channels == 2);
}
