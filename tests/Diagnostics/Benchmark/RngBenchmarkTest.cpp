#include "Diagnostics/Benchmark/RngBenchmark.h"

#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Support/BenchmarkDoubles.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

TEST(RngBenchmark, RunPrintsNineBlocksAndFillsTheTable)
{
    CpuBenchmark benchmark;
    RecordingClient client;
    RecordingListener listener;
    benchmark.client = &client;
    benchmark.listener = &listener;
    RngBenchmark rng(benchmark);
    rng.totalNumbers = 65536;
    rng.runRngTest();

    const QStringList lines = client.lines();
    // Each block: header, two precisions with a heading and a line per type, an empty line.
    ASSERT_EQ(lines.size(), 9 * 8);
    const QRegularExpression single(QStringLiteral(R"(^  (IPP|MTRand)-float: \d+\.\d\d ns/sample$)"));
    const QRegularExpression twice(QStringLiteral(R"(^  (IPP|MTRand)-double: \d+\.\d\d ns/sample$)"));
    for (int s = 0; s < 9; ++s) {
        const int b = 8 * s;
        const uint32_t block = RngBenchmark::blockSizes()[static_cast<std::size_t>(s)];
        EXPECT_EQ(lines[b], QStringLiteral("RNG Benchmark for %1 samples (%2 iterations):").arg(block).arg(rng.iterationsFor(block)));
        EXPECT_EQ(lines[b + 1], QStringLiteral("Single precision:"));
        EXPECT_TRUE(single.match(lines[b + 2]).hasMatch()) << lines[b + 2].toStdString();
        EXPECT_TRUE(single.match(lines[b + 3]).hasMatch());
        EXPECT_EQ(lines[b + 4], QStringLiteral("Double precision:"));
        EXPECT_TRUE(twice.match(lines[b + 5]).hasMatch());
        EXPECT_TRUE(twice.match(lines[b + 6]).hasMatch());
        EXPECT_EQ(lines[b + 7], QString());
    }
    EXPECT_EQ(rng.rngExport.columnNames,
        (QStringList { QString(), QStringLiteral("IPP-float"), QStringLiteral("MTRand-float"), QStringLiteral("IPP-double"),
            QStringLiteral("MTRand-double") }));
    EXPECT_EQ(rng.rngExport.title, QStringLiteral("Random Number Generator Performance"));
    EXPECT_EQ(rng.rngExport.valueLabel, QStringLiteral("Time per sample (ns)"));
    EXPECT_EQ(rng.rngExport.rowKeys.back(), 2621440.0);
    for (const auto& column : rng.rngExport.columns)
        for (double value : column)
            EXPECT_GT(value, 0.0);
    ASSERT_EQ(listener.percents.size(), 36u);
    EXPECT_DOUBLE_EQ(listener.percents.front(), 100.0 / 36.0);
    EXPECT_DOUBLE_EQ(listener.percents.back(), 100.0);
}

TEST(RngBenchmark, IterationsKeepTheTotalAndNamesCoverEveryType)
{
    CpuBenchmark benchmark;
    RngBenchmark rng(benchmark);
    EXPECT_EQ(rng.iterationsFor(64), 81920u);
    EXPECT_EQ(rng.iterationsFor(1048576), 5u);
    EXPECT_EQ(rng.iterationsFor(2621440), 2u);
    rng.totalNumbers = 10;
    EXPECT_EQ(rng.iterationsFor(64), 1u);
    const std::pair<int, const char*> names[] = { { 1, "IPP" }, { 2, "MTRand" }, { 3, "Std" }, { 0, "Unknown" }, { 4, "Unknown" } };
    for (const auto& [type, name] : names)
        EXPECT_EQ(RngBenchmark::getRngTypeName(type), QString::fromLatin1(name));
}

TEST(RngBenchmark, StopEndsAfterTheRunningMeasurement)
{
    CpuBenchmark benchmark;
    RecordingClient client;
    benchmark.client = &client;
    RngBenchmark rng(benchmark);
    rng.totalNumbers = 4096;
    client.stopAfterPrints = 3;
    rng.runRngTest();
    EXPECT_EQ(client.texts.size(), 3);
    EXPECT_NE(rng.rngExport.columns[0][0], 0.0);
    EXPECT_EQ(rng.rngExport.columns[1][0], 0.0);

    CpuBenchmark silent;
    RngBenchmark none(silent);
    none.runRngTest();
    EXPECT_TRUE(none.rngExport.columns.empty());
}
