/*
 * Runs the FFT timings on a short generated sine and checks the printed lines, the export table
 * and the stored times against each other. Measured times vary, so the tests check the layout, the
 * sign and the agreement of values, not fixed durations. The signal's length decides which FFT
 * sizes can be measured, since a size needs at least one full window. The client collects the
 * printed text, and a listener can follow the progress or cancel.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Diagnostics/Signals/SimpleAudioSource.h"

#include "Support/BenchmarkDoubles.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

namespace {

// A benchmark whose FFT test file already exists, holding frames of a sine.
struct FftFixture {
    // Writes the sine to a mono 44.1 kHz file and points the benchmark at it, so the benchmark
    // loads this file.
    explicit FftFixture(int frames)
    {
        std::vector<float> samples(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            samples[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(i * 0.05));
        const auto path = dir.file("fft.wav");
        TestSupport::writeWav(path, samples, 1, 44100, TestSupport::SampleFormat::Float32);
        benchmark.fftTestFilePath = QString::fromStdString(path.string());
        benchmark.client = &client;
    }
    TestSupport::TempDir dir;
    RecordingClient client;
    // The benchmark points to the client, so it is declared last and destroyed first.
    CpuBenchmark benchmark;
};

} // namespace

TEST(FftTiming, SingleRunPrintsEverySizeAndFillsTheTables)
{
    // 140000 frames are enough for one window of the largest size, 131072.
    FftFixture f(140000);
    RecordingListener listener;
    f.benchmark.listener = &listener;
    f.benchmark.runFFTTest();

    const QStringList lines = f.client.lines();
    // One line reports the loaded file; then seven sizes follow with five lines apiece: header,
    // forward time, round-trip header, round-trip time and an empty line.
    ASSERT_EQ(lines.size(), 1 + 7 * 5) << f.client.all.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Loading existing file")));
    const QRegularExpression forward(QStringLiteral(R"(^a1: (\S+) ms / FFT$)"));
    const QRegularExpression roundTrip(QStringLiteral(R"(^a1: (\S+) ms / round-trip \(ratio (\S+)x\)$)"));
    for (int s = 0; s < 7; ++s) {
        const int base = 1 + 5 * s;
        EXPECT_EQ(lines[base], QStringLiteral("FFT Benchmark for %1 points: ").arg(2048 << s));
        EXPECT_TRUE(forward.match(lines[base + 1]).hasMatch()) << lines[base + 1].toStdString();
        EXPECT_EQ(lines[base + 2], QStringLiteral("Round-trip FFT: "));
        EXPECT_TRUE(roundTrip.match(lines[base + 3]).hasMatch()) << lines[base + 3].toStdString();
        EXPECT_EQ(lines[base + 4], QString());
    }

    const ExportData<double>& table = f.benchmark.fftExport;
    EXPECT_EQ(table.columnNames, (QStringList { QString(), QStringLiteral("a1-fwd"), QStringLiteral("a1-rtrip") }));
    EXPECT_EQ(table.valueFormat, QStringLiteral("0.00000"));
    EXPECT_EQ(table.rowKeys, (std::vector<double> { 2048, 4096, 8192, 16384, 32768, 65536, 131072 }));
    ASSERT_EQ(f.benchmark.fftTimes.size(), 12u);
    for (int s = 0; s < 7; ++s) {
        // Times are stored by FFT type and then by the power of two of the size: 2048 is 2 to the
        // 11th, so the sizes fill entries 11 to 17. Entry 10 below must stay untouched.
        const auto& times = f.benchmark.fftTimes[7][static_cast<std::size_t>(11 + s)];
        EXPECT_GT(times.first, 0.0);
        EXPECT_EQ(times.first, table.columns[0][static_cast<std::size_t>(s)]);
        EXPECT_EQ(times.second, table.columns[1][static_cast<std::size_t>(s)]);
    }
    EXPECT_EQ(f.benchmark.fftTimes[7][10].first, 0.0);
    EXPECT_EQ(listener.titles.last(), QStringLiteral("Timing single-precision FFTs"));
    // Seven sizes with a forward and a round-trip measurement give 14 steps.
    EXPECT_EQ(f.benchmark.totalSteps, 14);
    ASSERT_FALSE(listener.percents.empty());
    EXPECT_LE(listener.percents.back(), 100.0);
}

TEST(FftTiming, DoublePrecisionWithItsEmptyListPrintsHeadersOnly)
{
    FftFixture f(4096);
    f.benchmark.runFFTTest_d();
    QStringList lines = f.client.lines();
    ASSERT_FALSE(lines.isEmpty());
    // Drops the line about the loaded file, so the remaining lines form groups of three.
    lines.removeFirst();
    ASSERT_EQ(lines.size(), 21);
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(lines[3 * s], QStringLiteral("FFT_d Benchmark for %1 points: ").arg(2048 << s));
        EXPECT_EQ(lines[3 * s + 1], QStringLiteral("Round-trip FFT_d: "));
        EXPECT_EQ(lines[3 * s + 2], QString());
    }
    // With no types to time, the key column is the only one left, although the row keys are still
    // filled.
    EXPECT_EQ(f.benchmark.fftExport.columnNames.size(), 1);
    EXPECT_TRUE(f.benchmark.fftExport.columns.empty());
    EXPECT_EQ(f.benchmark.fftExport.rowKeys.back(), 131072.0);
}

TEST(FftTiming, SignalShorterThanTheSizeGivesNotANumber)
{
    // 3000 frames hold a window of 2048 but none of 4096 or more, so the larger sizes have nothing
    // to average.
    FftFixture f(3000);
    f.benchmark.runFFTTest();
    const ExportData<double>& table = f.benchmark.fftExport;
    EXPECT_FALSE(std::isnan(table.columns[0][0]));
    for (std::size_t s = 1; s < 7; ++s) {
        EXPECT_TRUE(std::isnan(table.columns[0][s])) << s;
        EXPECT_TRUE(std::isnan(table.columns[1][s])) << s;
    }
    EXPECT_TRUE(f.client.all.contains(QStringLiteral("a1: nan ms / FFT\n")));
}

TEST(FftTiming, RatiosWithoutComparisonTimes)
{
    FftFixture f(4096);
    // The timing methods are called directly below, so the signal must be loaded first, as a full
    // run would do.
    ASSERT_TRUE(f.benchmark.prepareTestFile(CpuBenchmark::kFftTestFile));
    f.client.all.clear();
    int count = 0;
    // A forward time of 0 gives nothing to compare with, and the ratio is printed as 0 rather than
    // as infinity.
    f.benchmark.timeForwardInverseFFT(FFT_s::kAccelerate, 2048, 0.0, count);
    EXPECT_EQ(count, 65); // windows 0, 32, ..., 2048 of a 4096-frame signal
    EXPECT_TRUE(f.client.all.endsWith(QStringLiteral("(ratio 0x)\n"))) << f.client.all.toStdString();

    // Double-precision type 6 has no single-precision twin (12): no "(x float)" part.
    f.client.all.clear();
    EXPECT_EQ(CpuBenchmark::getCompatibleSinglePrecision(6), 12);
    f.benchmark.timeForwardFFT_d(FFT_d::kAccelerate, 2048, 11);
    EXPECT_TRUE(f.client.all.endsWith(QStringLiteral(" ms / FFT \n"))) << f.client.all.toStdString();

    f.client.all.clear();
    // A type that is not available prints one line and no time.
    f.benchmark.timeForwardFFT(FFT_s::kIA, 2048, count);
    EXPECT_EQ(f.client.all, QStringLiteral("iA: not available\n"));
}

TEST(FftTiming, CompatibleTypesAndNames)
{
    // Types without a counterpart map to 12, one past the last of the 12 entries in fftTimes, and
    // 12 has no name either.
    const std::pair<int, int> compatible[] = { { 2, 2 }, { 3, 3 }, { 4, 9 }, { 5, 12 }, { 0, 12 } };
    for (const auto& [d, s] : compatible)
        EXPECT_EQ(CpuBenchmark::getCompatibleSinglePrecision(d), s) << d;
    EXPECT_EQ(CpuBenchmark::fftTypeName_s(7), QStringLiteral("a1"));
    EXPECT_EQ(CpuBenchmark::fftTypeName_s(12), QStringLiteral("unknown fft type"));
    EXPECT_EQ(CpuBenchmark::fftTypeName_d(4), QStringLiteral("pF_d"));
}

TEST(FftTiming, CancelEndsTheTestAfterTheRunningMeasurement)
{
    FftFixture f(140000);
    RecordingListener listener;
    f.benchmark.listener = &listener;
    f.benchmark.runFFTTest();
    // A complete run first counts the progress reports, so the cancel can be placed a third of the
    // way through.
    const int full = static_cast<int>(listener.percents.size());

    RecordingClient client;
    // A new client collects just the cancelled run's output.
    f.benchmark.client = &client;
    listener.percents.clear();
    listener.cancelAtCall = full / 3;
    f.benchmark.runFFTTest();
    // The largest size comes last and must not be reached; what was printed still ends with a
    // complete line.
    EXPECT_FALSE(client.all.contains(QStringLiteral("131072 points")));
    EXPECT_FALSE(client.all.contains(QStringLiteral("Cancel")));
    EXPECT_TRUE(client.all.endsWith(QStringLiteral("\n")));
}
