// Every road that writes a document's audio, from each source format the program reads, checked
// from outside: the program opens the file through remote control, copies it to the clipboard
// (read with xclip), exports it through File > Export Audio to each lossless format, saves it as
// FLAC and as WAV through File > Save As (an AIFF document saves as a project alone) and at last as
// a project, and each written file, decoded by ffmpeg, holds the source's samples: exactly where
// its format holds the source's depth, within half a step of its format otherwise. The last save,
// after the others, shows that the document still holds the recording.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 11025;

struct Source {
    const char* name;
    int format;
    int channels;
    // Bits of an integer source; 0 for float and double (floatBits 32 or 64).
    int bits;
    int floatBits;
    // The depth the exports are asked for: 16 or 24 (ALAC, WAV and FLAC), or 32 (a float WAV, and
    // FLAC at its deepest, 24).
    int exportDepth;
};

std::string qtext(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Full scale, the most negative value and half scale plus one step (both signs) first, then values
// all over the range: on the source's grid for an integer source, off every grid for float.
std::vector<double> sourceValues(const Source& source)
{
    std::mt19937 random(11);
    std::vector<double> values;
    const size_t count = size_t(kFrames) * size_t(source.channels);
    if (source.bits > 0) {
        const double step = std::ldexp(1.0, 1 - source.bits);
        const int64_t full = int64_t(1) << (source.bits - 1);
        for (int64_t k : { full - 1, -full, full / 2 + 1, -(full / 2 + 1) })
            values.push_back(double(k) * step);
        std::uniform_int_distribution<int64_t> any(-full, full - 1);
        while (values.size() < count)
            values.push_back(double(any(random)) * step);
    } else {
        for (double v : { 1.0, -1.0, 0.5 + std::ldexp(1.0, -24), -0.5 - std::ldexp(1.0, -24) })
            values.push_back(v);
        std::uniform_real_distribution<double> any(-1.0, 1.0);
        while (values.size() < count) {
            const double v = any(random);
            values.push_back(source.floatBits == 32 ? double(float(v)) : v);
        }
    }
    return values;
}

testing::AssertionResult writeSource(
    const fs::path& path, const Source& source, const std::vector<double>& values)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = source.channels;
    info.format = source.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return testing::AssertionFailure() << "cannot write " << path << ": " << sf_strerror(nullptr);
    sf_count_t written = 0;
    if (source.bits > 0) {
        // Integers at the top of an int, which libsndfile moves into any depth unchanged.
        std::vector<int> ints;
        for (double v : values)
            ints.push_back(int(std::min(std::ldexp(v, 31), 2147483647.0)));
        written = sf_writef_int(file, ints.data(), kFrames);
    } else {
        written = sf_writef_double(file, values.data(), kFrames);
    }
    if (sf_close(file) != 0 || written != kFrames)
        return testing::AssertionFailure() << "cannot write " << path;
    return testing::AssertionSuccess();
}

// The samples of a file as ffmpeg decodes them, as doubles (every integer and float sample exact).
std::vector<double> decode(const fs::path& path, std::string& error)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-nostdin", "-i", qpath(path), "-f", "f64le", "-c:a", "pcm_f64le", "-" });
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        error = "ffmpeg cannot decode " + path.string() + ": " + ffmpeg.readAllStandardError().toStdString();
        return {};
    }
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<double> samples(size_t(bytes.size()) / sizeof(double));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(double));
    return samples;
}

// The written file against the source, in a target of targetBits (0: float).
testing::AssertionResult holdsTheSource(
    const fs::path& path, const Source& source, const std::vector<double>& values, int targetBits)
{
    std::string error;
    const std::vector<double> written = decode(path, error);
    if (!error.empty())
        return testing::AssertionFailure() << error;
    if (written.size() != values.size())
        return testing::AssertionFailure()
            << path.filename() << " holds " << written.size() << " samples, not " << values.size();
    const bool exact = targetBits == 0 ? (source.bits > 0 && source.bits <= 24) || source.floatBits == 32
                                       : source.bits > 0 && source.bits <= targetBits;
    const double step = targetBits == 0 ? 0.0 : std::ldexp(1.0, 1 - targetBits);
    size_t wrong = 0;
    size_t first = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double stored = double(float(values[i]));
        bool right = false;
        if (exact)
            right = written[i] == values[i] || (values[i] >= 1.0 && written[i] == 1.0 - step);
        else if (targetBits == 0)
            right = written[i] == stored;
        else
            right = std::fabs(written[i] - std::min(stored, 1.0 - step)) <= step / 2;
        if (!right && wrong++ == 0)
            first = i;
    }
    if (wrong == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << path.filename() << ": " << wrong << " of " << values.size() << " samples differ, the first at "
        << first << ": " << written[first] << " for " << values[first];
}

// The depth of the store's own files and of the clipboard: 16 and 24 bits kept, else float.
int storeBits(const Source& source)
{
    return source.bits == 16 || source.bits == 24 ? source.bits : 0;
}

class WrittenAudio : public FileDialogsProgramTest, public testing::WithParamInterface<Source> {
protected:
    // Settings whose audio export writes the edited file, whole, at the depth; first as ALAC, unless
    // the depth is that of float, which only WAV holds.
    void writeSettings(int depth)
    {
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <AudioExport format=\""
                + std::string(depth == 32 ? "0" : "5") + "\" contentMode=\"0\" range=\"2\" bitDepth=\""
                + std::to_string(depth) + "\" />\n</TonalrixSurveyor>\n");
    }

    // Edit > Select All and Edit > Copy; the clipboard's audio as xclip reads it into the file.
    testing::AssertionResult copyToTheClipboard(const fs::path& image)
    {
        for (const char* action : { "ID_EDIT_SELECT_ALL", "ID_EDIT_COPY" }) {
            if (!waitUntil(
                    [&] {
                        return !remote.result("action.trigger", { { "name", action } }).isEmpty();
                    },
                    Deadlines::reaction))
                return testing::AssertionFailure() << action << ": " << remote.lastReply();
        }
        QProcess xclip;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(world().display()));
        xclip.setProcessEnvironment(environment);
        xclip.start(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", "audio/wav", "-o" });
        if (!xclip.waitForFinished(60000) || xclip.exitCode() != 0)
            return testing::AssertionFailure()
                << "xclip reads no audio: " << xclip.readAllStandardError().toStdString();
        const QByteArray bytes = xclip.readAllStandardOutput();
        TestSupport::writeFile(image, std::string(bytes.constData(), size_t(bytes.size())));
        return testing::AssertionSuccess();
    }

    // The document shows as saved, under the file's name.
    testing::AssertionResult savedAs(const fs::path& path)
    {
        const std::string title = path.filename().string() + " - Tonaspect Video";
        if (!waitForTitle(title))
            return testing::AssertionFailure()
                << "the title is \"" << mainWindowTitle() << "\", not \"" << title << "\"";
        const QJsonObject session = remote.result("session.get");
        if (session.value("isModified").toBool())
            return testing::AssertionFailure() << "the saved document shows as modified: " << qtext(session);
        return testing::AssertionSuccess();
    }
};

TEST_P(WrittenAudio, EveryWriterWritesTheSourcesSamples)
{
    const Source& source = GetParam();
    const std::vector<double> values = sourceValues(source);
    const fs::path folder = world().folder() / "sounds";
    fs::create_directories(folder);
    const std::string suffix = (source.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC ? "flac"
        : (source.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF                      ? "aiff"
                                                                                      : "wav";
    const fs::path path = folder / ("source." + suffix);
    ASSERT_TRUE(writeSource(path, source, values));
    writeSettings(source.exportDepth);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("file.open", { { "path", qpath(path) } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitForTitle(path.filename().string() + " - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";

    const fs::path image = folder / "clipboard.wav";
    ASSERT_TRUE(copyToTheClipboard(image));
    EXPECT_TRUE(holdsTheSource(image, source, values, storeBits(source))) << "Edit > Copy";

    // ALAC first, while the settings' format is ALAC: a typed "m4a" would otherwise mean AAC.
    const int depth = source.exportDepth;
    const int losslessDepth = std::min(depth, 24);
    struct Export {
        const char* name;
        int bits;
    };
    std::vector<Export> exports;
    if (depth != 32)
        exports.push_back({ "export.m4a", depth });
    exports.push_back({ "export.wav", depth == 32 ? 0 : depth });
    exports.push_back({ "export.flac", losslessDepth });
    for (const Export& e : exports) {
        const fs::path exported = folder / e.name;
        ASSERT_TRUE(exportThroughTheDialog(exported, ExportRoute::TypedFields)) << e.name;
        ASSERT_TRUE(waitUntil([&] { return fs::exists(exported); }, Deadlines::reaction))
            << describeWindows();
        ASSERT_TRUE(noMessageBox()) << e.name;
        EXPECT_TRUE(holdsTheSource(exported, source, values, e.bits)) << "Export Audio to " << e.name;
    }

    // A document of a file of neither type saves as a project alone.
    if (suffix != "aiff") {
        // A FLAC holds 16 bits as they are, anything else at 24.
        const fs::path flac = folder / "saved.flac";
        ASSERT_TRUE(saveAsThroughTheDialog(flac));
        ASSERT_TRUE(savedAs(flac));
        ASSERT_TRUE(noMessageBox());
        EXPECT_TRUE(holdsTheSource(flac, source, values, source.bits == 16 ? 16 : 24)) << "Save As FLAC";

        const fs::path wav = folder / "saved.wav";
        ASSERT_TRUE(saveAsThroughTheDialog(wav));
        ASSERT_TRUE(savedAs(wav));
        ASSERT_TRUE(noMessageBox());
        EXPECT_TRUE(holdsTheSource(wav, source, values, storeBits(source))) << "Save As WAV";
    }

    const fs::path project = folder / "saved.tqproj";
    const QJsonObject saved = remote.result("file.saveProject", { { "path", qpath(project) } });
    ASSERT_FALSE(saved.isEmpty()) << remote.lastReply();
    EXPECT_FALSE(saved.value("isModified").toBool()) << qtext(saved);
    EXPECT_TRUE(holdsTheSource(project / "media/audio.wav", source, values, storeBits(source)))
        << "Save Project";
}

INSTANTIATE_TEST_SUITE_P(Sources, WrittenAudio,
    testing::Values(Source { "Unsigned8BitMono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8, 0, 16 },
        Source { "Pcm16Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 16, 0, 16 },
        Source { "Pcm24Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 24, 0, 24 },
        Source { "Pcm32Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2, 32, 0, 24 },
        Source { "FloatMono", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 0, 32, 32 },
        Source { "DoubleStereo", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 2, 0, 64, 32 },
        Source { "Flac16Mono", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 16, 0, 24 },
        Source { "Flac24Stereo", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 2, 24, 0, 16 },
        Source { "Aiff16Stereo", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 16, 0, 16 },
        Source { "Aiff24Mono", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 1, 24, 0, 24 }),
    [](const testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

} // namespace
