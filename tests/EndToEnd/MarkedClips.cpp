/*
 * Makes test clips whose pictures carry their own frame number as a grid of cells and whose flash
 * frames come with a beep, and reads both back from pictures and sound. The expressions of
 * pictureSource and soundSource go through write to ffmpeg; both are built from flashFrames and
 * frameRate, which keeps a flash and its beep at one time. For reading, decodedPictures and
 * decodedSound turn a file into images and samples, from which frameNumber and beepTimes get
 * numbers and times. The decoding relies on the ffmpeg and ffprobe programs, while frameNumber and
 * beepTimes work on data in memory alone.
 */
#include "MarkedClips.h"

#include "ChildProcess.h"
#include "Polling.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

namespace MarkedClips {

namespace {

// Eight columns and six rows of 40 pixels fill the 320x240 picture exactly. pictureSource spells
// that size out as text, so it has to change together with these two.
constexpr int cellPixels = 40;
constexpr int columns = 8;

// Fixed notation with six decimals (0.04 becomes "0.040000"), never an exponent, whatever the size
// of the value.
std::string number(double value)
{
    return std::to_string(value);
}

// The grid of cells (X and Y in pixels, N the frame number): row 0 alternates white and black,
// row 1 holds bits 0..7 (white for 1), row 2 their complement, row 3 bits 8..11 and their
// complement, and rows 4 and 5 are white on a flash frame and grey elsewhere.
std::string pictureSource(double duration)
{
    // The sum works as an "or": frames 10 and 50 would give "eq(N,10)+eq(N,50)", which is 1 on
    // either frame and 0 elsewhere. The list must not be empty, or the innermost if() would have
    // no condition.
    std::string flash;
    for (int frame : flashFrames)
        flash += (flash.empty() ? "" : "+") + std::string("eq(N,") + std::to_string(frame) + ")";
    const std::string cell = std::to_string(cellPixels);
    // Frame 300 is 256 + 32 + 8 + 4: row 1 is white in columns 2, 3 and 5, row 2 in the other
    // five, and row 3 in column 0 (bit 8) and columns 5 to 7 (the complements of bits 9 to 11).
    // Twelve bits reach up to 4095; frame 4096 would read as 0.
    return "color=c=black:s=320x240:r=" + std::to_string(frameRate) + ":d=" + number(duration)
        + ",format=gray,geq=lum='st(0,floor(X/" + cell + "));st(1,floor(Y/" + cell + "));"
        + "if(eq(ld(1),0),if(mod(ld(0),2),16,235),"
          "if(eq(ld(1),1),if(bitand(N,pow(2,ld(0))),235,16),"
          "if(eq(ld(1),2),if(bitand(N,pow(2,ld(0))),16,235),"
          "if(eq(ld(1),3),if(lt(ld(0),4),if(bitand(N,pow(2,ld(0)+8)),235,16),"
          "if(bitand(N,pow(2,ld(0)+4)),16,235)),"
          "if("
        + flash + ",235,128)))))',format=yuv420p";
}

// The sound stream on its own time line t, which lies soundStart seconds after the pictures'
// time 0: the beep of a flash frame covers that frame's time.
std::string soundSource(double soundStart, double duration)
{
    std::string beeps;
    for (int frame : flashFrames) {
        // With soundStart at 0.5, a flash at 2 s sounds at t = 1.5, and the offset that write
        // gives the stream puts it back at 2 s.
        beeps += (beeps.empty() ? "" : "+") + std::string("between(t,")
            + number(double(frame) / frameRate - soundStart) + ","
            + number(double(frame + 1) / frameRate - soundStart) + ")";
    }
    // Shortened by its late start, or lengthened by an early one, the sound ends together with the
    // pictures.
    return "aevalsrc='0.5*sin(2*PI*1000*t)*(" + beeps + ")':s=" + std::to_string(sampleRate)
        + ":d=" + number(duration - soundStart);
}

// Runs a tool and returns its standard output; false with the reason when it fails.
bool run(const QString& program, const QStringList& arguments, QByteArray& output, std::string& error)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends up here, since waitForFinished then returns
    // false. The exit code has a meaning only after a normal exit, hence the order of the tests.
    if (!process.waitForFinished(int(std::chrono::milliseconds(Deadlines::reaction).count()))
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program.toStdString() + " fails: " + process.readAllStandardError().toStdString();
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

QString text(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The lines of ffprobe's csv output for the entries of the selected stream.
bool probe(const std::filesystem::path& file, const QString& stream, const QString& entries,
    QStringList& lines, std::string& error)
{
    // Only the first field of each line is kept, because ffprobe may put further fields or a
    // trailing comma behind it. So ask for one entry per call, as decodedPictures does for width
    // and height.
    QByteArray output;
    if (!run(QStringLiteral("ffprobe"),
            { "-v", "error", "-select_streams", stream, "-show_entries", entries, "-of", "csv=p=0",
                text(file) },
            output, error))
        return false;
    lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed().section(QLatin1Char(','), 0, 0);
    lines.removeAll(QString());
    return true;
}

// A grey picture, one byte per pixel, read where the code is looked for.
class Grey {
public:
    explicit Grey(const QImage& image)
        : m_image(image.convertToFormat(QImage::Format_Grayscale8))
    {
    }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // The coordinates are not checked here: callers keep x and y inside the picture.
    bool light(int x, int y) const { return m_image.constScanLine(y)[x] >= 128; }
    // The mean of the square of half-width `half` around the point.
    double mean(int x, int y, int half) const
    {
        // The square is cut off at the picture's edges, and the mean is taken over the pixels that
        // remain. A half-width of 0 gives the single pixel.
        double sum = 0;
        int count = 0;
        for (int v = std::max(y - half, 0); v <= std::min(y + half, height() - 1); ++v)
            for (int u = std::max(x - half, 0); u <= std::min(x + half, width() - 1); ++u, ++count)
                sum += m_image.constScanLine(v)[u];
        return count > 0 ? sum / count : 0;
    }

private:
    QImage m_image;
};

struct Run {
    int start;
    int length;
    bool light;
};

// Splits a pixel row into stretches of light and dark that alternate and together cover the whole
// width. The first row of an unscaled code gives eight runs of 40 pixels, starting with a light
// one at 0.
std::vector<Run> runs(const Grey& grey, int y)
{
    std::vector<Run> result;
    for (int x = 0; x < grey.width(); ++x) {
        const bool light = grey.light(x, y);
        if (result.empty() || result.back().light != light)
            result.push_back({ x, 0, light });
        ++result.back().length;
    }
    return result;
}

// Whether the row shows the alternating first row of a code with its left edge and cell width.
bool alternates(const Grey& grey, int y, int left, double cell)
{
    // Looks at the cell centres only, so blurred borders between cells do not matter. Even columns
    // must be light.
    for (int column = 0; column < columns; ++column) {
        const int x = left + int((column + 0.5) * cell);
        if (x >= grey.width() || grey.light(x, y) != (column % 2 == 0))
            return false;
    }
    return true;
}

// The defaults mean "nothing read": a cell of 0 lets a code of any accepted size replace it, and a
// frame number is never negative.
struct Reading {
    double cell = 0;
    int value = -1;
};

// Reads the code whose first row has its top at `top`: the cells are square.
Reading read(const Grey& grey, int left, int top, double cell)
{
    const auto bit = [&](int row, int column) {
        const int x = left + int((column + 0.5) * cell);
        const int y = top + int((row + 0.5) * cell);
        if (x >= grey.width() || y >= grey.height())
            return -1;
        // The mean over the middle of the cell evens out coding noise and stays clear of the
        // neighbours: a 40-pixel cell is judged by 21x21 pixels.
        return grey.mean(x, y, std::max(int(cell / 4), 0)) >= 128 ? 1 : 0;
    };
    int value = 0;
    for (int column = 0; column < columns; ++column) {
        const int low = bit(1, column);
        // Each bit must be confirmed by its complement. A chance pattern, or a code that is partly
        // covered or cut off, fails here instead of giving a wrong number.
        if (low < 0 || bit(2, column) != 1 - low)
            return {};
        value |= low << column;
    }
    for (int column = 0; column < 4; ++column) {
        const int high = bit(3, column);
        if (high < 0 || bit(3, column + 4) != 1 - high)
            return {};
        value |= high << (8 + column);
    }
    return { cell, value };
}

} // namespace

namespace {

// keyframeInterval 0 leaves the keyframes to the encoder.
std::string write(const std::filesystem::path& folder, const std::string& name, double soundStart,
    double duration, int keyframeInterval)
{
    const std::string path = (folder / name).string();
    std::vector<std::string> argv { "ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
        pictureSource(duration) };
    // An input option applies to the next -i, so it has to stand between the two inputs to shift
    // the sound alone.
    if (soundStart != 0.0)
        argv.insert(argv.end(), { "-itsoffset", number(soundStart) });
    argv.insert(argv.end(),
        { "-f", "lavfi", "-i", soundSource(soundStart, duration), "-map", "0:v", "-map", "1:a", "-c:v",
            "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac" });
    // Equal upper and lower limits, with keyframes at scene cuts turned off, space the keyframes
    // evenly: an interval of 25 puts them at frames 0, 25, 50 and so on. The flashes could
    // otherwise count as scene cuts.
    if (keyframeInterval > 0)
        argv.insert(argv.end(),
            { "-g", std::to_string(keyframeInterval), "-keyint_min", std::to_string(keyframeInterval),
                "-sc_threshold", "0" });
    // Without this the muxer may shift all streams until no time stamp is negative, and the
    // pictures would no longer start at 0.
    if (soundStart < 0.0)
        argv.insert(argv.end(), { "-avoid_negative_ts", "disabled" });
    argv.push_back(path);
    ChildProcess ffmpeg({ argv, { "PATH=/usr/bin:/bin" }, folder / (name + ".txt"), {}, {} });
    // An empty path tells the caller that no clip was made.
    if (!ffmpeg.waitForExit(Deadlines::reaction) || !ffmpeg.exitedNormally() || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

} // namespace

std::string writeClip(const std::filesystem::path& folder, const std::string& name, double soundStart)
{
    return write(folder, name, soundStart, seconds, 0);
}

std::string writeLongClip(
    const std::filesystem::path& folder, const std::string& name, double duration, int keyframeInterval)
{
    return write(folder, name, 0.0, duration, keyframeInterval);
}

// Searches each pixel row for the light-dark pattern of a code's first row, at whatever place and
// scale the picture shows it, and keeps the largest code that reads without contradiction.
std::optional<int> frameNumber(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const Grey grey(image);
    Reading best;
    std::set<std::pair<int, int>> seen;
    for (int y = 0; y < grey.height(); ++y) {
        const std::vector<Run> row = runs(grey, y);
        for (size_t i = 0; i + columns <= row.size(); ++i) {
            if (!row[i].light)
                continue;
            // Seven cells of about one width, then a dark cell at least as wide (what lies to
            // the right of the code may be dark too).
            const int left = row[i].start;
            // The eighth cell is left out because its dark run may go on past the code. Seven
            // cells from 0 to 280 give 40. Sizes up to the best so far are skipped, which also
            // saves reading the same code again on its later rows.
            const double cell = (row[i + 6].start + row[i + 6].length - left) / 7.0;
            if (cell < 4 || cell <= best.cell)
                continue;
            bool even = row[i + 7].length >= 0.6 * cell;
            for (size_t k = i; k < i + 7 && even; ++k)
                even = row[k].length >= 0.6 * cell && row[k].length <= 1.4 * cell;
            if (!even)
                continue;
            // The pattern may first be recognised below the code's upper edge, and read counts its
            // rows from that edge. Number 85 even gives row 1 the same pattern as row 0; climbing
            // passes through both.
            int top = y;
            while (top > 0 && alternates(grey, top - 1, left, cell))
                --top;
            // A code that failed to read would otherwise be tried again from each further pixel
            // row that leads to the same corner.
            if (!seen.insert({ left, top }).second)
                continue;
            const Reading reading = read(grey, left, top, cell);
            if (reading.value >= 0)
                best = reading;
        }
    }
    return best.value >= 0 ? std::optional<int>(best.value) : std::nullopt;
}

std::vector<double> beepTimes(const std::vector<float>& samples, int rate)
{
    // A beep is a stretch of samples above a tenth of its level with gaps shorter than 10 ms;
    // its middle is its centre of energy.
    std::vector<double> times;
    // At 48000 samples a second this is 480. A tone drops below the threshold around each zero
    // crossing, so a beep may end only after a longer quiet stretch.
    const size_t gap = size_t(rate / 100);
    size_t i = 0;
    while (i < samples.size()) {
        if (std::fabs(samples[i]) < 0.05f) {
            ++i;
            continue;
        }
        double energy = 0;
        double moment = 0;
        size_t last = i;
        size_t j = i;
        for (; j < samples.size() && j <= last + gap; ++j) {
            const double power = double(samples[j]) * samples[j];
            energy += power;
            moment += power * double(j);
            if (std::fabs(samples[j]) >= 0.05f)
                last = j;
        }
        // Stray clicks of a few samples are no beep.
        if (last - i >= gap)
            times.push_back(moment / energy / rate);
        i = j;
    }
    return times;
}

// One channel at sampleRate. Raw samples carry no time stamps, so beep times found in them count
// from the first sample; firstSoundTime gives that frame's place on the file's time line.
std::vector<float> decodedSound(const std::filesystem::path& file, std::string& error)
{
    QByteArray bytes;
    if (!run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-i", text(file), "-map", "0:a:0", "-ac", "1", "-ar",
                QString::number(sampleRate), "-f", "f32le", "-" },
            bytes, error))
        return {};
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    if (samples.empty())
        error = "no sound in " + file.string();
    return samples;
}

std::optional<double> firstSoundTime(const std::filesystem::path& file, std::string& error)
{
    QStringList times;
    if (!probe(file, QStringLiteral("a:0"), QStringLiteral("frame=best_effort_timestamp_time"), times, error))
        return std::nullopt;
    bool ok = false;
    // value(0) gives an empty string when there are no frames, and neither that nor ffprobe's
    // "N/A" converts to a number.
    const double time = times.value(0).toDouble(&ok);
    if (!ok)
        error = "no time stamp of the sound's first frame in " + file.string();
    return ok ? std::optional<double>(time) : std::nullopt;
}

std::vector<Picture> decodedPictures(const std::filesystem::path& file, std::string& error)
{
    QStringList size;
    QStringList times;
    if (!probe(file, QStringLiteral("v:0"), QStringLiteral("stream=width"), size, error)
        || !probe(
            file, QStringLiteral("v:0"), QStringLiteral("frame=best_effort_timestamp_time"), times, error))
        return {};
    QStringList heights;
    if (!probe(file, QStringLiteral("v:0"), QStringLiteral("stream=height"), heights, error))
        return {};
    const int width = size.value(0).toInt();
    const int height = heights.value(0).toInt();
    QByteArray bytes;
    // Passthrough neither repeats nor drops pictures to reach a steady rate, so the picture at
    // index k belongs to the time stamp at index k. The size check below catches a mismatch in
    // their number.
    if (width < 1 || height < 1
        || !run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-i", text(file), "-map", "0:v:0", "-fps_mode", "passthrough", "-f",
                "rawvideo", "-pix_fmt", "gray", "-" },
            bytes, error))
        return {};
    const qsizetype frameBytes = qsizetype(width) * height;
    if (bytes.size() != frameBytes * times.size()) {
        error = std::to_string(bytes.size() / frameBytes) + " pictures decoded, "
            + std::to_string(times.size()) + " time stamps";
        return {};
    }
    std::vector<Picture> pictures;
    for (qsizetype k = 0; k < times.size(); ++k) {
        QImage image(width, height, QImage::Format_Grayscale8);
        // Copied row by row because QImage pads its lines to multiples of four bytes, while
        // ffmpeg's raw pictures have no padding: a width of 322 takes 324 bytes a line in the
        // image.
        for (int y = 0; y < height; ++y)
            std::memcpy(
                image.scanLine(y), bytes.constData() + k * frameBytes + qsizetype(y) * width, size_t(width));
        pictures.push_back({ times[k].toDouble(), image });
    }
    return pictures;
}

} // namespace MarkedClips
