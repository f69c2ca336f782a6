#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Diagnostics/Signals/SimpleAudioSource.h"
#include "Diagnostics/Ui/SystemCheckDialog.h"

#include "Core/Files/Paths.h"
#include "Settings/Guides/NoteLookup.h"
#include "Support/BenchmarkDoubles.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <filesystem>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

namespace {

struct SignalFixture {
    SignalFixture()
    {
        benchmark.client = &client;
        benchmark.rendererFactory = DiagnosticsTest::sineRendererFactory();
        benchmark.outputFolder = QString::fromStdString(dir.path().string());
        benchmark.sampleRate = 8000;
        benchmark.pitchSignalSeconds = 0.5;
        benchmark.fftSignalSeconds = 0.5;
    }
    TestSupport::TempDir dir;
    RecordingClient client;
    CpuBenchmark benchmark;
};

// The file's bytes: libsndfile reads back only short comments, so the marker text is looked for
// in the file's LIST chunk directly.
std::string bytesOf(const QString& path) { return TestSupport::readFile(path.toStdString()); }

// Equal temperament at A4 = 440 Hz with sharps, installed as start-up installs the user's notes.
class SharpNotes : public NoteLookup {
public:
    int nearestNote(double frequency) const override
    {
        return frequency > 0.0 ? static_cast<int>(std::clamp(std::round(12.0 * std::log2(frequency / 440.0)) + 57.0, 0.0, 156.0)) : 0;
    }
    double noteFrequency(int index) const override { return 440.0 * std::exp2((index - 57) / 12.0); }
    double referenceFrequency() const override { return 440.0; }
    std::string noteName(int index) const override
    {
        static const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        return names[index % 12] + std::to_string(index / 12);
    }
};

struct NotesInstalled {
    NotesInstalled() { NoteLookup::install(&notes, &notes); }
    ~NotesInstalled() { NoteLookup::install(nullptr, nullptr); }
    SharpNotes notes;
};

} // namespace

TEST(TestSignals, EmptyPathsResolveIntoTheOutputFolderAndTheTempFolder)
{
    SignalFixture f;
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    EXPECT_EQ(f.benchmark.fftTestFilePath, f.benchmark.outputFolder + QStringLiteral("/fftTestFile.wav"));
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kPitchTestFile));
    EXPECT_EQ(f.benchmark.pitchTestFilePath, f.benchmark.outputFolder + QStringLiteral("/slowRisingPitchTestFile.wav"));

    CpuBenchmark other;
    other.rendererFactory = DiagnosticsTest::sineRendererFactory();
    other.fftSignalSeconds = 0.1;
    other.sampleRate = 8000;
    ASSERT_TRUE(other.prepareTestFile(CpuBenchmark::kFftTestFile));
    EXPECT_EQ(other.fftTestFilePath, IO::tempPath() + QStringLiteral("/fftTestFile.wav"));
    std::filesystem::remove(other.fftTestFilePath.toStdString());
}

TEST(TestSignals, GeneratesOnceThenLoadsTheExistingFile)
{
    SignalFixture f;
    RecordingListener listener;
    f.benchmark.listener = &listener;
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kPitchTestFile));
    const QString path = f.benchmark.pitchTestFilePath;
    const QStringList lines = f.client.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Generating new test file '%1' ...").arg(path));
    const QRegularExpression generated(QStringLiteral(R"(^Generated 0\.5 s of sound in (\S+) s \(Speed: (\S+)x\)$)"));
    const QRegularExpressionMatch match = generated.match(lines[1]);
    ASSERT_TRUE(match.hasMatch()) << lines[1].toStdString();
    EXPECT_GT(match.captured(2).toDouble(), 1.0);
    EXPECT_EQ(listener.titles, (QStringList { QStringLiteral("Generating the test file"),
                                   QStringLiteral("Saving the sound file"), QStringLiteral("Loading the test file") }));
    ASSERT_TRUE(f.benchmark.testSource);
    EXPECT_EQ(f.benchmark.testSource->getLength(), 4000);
    EXPECT_EQ(f.benchmark.testSource->getSampleRate(), 8000);

    f.client.all.clear();
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kPitchTestFile));
    EXPECT_EQ(f.client.lines(), (QStringList { QStringLiteral("Loading existing file '%1'.").arg(path) }));
}

TEST(TestSignals, FileCarriesOneMarkerPerNoteOfTheSequence)
{
    NotesInstalled notes;
    SignalFixture f;
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    const std::string file = bytesOf(f.benchmark.fftTestFilePath);
    ASSERT_NE(file.find("<FileMarkers"), std::string::npos);
    // C0 .. C9 in semitones: 109 notes, labelled from 1 in the order of the sequence.
    const std::size_t first = file.find("> 1: C0 (16Hz) <");
    const std::size_t second = file.find("> 2: C#0 (17Hz) <");
    const std::size_t last = file.find("> 109: C9 (8372Hz) <");
    ASSERT_NE(first, std::string::npos) << file.substr(44, 600);
    EXPECT_LT(first, second);
    EXPECT_LT(second, last);
    EXPECT_NE(last, std::string::npos);
    EXPECT_EQ(file.find(" 110: "), std::string::npos);
    // The last marker ends at the end of the 0.5 s signal: 4000 frames at 8000 Hz.
    EXPECT_NE(file.find("end=\"4000\"> 109: "), std::string::npos);
}

TEST(TestSignals, CancelWhileSavingLeavesNoFile)
{
    SignalFixture f;
    RecordingListener listener;
    f.benchmark.listener = &listener;
    f.benchmark.pitchSignalSeconds = 1.0;
    // The generator reports twice (8000 frames in blocks of 4096), then the save's first block.
    listener.cancelAtCall = 2;
    EXPECT_FALSE(f.benchmark.prepareTestFile(CpuBenchmark::kPitchTestFile));
    EXPECT_FALSE(std::filesystem::exists(f.benchmark.pitchTestFilePath.toStdString()));
    EXPECT_TRUE(f.client.lines().size() == 1) << f.client.all.toStdString();
}

TEST(TestSignals, StopDuringGenerationEndsWithoutMessage)
{
    SignalFixture f;
    f.client.stopAfterPrints = 1;
    EXPECT_FALSE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    EXPECT_EQ(f.client.texts.size(), 1);
}

TEST(TestSignals, WithoutGeneratorTheLoadReportsTheMissingFile)
{
    SignalFixture f;
    f.benchmark.rendererFactory = nullptr;
    EXPECT_FALSE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    EXPECT_EQ(f.client.lines().last(),
        QStringLiteral("Could not read the test file '%1'.").arg(f.benchmark.fftTestFilePath));
}

TEST(TestSignals, StereoFileAtThePathIsUsedAsItIs)
{
    SignalFixture f;
    const auto path = f.dir.file("given.wav");
    TestSupport::writeWav(path, { 1.0f, -1.0f, 1.0f, -1.0f }, 2, 44100, TestSupport::SampleFormat::Float32);
    f.benchmark.fftTestFilePath = QString::fromStdString(path.string());
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    EXPECT_EQ(f.benchmark.testSource->samples(), (std::vector<float> { 0.0f, 0.0f }));
}

// The system check makes missing signals with the program's tone generator: the FFT signal climbs
// in semitones from C0 to C9 and grows louder, the pitch signal walks a major triad up an octave
// and is normalised to full scale.
TEST(TestSignals, TheSystemCheckMakesBothSignalsWithTheToneGenerator)
{
    NotesInstalled notes;
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string()) + QLatin1Char('/');
    SystemCheckDialog dialog(nullptr, folder);
    CpuBenchmark& benchmark = dialog.benchmark();
    RecordingClient client;
    benchmark.client = &client;
    benchmark.fftSignalSeconds = 3.0;
    benchmark.pitchSignalSeconds = 2.0;

    ASSERT_TRUE(benchmark.prepareTestFile(CpuBenchmark::kFftTestFile)) << client.all.toStdString();
    EXPECT_EQ(benchmark.fftTestFilePath, folder + QStringLiteral("P02_ascendingSteps.wav"));
    EXPECT_TRUE(client.all.contains(QStringLiteral("Generated 3 s of sound in "))) << client.all.toStdString();
    const TestSupport::WavContents fft = TestSupport::readSound(benchmark.fftTestFilePath.toStdString());
    EXPECT_EQ(fft.channels, 1);
    EXPECT_EQ(fft.sampleRate, 44100);
    ASSERT_EQ(fft.samples.size(), std::size_t(3 * 44100));
    const auto rms = [](const std::vector<float>& samples, std::size_t from, std::size_t count) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(count));
    };
    EXPECT_GT(rms(fft.samples, 0, 44100), 1e-3);
    EXPECT_GT(rms(fft.samples, 2 * 44100, 44100), 2.0 * rms(fft.samples, 0, 44100));
    const std::string fftFile = bytesOf(benchmark.fftTestFilePath);
    EXPECT_NE(fftFile.find("> 1: C0 (16Hz) <"), std::string::npos) << fftFile.substr(44, 600);
    EXPECT_NE(fftFile.find("> 109: C9 (8372Hz) <"), std::string::npos);
    EXPECT_EQ(fftFile.find(" 110: "), std::string::npos);

    ASSERT_TRUE(benchmark.prepareTestFile(CpuBenchmark::kPitchTestFile)) << client.all.toStdString();
    const TestSupport::WavContents pitch = TestSupport::readSound(benchmark.pitchTestFilePath.toStdString());
    ASSERT_EQ(pitch.samples.size(), std::size_t(2 * 44100));
    float peak = 0.0f;
    for (float sample : pitch.samples)
        peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.9f);
    const std::string pitchFile = bytesOf(benchmark.pitchTestFilePath);
    std::size_t at = 0;
    for (const char* label : { "> 1: A2 (110Hz) <", "> 2: C#3 (139Hz) <", "> 3: E3 (165Hz) <", "> 4: A3 (220Hz) <" }) {
        const std::size_t found = pitchFile.find(label, at);
        ASSERT_NE(found, std::string::npos) << label << pitchFile.substr(44, 800);
        at = found;
    }
    EXPECT_EQ(pitchFile.find(" 5: "), std::string::npos);
}
