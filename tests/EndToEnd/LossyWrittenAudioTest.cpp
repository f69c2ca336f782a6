// Every road that writes a document's audio in a lossy format, checked from outside: the program
// opens a stereo recording, saves it through File > Save As as Ogg and as MP3, and exports it
// through File > Export Audio as MP3, Ogg, Opus and AAC (M4A). Each written file, decoded by
// ffmpeg at the source's rate, holds as many frames as the source (an M4A file says so in its
// container), in step with it sample for sample (no frame early or late) and within its codec's
// error of each sample.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QProcess>

#include <sndfile.h>

#include <cmath>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 3 * kRate;
constexpr int kChannels = 2;

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Two tones on each channel, different on the two, so that a swap or a shift shows.
std::vector<double> sourceValues()
{
    std::vector<double> values;
    for (int i = 0; i < kFrames; ++i) {
        const double t = double(i) / kRate;
        values.push_back(0.3 * std::sin(2 * M_PI * 330 * t) + 0.2 * std::sin(2 * M_PI * 1100 * t));
        values.push_back(0.25 * std::sin(2 * M_PI * 440 * t + 1.0) + 0.15 * std::sin(2 * M_PI * 2500 * t));
    }
    // On the 16-bit grid of the source file.
    for (double& v : values)
        v = std::round(v * 32768.0) / 32768.0;
    return values;
}

// The samples of a file as ffmpeg decodes them at the source's rate.
std::vector<double> decode(const fs::path& path, std::string& error)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-nostdin", "-i", qpath(path), "-ar", QString::number(kRate), "-f", "f64le", "-c:a",
            "pcm_f64le", "-" });
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        error = "ffmpeg cannot decode " + path.string() + ": " + ffmpeg.readAllStandardError().toStdString();
        return {};
    }
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<double> samples(size_t(bytes.size()) / sizeof(double));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(double));
    return samples;
}

// The error energy against the source's, in dB, of channel c when the written samples are
// shifted by lag frames (written frame i + lag against source frame i), over the frames that
// both hold.
double signalToError(const std::vector<double>& source, const std::vector<double>& written, int c, int lag)
{
    double signal = 0.0;
    double error = 0.0;
    const int frames = int(std::min(source.size(), written.size()) / kChannels);
    for (int i = std::max(0, -lag); i < frames && i + lag < frames; ++i) {
        const double s = source[size_t(i) * kChannels + c];
        const double w = written[size_t(i + lag) * kChannels + c];
        signal += s * s;
        error += (w - s) * (w - s);
    }
    return 10.0 * std::log10(signal / std::max(error, 1e-30));
}

// The length of the file's audio stream in frames as its container gives it (ffprobe's
// duration_ts at the source's rate); -1 when ffprobe does not tell it.
int64_t containerFrames(const fs::path& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=duration_ts,time_base", "-of",
            "default=noprint_wrappers=1", qpath(path) });
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return -1;
    const QString text = QString::fromUtf8(ffprobe.readAllStandardOutput());
    int64_t duration = -1;
    int64_t base = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("duration_ts=")))
            duration = line.mid(12).toLongLong();
        else if (line.startsWith(QLatin1String("time_base=1/")))
            base = line.mid(12).toLongLong();
    }
    return duration >= 0 && base == kRate ? duration : -1;
}

// paddedAtTheEnd: the decoder may deliver up to that many frames more, when the container says
// that its audio ends with the source (AAC's padding, which ffmpeg's decoder does not cut off).
testing::AssertionResult holdsTheSource(const fs::path& path, const std::vector<double>& source,
    double leastSignalToError, int paddedAtTheEnd = 0)
{
    std::string error;
    std::vector<double> written = decode(path, error);
    if (!error.empty())
        return testing::AssertionFailure() << error;
    if (paddedAtTheEnd > 0 && written.size() > source.size()
        && written.size() <= source.size() + size_t(paddedAtTheEnd) * kChannels) {
        const int64_t length = containerFrames(path);
        if (length != int64_t(source.size() / kChannels))
            return testing::AssertionFailure()
                << path.filename() << ": its container says " << length << " frames, not " << source.size() / kChannels;
        written.resize(source.size());
    }
    if (written.size() != source.size())
        return testing::AssertionFailure() << path.filename() << " holds " << written.size() / kChannels
                                           << " frames, not " << source.size() / kChannels;
    for (int c = 0; c < kChannels; ++c) {
        const double aligned = signalToError(source, written, c, 0);
        if (aligned < leastSignalToError)
            return testing::AssertionFailure() << path.filename() << ", channel " << c << ": the error is "
                                               << aligned << " dB below the signal, not "
                                               << leastSignalToError;
        // Any shift by a frame or more matches worse.
        for (int lag : { -64, -8, -2, -1, 1, 2, 8, 64 }) {
            const double shifted = signalToError(source, written, c, lag);
            if (shifted >= aligned)
                return testing::AssertionFailure() << path.filename() << ", channel " << c
                                                   << ": shifted by " << lag << " frames it matches better ("
                                                   << shifted << " dB against " << aligned << " dB)";
        }
    }
    return testing::AssertionSuccess();
}

class LossyWrittenAudio : public FileDialogsProgramTest {
protected:
    void writeSource(const fs::path& path, const std::vector<double>& values)
    {
        SF_INFO info {};
        info.samplerate = kRate;
        info.channels = kChannels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        ASSERT_EQ(sf_writef_double(file, values.data(), kFrames), kFrames);
        ASSERT_EQ(sf_close(file), 0);
    }

    testing::AssertionResult savedAs(const fs::path& path)
    {
        const std::string title = path.filename().string() + " - Tonaspect Video";
        if (!waitForTitle(title))
            return testing::AssertionFailure() << "the title is \"" << mainWindowTitle() << "\", not \"" << title
                                               << "\"";
        return noMessageBox();
    }
};

TEST_F(LossyWrittenAudio, EveryLossyWriterKeepsTheSourceInStep)
{
    const std::vector<double> values = sourceValues();
    const fs::path folder = world().folder() / "sounds";
    fs::create_directories(folder);
    const fs::path source = folder / "source.wav";
    ASSERT_NO_FATAL_FAILURE(writeSource(source, values));
    // Exports of the whole edited file at 192 kbit/s; the MP3 export at LAME's best VBR quality.
    writeUserSettings("<AudioExport format=\"2\" contentMode=\"0\" range=\"2\" bitDepth=\"16\" mp3Quality=\"1\" "
                      "lossyBitrateKbps=\"192\" />");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("file.open", { { "path", qpath(source) } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitForTitle("source.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";

    struct Export {
        const char* name;
        double leastSignalToError;
        int paddedAtTheEnd = 0;
    };
    for (const Export& e : { Export { "export.mp3", 20.0 }, Export { "export.ogg", 20.0 },
             Export { "export.opus", 15.0 }, Export { "export.m4a", 20.0, 1024 } }) {
        const fs::path exported = folder / e.name;
        ASSERT_TRUE(exportThroughTheDialog(exported, ExportRoute::TypedFields)) << e.name;
        ASSERT_TRUE(waitUntil([&] { return fs::exists(exported); }, Deadlines::reaction)) << describeWindows();
        ASSERT_TRUE(noMessageBox()) << e.name;
        EXPECT_TRUE(holdsTheSource(exported, values, e.leastSignalToError, e.paddedAtTheEnd))
            << "Export Audio to " << e.name;
    }

    // A document saved as Ogg or MP3 saves as a project from then on: each Save As starts from the
    // recording opened again.
    for (const Export& e : { Export { "saved.ogg", 20.0 }, Export { "saved.mp3", 20.0 } }) {
        const fs::path saved = folder / e.name;
        ASSERT_FALSE(remote.result("file.open", { { "path", qpath(source) } }).isEmpty()) << remote.lastReply();
        ASSERT_TRUE(waitForTitle("source.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_TRUE(saveAsThroughTheDialog(saved)) << e.name;
        ASSERT_TRUE(savedAs(saved)) << e.name;
        EXPECT_TRUE(holdsTheSource(saved, values, e.leastSignalToError)) << "Save As " << e.name;
    }
    const std::string log = runLog();
    EXPECT_NE(log.find("using LAME"), std::string::npos) << "no LAME line in the log";
    const size_t completed = log.find("Mp3 encoding completed after ");
    ASSERT_NE(completed, std::string::npos) << log;
    // The time of the encoding as time text (minutes, letters, two decimals): "0m00.12s".
    const std::string line = log.substr(completed, log.find('\n', completed) - completed);
    EXPECT_NE(line.find(" seconds (0m"), std::string::npos) << line;
}

} // namespace
