#pragma once

#include <vector>

// Renders a piece of interleaved audio at another speed in one call: resampled with libsamplerate
// when the pitch follows the speed, time-stretched when it stays.
// Threads: keeps no state; calls may run on several threads at once, each with its own buffers.
class SpeedAudioRenderer {
public:
    // Renders frames x channels interleaved samples of input into output (replaced; input and
    // output may be the same vector) and returns the number of output frames. A speed within
    // 1e-6 of 1 copies the input. Returns -1 with an empty output and an error in the log when
    // the audio cannot be rendered: resampling failed, the speed is not a positive number, the
    // input holds fewer than frames x channels samples, or the sample rate is too low to stretch.
    static int render(const std::vector<float>& input, int frames, int channels, int sampleRate,
        bool timeStretch, std::vector<float>& output, double speed);

private:
    static int resample(
        const std::vector<float>& input, int frames, int channels, std::vector<float>& output, double speed);
    static int stretch(const std::vector<float>& input, int frames, int channels, int sampleRate,
        std::vector<float>& output, double speed);
};
