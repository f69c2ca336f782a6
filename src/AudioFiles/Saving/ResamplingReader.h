#pragma once

#include "AudioFiles/Store/FileManagerReader.h"

#include <memory>
#include <vector>

struct SRC_STATE_tag;

// Reads another reader's frames at another sample rate, resampled with libsamplerate's best
// sinc converter, for an encoder whose format takes only some rates (Ogg Opus). It delivers
// exactly frames() frames: the source's count scaled by the ratio, rounded.
// Threads: the encoding thread, as its source.
class ResamplingReader : public FileManagerReader {
public:
    ResamplingReader(FileManagerReader& source, int64_t sourceFrames, int targetRate);
    ~ResamplingReader() override;
    ResamplingReader(const ResamplingReader&) = delete;
    ResamplingReader& operator=(const ResamplingReader&) = delete;

    // Whether the converter could be made; a reader that is not valid reads nothing.
    bool isValid() const { return m_state != nullptr; }
    int64_t frames() const { return m_frames; }

    int sampleRate() const override { return m_rate; }
    int channelCount() const override { return m_source.channelCount(); }
    int bitsPerSample() const override { return m_source.bitsPerSample(); }
    void rewind() override;
    int32_t readFloatFrames(float* buffer, int32_t frames) override;

private:
    // Makes more resampled frames; false once the source and the converter are exhausted.
    bool produce();

    FileManagerReader& m_source;
    int64_t m_sourceFrames;
    int m_rate;
    double m_ratio;
    int64_t m_frames;
    SRC_STATE_tag* m_state = nullptr;
    int64_t m_read = 0;
    int64_t m_delivered = 0;
    bool m_inputDone = false;
    bool m_converterDone = false;
    std::vector<float> m_input;
    size_t m_inputUsed = 0;
    size_t m_inputFrames = 0;
    std::vector<float> m_output;
    size_t m_outputStart = 0;
    size_t m_outputFrames = 0;
};
