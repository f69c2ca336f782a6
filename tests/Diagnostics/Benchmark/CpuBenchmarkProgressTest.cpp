/*
 * Covers the bookkeeping around the benchmarks rather than the timing: progress, stopping and the
 * result table. A step count and a current step are turned into a percentage for the listener, and
 * both client and listener can end a run. The benchmark holds them as plain pointers, and either
 * may be missing.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Diagnostics/Benchmark/ExportData.h"

#include "Support/BenchmarkDoubles.h"

#include <gtest/gtest.h>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

TEST(CpuBenchmarkProgress, FractionIsClampedToTheCurrentStep)
{
    CpuBenchmark benchmark;
    RecordingListener listener;
    benchmark.listener = &listener;
    benchmark.totalSteps = 14;
    benchmark.currentStep = 3;
    // The fraction is limited to 0 to 1 and added to the current step: 2.5 counts as 1, giving (3
    // + 1) * 100 / 14, about 28.6 percent.
    EXPECT_TRUE(benchmark.reportProgress(2.5));
    EXPECT_TRUE(benchmark.reportProgress(-1.0));
    EXPECT_TRUE(benchmark.reportProgress(0.5));
    ASSERT_EQ(listener.percents.size(), 3u);
    EXPECT_DOUBLE_EQ(listener.percents[0], 4.0 * 100.0 / 14.0);
    EXPECT_DOUBLE_EQ(listener.percents[1], 3.0 * 100.0 / 14.0);
    EXPECT_DOUBLE_EQ(listener.percents[2], 3.5 * 100.0 / 14.0);
}

TEST(CpuBenchmarkProgress, BeginStepKeepsAtLeastOneStepAndStartsTheDisplay)
{
    CpuBenchmark benchmark;
    RecordingListener listener;
    benchmark.listener = &listener;
    // Zero or negative counts become 1, which keeps the percentage from dividing by zero.
    for (int steps : { 0, -4 }) {
        benchmark.currentStep = 5;
        benchmark.beginStep(QStringLiteral("Title"), steps);
        EXPECT_EQ(benchmark.totalSteps, 1);
        EXPECT_EQ(benchmark.currentStep, 0);
    }
    benchmark.beginStep(QStringLiteral("Six"), 6);
    EXPECT_EQ(benchmark.totalSteps, 6);
    EXPECT_EQ(listener.titles.last(), QStringLiteral("Six"));
    EXPECT_TRUE(listener.showsPercent);
}

TEST(CpuBenchmarkProgress, StopsOnClientOrCancel)
{
    CpuBenchmark benchmark;
    // With neither client nor listener there is nobody to stop the run.
    EXPECT_TRUE(benchmark.keepRunning());
    EXPECT_TRUE(benchmark.reportProgress(0.5));

    RecordingClient client;
    RecordingListener listener;
    benchmark.client = &client;
    benchmark.listener = &listener;
    EXPECT_TRUE(benchmark.keepRunning());
    client.stopAfterPrints = 0;
    EXPECT_FALSE(benchmark.keepRunning());
    EXPECT_FALSE(benchmark.reportProgress(0.5));

    // The client no longer asks to stop, so the refusals below come from the listener's cancel
    // alone.
    client.stopAfterPrints = -1;
    listener.cancelled = true;
    EXPECT_FALSE(benchmark.keepRunning());
    EXPECT_FALSE(benchmark.reportProgress(0.5));
}

TEST(ExportData, SetSizeKeepsEntriesAndNumbersRows)
{
    ExportData<double> table(2, { QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("b") });
    EXPECT_EQ(table.valueFormat, QStringLiteral("0.00"));
    ASSERT_EQ(table.columns.size(), 2u);
    table.columns[0][1] = 7.0;
    // Growing to three value columns and four rows keeps the 7 in its place and fills the new
    // cells with 0. The names include the key column, so there are four, the new one empty.
    table.setSize(3, 4, true);
    EXPECT_EQ(table.columnNames, (QStringList { QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("b"), QString() }));
    EXPECT_EQ(table.columns[0], (std::vector<double> { 0.0, 7.0, 0.0, 0.0 }));
    EXPECT_EQ(table.rowKeys, (std::vector<double> { 0.0, 1.0, 2.0, 3.0 }));
    EXPECT_EQ(table.rowKeyFormat, QStringLiteral("0"));
    table.setSize(1, 1, false);
    EXPECT_EQ(table.columnNames.size(), 2);
    EXPECT_EQ(table.columns.size(), 1u);
    EXPECT_EQ(table.columns[0], (std::vector<double> { 0.0 }));
}

TEST(CpuBenchmarkProgress, TestsWithoutClientDoNothing)
{
    CpuBenchmark benchmark;
    RecordingListener listener;
    benchmark.listener = &listener;
    // These must return before a title is shown or a test source is created.
    benchmark.runFFTTest();
    benchmark.runFFTTest_d();
    benchmark.runPitchCacheTest();
    benchmark.runVecOpsTest();
    EXPECT_TRUE(listener.titles.isEmpty());
    EXPECT_FALSE(benchmark.testSource);
}
