/*
 * Makes sound and video files for tests and searches a program's output for sanitizer reports. The
 * writers return the path of the new file; the sounds are computed in the process, while the video
 * comes from an ffmpeg run and yields an empty path if that fails. The functions share no state,
 * so they can be called in any order.
 */
#include "RichDocuments.h"

#include "ChildProcess.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <fstream>
#include <iterator>

namespace RichDocuments {

std::string writeStereo(const std::filesystem::path& folder, const std::string& name)
{
    // Frames per channel: 192000, so the interleaved data holds 384000 samples.
    const std::size_t frames = 4 * 48000;
    const std::string path = (folder / name).string();
    TestSupport::writeWav(path,
        TestSupport::interleave({ TestSupport::harmonics(220.0, 48000.0, frames, { 0.4, 0.25, 0.15 }),
            TestSupport::harmonics(330.0, 48000.0, frames, { 0.4, 0.2 }) }),
        2, 48000, TestSupport::SampleFormat::Pcm16);
    return path;
}

std::string writeMono(const std::filesystem::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    TestSupport::writeWav(path, TestSupport::harmonics(440.0, 48000.0, 4 * 48000, { 0.4, 0.2, 0.1 }), 1, 48000,
        TestSupport::SampleFormat::Pcm16);
    return path;
}

std::string writeVideo(const std::filesystem::path& folder, const std::string& name)
{
    const std::string path = (folder / name).string();
    // With -nostdin and no -y, ffmpeg refuses to overwrite, so the name has to be new in the
    // folder.
    ChildProcess ffmpeg({ { "ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                              "testsrc=size=320x240:rate=25:duration=3", "-f", "lavfi", "-i",
                              "sine=frequency=220:sample_rate=48000:duration=3", "-c:v", "libx264", "-pix_fmt",
                              "yuv420p", "-c:a", "aac", "-shortest", path },
        { "PATH=/usr/bin:/bin" }, folder / (name + ".txt"), {}, {} });
    // The exit code is looked at only after a normal end within the deadline.
    if (!ffmpeg.waitForExit(Deadlines::reaction) || !ffmpeg.exitedNormally() || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

std::string sanitizerReport(const std::filesystem::path& output)
{
    std::ifstream in(output, std::ios::binary);
    const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // The list's order decides, not the position in the text: the first marker found anywhere
    // wins.
    for (const char* marker : { "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
             "WARNING: ThreadSanitizer", "ERROR: UndefinedBehaviorSanitizer" }) {
        const std::size_t at = text.find(marker);
        if (at == std::string::npos)
            continue;
        // Goes back to the start of the marker's line: with the preceding newline at 99, the
        // excerpt begins at 100 and runs for up to 4000 characters.
        const std::size_t start = text.rfind('\n', at);
        return text.substr(start == std::string::npos ? 0 : start + 1, 4000);
    }
    return {};
}

} // namespace RichDocuments
