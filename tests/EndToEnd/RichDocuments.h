#pragma once

#include <filesystem>
#include <string>

// The files of the outside runs that drive several documents at once, written into a folder: a
// stereo recording, a mono one and a short video clip with sound (H.264 and AAC, made by ffmpeg),
// and what the sanitizers reported in a run's output.
namespace RichDocuments {

// A 4 s stereo 48 kHz recording: 220 Hz with harmonics on the left, 330 Hz on the right.
std::string writeStereo(const std::filesystem::path& folder, const std::string& name = "stereo.wav");
// A 4 s mono 48 kHz recording of a 440 Hz tone with harmonics.
std::string writeMono(const std::filesystem::path& folder, const std::string& name = "mono.wav");
// A 3 s clip of 320 x 240 at 25 frames per second, a test picture over a 220 Hz tone; empty when
// ffmpeg fails (its messages are in "<name>.txt" beside it).
std::string writeVideo(const std::filesystem::path& folder, const std::string& name = "clip.mp4");

// The first sanitizer report in the program's output file ("ERROR: AddressSanitizer", "runtime
// error:", ...) with the lines after it, or empty when there is none.
std::string sanitizerReport(const std::filesystem::path& output);

} // namespace RichDocuments
