#pragma once

#include "Audio/Playback/PlayerSource.h"

#include <samplerate.h>

#include <vector>

// Converts a wrapped source to the mixer's rate with libsamplerate (SRC_SINC_FASTEST).
// Threads: render runs on the mixer's output thread under the mixer mutex; its buffers are sized
// at construction and long requests are worked in passes, so it allocates nothing there.
// Ownership: the wrapped source is not owned.
class MixerResampler : public PlayerSource {
public:
    MixerResampler(PlayerSource* source, int channels, int sourceRate, int outputRate);
    ~MixerResampler() override;
    MixerResampler(const MixerResampler&) = delete;
    MixerResampler& operator=(const MixerResampler&) = delete;

    // False when libsamplerate could not make a converter.
    bool isValid() const { return m_converter != nullptr; }

    bool render(float* buffer, int floatCount, int frameCount) override;
    void onStreamFinished(int reason) override;
    const StreamFormat* getFormat() const override { return &m_format; }

private:
    int chunkFrames(int outputFrames) const;

    PlayerSource* m_source;
    int m_channels;
    double m_ratio;
    SRC_STATE* m_converter = nullptr;
    StreamFormat m_format;
    std::vector<float> m_input;
    int m_inputFrames = 0;
    bool m_inputEnded = false;
    bool m_outputEnded = false;
};
