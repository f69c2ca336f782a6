/*
 * Makes test clips whose pictures carry their own frame number, and reads that number back from
 * decoded frames or images. makeClip draws raw gray pictures with drawFrame, has the ffmpeg tool
 * encode them through runTool, and deletes the raw data. The two readers sample the same block
 * grid that drawFrame paints, so the layout constants must stay common to all three. LogCapture is
 * separate: it points the process log at a temporary file and hands out what was added since the
 * last read.
 */
#include "NumberedClips.h"

#include "Core/Log/Logger.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace NumberedClips {

namespace {
// Twelve bits hold 0 to 4095; frame 4096 would read back as 0.
constexpr int kBits = 12;
constexpr int kColumns = 6;
// 160 / 6 gives 26, so the blocks cover 156 columns and the last 4 stay black.
constexpr int kBlock = kWidth / kColumns; // blocks 26 wide, 2 rows of 60

// Sets one white block per set bit, lowest bit at the top left. Number 37 is bits 0, 2 and 5, so
// its blocks start at x = 0, 52 and 130 in the upper row. Bit 7 would start at x = 26, y = 60. The
// levels 16 and 235 are black and white in limited-range video.
void drawFrame(std::vector<unsigned char>& luma, int number)
{
    luma.assign(static_cast<size_t>(kWidth) * kHeight, 16);
    const int rowHeight = kHeight / 2;
    for (int bit = 0; bit < kBits; ++bit) {
        if (!(number & (1 << bit)))
            continue;
        const int x0 = (bit % kColumns) * kBlock;
        const int y0 = (bit / kColumns) * rowHeight;
        for (int y = y0; y < y0 + rowHeight; ++y)
            for (int x = x0; x < x0 + kBlock; ++x)
                luma[static_cast<size_t>(y) * kWidth + x] = 235;
    }
}
} // namespace

// posix_spawn rather than a forking process class: thread sanitizer builds
// refuse a fork of a multi-threaded process.
bool runTool(const QStringList& arguments)
{
    std::vector<std::string> words { "ffmpeg" };
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    // The pointers are taken only once words is complete, since growing it could move the strings
    // they point into.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "ffmpeg did not start\n");
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    // A process ended by a signal has no exit status, so WIFEXITED has to be asked first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

bool makeClip(const std::filesystem::path& file, const ClipOptions& options)
{
    const std::filesystem::path raw = file.parent_path() / (file.filename().string() + ".gray");
    {
        // The enclosing block closes the stream, so all the data is in the file before ffmpeg
        // reads it.
        std::ofstream out(raw, std::ios::binary);
        std::vector<unsigned char> luma;
        for (int n = 0; n < options.frames; ++n) {
            drawFrame(luma, n);
            out.write(reinterpret_cast<const char*>(luma.data()), static_cast<std::streamsize>(luma.size()));
        }
    }
    // Raw video has no header, so format, size and rate must come before its -i. The first two
    // switches and -y keep ffmpeg from waiting for input or asking about an existing file.
    QStringList args { "-nostdin", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "gray", "-s",
        QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-r", QString::number(options.fps), "-i", q(raw) };
    if (options.withAudio) {
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1")
                    .arg(static_cast<double>(options.frames) / options.fps);
    }
    args << "-map"
         << "0:v";
    if (options.withAudio)
        args << "-map"
             << "1:a"
             << "-c:a" << (options.extension == "mp4" ? "aac" : "mp2");
    args << "-c:v" << QString::fromStdString(options.codec) << "-g" << QString::number(options.gop) << "-pix_fmt"
         << "yuv420p";
    if (options.codec == "libaom-av1")
        args << "-cpu-used" << "8" << "-crf" << "20";
    // B-frames make decoding order differ from display order, and the low quantizer keeps the
    // blocks distinct. Without scene-cut keyframes, keyframes fall on multiples of gop, which the
    // seek tests count on.
    if (options.codec == "libx264")
        args << "-bf"
             << "2"
             << "-qp"
             << "12"
             << "-sc_threshold"
             << "0";
    args << q(file);
    const bool ok = runTool(args);
    std::filesystem::remove(raw);
    return ok;
}

bool makeAudioOnly(const std::filesystem::path& file)
{
    return runTool({ "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
        "sine=frequency=440:sample_rate=48000:duration=1", q(file) });
}

// Samples the centre of each block, away from edges blurred by compression; bit 7 is read at x =
// 39, y = 90. The accepted formats all have 8-bit luma in their first plane. Rows are linesize
// apart, which can be more than the width.
int readFrameNumber(const AVFrame* frame)
{
    if (!frame || frame->width != kWidth || frame->height != kHeight || !frame->data[0])
        return -1;
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P
        && frame->format != AV_PIX_FMT_GRAY8)
        return -1;
    const int rowHeight = kHeight / 2;
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = (bit % kColumns) * kBlock + kBlock / 2;
        const int y = (bit / kColumns) * rowHeight + rowHeight / 2;
        if (frame->data[0][static_cast<size_t>(y) * frame->linesize[0] + x] > 128)
            number |= 1 << bit;
    }
    return number;
}

// Same sampling for a picture already converted to an image. A null image has width 0 and gives
// -1.
int readImageNumber(const QImage& image)
{
    if (image.width() != kWidth || image.height() != kHeight)
        return -1;
    const int rowHeight = kHeight / 2;
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = (bit % kColumns) * kBlock + kBlock / 2;
        const int y = (bit / kColumns) * rowHeight + rowHeight / 2;
        if (qGray(image.pixel(x, y)) > 128)
            number |= 1 << bit;
    }
    return number;
}

LogCapture::LogCapture()
    : m_file(m_dir.file("video.log"))
{
    Logger::getInstance()->open(q(m_file), Logger::Debug, true);
    // Skips what opening the log has already written, so the first call of added starts after it.
    m_read = TestSupport::readFile(m_file).size();
}

std::string LogCapture::added()
{
    Logger::getInstance()->flush();
    const std::string text = TestSupport::readFile(m_file);
    // The limit keeps substr from throwing if the file is shorter than at the last read.
    const std::string result = text.substr(std::min(m_read, text.size()));
    m_read = text.size();
    return result;
}

// Matches do not overlap: "aa" occurs once in "aaa". The part must not be empty, or the search
// would not advance.
int LogCapture::countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace NumberedClips
