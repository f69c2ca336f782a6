#pragma once

#include <QImage>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Clips made by ffmpeg whose pictures and sound can be read back: every frame shows its own
// number as a block code (a grid of 8 x 6 square cells: a row of alternating white and black
// cells to find it by, the number's low 8 bits and their complement, bits 8 to 11 and their
// complement, and a band that is white on the flash frames), and the sound beeps at 1 kHz over
// each flash frame and is silent elsewhere. Also the readers of what the program shows and
// writes: the number in a grab, the beeps of a sound, the pictures and sound of a written file.
namespace MarkedClips {

inline constexpr int frameRate = 25;
inline constexpr int sampleRate = 48000;
inline constexpr double seconds = 4.0;
inline constexpr std::array<int, 4> flashFrames { 19, 40, 53, 82 };

// A 320 x 240 H.264 clip of `seconds` with its AAC sound starting soundStart seconds after the
// pictures' time 0 (before it when negative, in a Matroska file that keeps the negative time
// stamps), cut so that each beep lies on its flash frame as ffmpeg places the streams; empty
// when ffmpeg fails (its messages are in "<name>.txt" beside it).
std::string writeClip(const std::filesystem::path& folder, const std::string& name, double soundStart);

// The same pictures and beeps over a clip of duration seconds (up to 160, which the codes can
// number), its sound starting with the pictures, with a keyframe exactly every keyframeInterval
// frames: a seek to the keyframe before a frame shows another number than the frame.
std::string writeLongClip(
    const std::filesystem::path& folder, const std::string& name, double duration, int keyframeInterval);

// The number shown by the largest block code in the image; none when no code reads whole.
std::optional<int> frameNumber(const QImage& image);

// The middle of each beep, in seconds from the first sample.
std::vector<double> beepTimes(const std::vector<float>& samples, int rate);

// The first sound stream of a file as ffmpeg decodes it, mono at sampleRate; empty with the
// reason in error when it cannot.
std::vector<float> decodedSound(const std::filesystem::path& file, std::string& error);

// The time stamp of the first decoded frame of a file's first sound stream: where the first
// sample of decodedSound lies on the file's time line.
std::optional<double> firstSoundTime(const std::filesystem::path& file, std::string& error);

// The pictures of a file's first video stream as ffmpeg decodes them, grey, with their time
// stamps in seconds; empty with the reason in error when it cannot.
struct Picture {
    double time = 0.0;
    QImage image;
};
std::vector<Picture> decodedPictures(const std::filesystem::path& file, std::string& error);

} // namespace MarkedClips
