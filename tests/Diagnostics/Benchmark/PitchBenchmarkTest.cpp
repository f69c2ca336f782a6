#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Analysis/Pitch/PitchCacheThread.h"
#include "Support/BenchmarkDoubles.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>

#include <cmath>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

namespace {

struct PitchFixture {
    explicit PitchFixture(double seconds)
    {
        const int frames = static_cast<int>(seconds * 44100);
        std::vector<float> samples(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            samples[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 220.0 * i / 44100.0));
        const auto path = dir.file("pitch.wav");
        TestSupport::writeWav(path, samples, 1, 44100, TestSupport::SampleFormat::Pcm16);
        benchmark.pitchTestFilePath = QString::fromStdString(path.string());
        benchmark.client = &client;
        benchmark.listener = &listener;
    }
    TestSupport::TempDir dir;
    RecordingClient client;
    RecordingListener listener;
    CpuBenchmark benchmark;
};

} // namespace

TEST(PitchBenchmark, EachSeriesCountsJobsFromOneAndStartsAtSpeedOne)
{
    PitchFixture f(0.5);
    f.benchmark.runPitchCacheTest();
    const int threads = QThread::idealThreadCount();
    QStringList lines = f.client.lines();
    ASSERT_EQ(lines.size(), 1 + 2 * threads) << f.client.all.toStdString();
    lines.removeFirst();
    const QRegularExpression line(QStringLiteral(R"(^Recalculated pitch with (\d+) threads in (\S+)s \(Speed=(\d+\.\d\d)x\)\.$)"));
    for (int i = 0; i < 2 * threads; ++i) {
        const QRegularExpressionMatch match = line.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(1).toInt(), i % threads + 1);
        EXPECT_GT(match.captured(2).toDouble(), 0.0);
        if (i % threads == 0) {
            EXPECT_EQ(match.captured(3), QStringLiteral("1.00"));
        }
    }
    EXPECT_EQ(f.listener.titles[1], QStringLiteral("Recalculating the pitch track from memory, 1 of %1 threads").arg(threads));
    EXPECT_EQ(f.listener.titles.last(),
        QStringLiteral("Recalculating the pitch track from the file, %1 of %1 threads").arg(threads));
    EXPECT_TRUE(PitchCacheThread::readCacheEnabled());
}

TEST(PitchBenchmark, CancelDuringTheMemorySeriesSkipsTheFileSeries)
{
    PitchFixture f(3.0);
    f.listener.cancelAtCall = 0;
    f.benchmark.runPitchCacheTest();
    for (const QString& title : f.listener.titles)
        EXPECT_FALSE(title.contains(QStringLiteral("from the file"))) << title.toStdString();
    EXPECT_LT(f.client.lines().size(), 1 + QThread::idealThreadCount());
    EXPECT_TRUE(PitchCacheThread::readCacheEnabled());
}

TEST(PitchBenchmark, MissingSignalEndsWithoutPitchLines)
{
    PitchFixture f(0.1);
    f.benchmark.pitchTestFilePath = QString::fromStdString(f.dir.file("none.wav").string());
    f.benchmark.runPitchCacheTest();
    EXPECT_FALSE(f.client.all.contains(QStringLiteral("Recalculated")));
    EXPECT_TRUE(PitchCacheThread::readCacheEnabled());
}
