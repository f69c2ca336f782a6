#pragma once

#include "Analysis/Pitch/PitchAudioSource.h"
#include "Audio/Playback/PlaybackDataSource.h"

#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <vector>

class WaveViewLoadListener;

// A benchmark test signal held in memory: one channel of 32-bit floats, read by the benchmarks
// directly and by the pitch cache through PitchAudioSource.
// Threads: filled on the main thread; afterwards only read, from any thread (the pitch workers).
class SimpleAudioSource : public PlaybackDataSource, public PitchAudioSource {
public:
    static constexpr int32_t kBlockFrames = 1024 * 1024;

    SimpleAudioSource();
    // Deletes the temporary conversion file, when one is left.
    ~SimpleAudioSource() override;
    SimpleAudioSource(const SimpleAudioSource&) = delete;
    SimpleAudioSource& operator=(const SimpleAudioSource&) = delete;

    int32_t getLength() const override { return m_length; }
    int getSampleRate() const override { return m_sampleRate; }
    // Frames before 0 and from the length on read as 0; further arguments are ignored.
    void read(float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const override;
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        read(destination, start, count, true, false);
    }
    bool readNext(float* destination, int floatCount, int32_t& position) override;
    // The length becomes the smaller of frames and the samples held.
    void setLength(int32_t frames);
    // Rate and channels always; bits and float only for a WAV file of 16, 24 or 32 bits.
    bool getFormat(int& sampleRate, int& channels, int* bits, bool* isFloat) const;

    // Reads the file (through an ffmpeg conversion when libsndfile cannot); two channels are
    // averaged. False when the file is missing or unreadable, has another channel count than one
    // or two (nothing is loaded then), or the listener cancelled (the samples are dropped then).
    bool loadFile(const QString& path, WaveViewLoadListener* listener);

    const std::vector<float>& samples() const { return m_samples; }
    std::vector<float>& samples() { return m_samples; }
    const SF_INFO& fileInfo() const { return m_fileInfo; }
    const QString& tempFilePath() const { return m_tempFilePath; }
    // For tests and callers that fill the samples themselves.
    void setSampleRate(int rate) { m_sampleRate = rate; }
    void setTempFilePath(const QString& path) { m_tempFilePath = path; }

private:
    void deleteTempFile();

    int m_sampleRate = 22050;
    int32_t m_length = 0;
    std::vector<float> m_samples;
    SF_INFO m_fileInfo {};
    QString m_tempFilePath;
};
