#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Support/BenchmarkDoubles.h"

#include <gtest/gtest.h>

#include <QTextStream>

using DiagnosticsTest::RecordingClient;
using DiagnosticsTest::RecordingListener;

TEST(VecOpsDriver, SixPhasesInOrderWithAlignedColumns)
{
    CpuBenchmark benchmark;
    RecordingClient client;
    RecordingListener listener;
    benchmark.client = &client;
    benchmark.listener = &listener;
    benchmark.vecOpsRepetitions = 2;
    benchmark.runVecOpsTest();

    ASSERT_EQ(client.texts.size(), 6);
    const char* headers[] = { "Running float tests for length 77:\n", "Running double tests for length 77:\n",
        "Running float tests for length 128:\n", "Running double tests for length 128:\n",
        "Running float tests for length 512:\n", "Running double tests for length 512:\n" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(client.texts[i].startsWith(QString::fromLatin1(headers[i]))) << i;
        QStringList lines = client.texts[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeFirst();
        EXPECT_EQ(lines.size(), i % 2 == 0 ? 76 : 73);
        // "multiply constant non-inline" (28 characters) is the longest name.
        for (const QString& line : lines)
            EXPECT_EQ(line.indexOf(QStringLiteral(": C: ")), 28) << line.toStdString();
    }
    EXPECT_EQ(listener.titles.last(), QStringLiteral("Timing vector operations"));
    EXPECT_EQ(benchmark.totalSteps, 6);
    EXPECT_EQ(benchmark.currentStep, 5);
}

TEST(VecOpsDriver, StopDuringTheFirstDoublePhaseKeepsTheFirstText)
{
    CpuBenchmark benchmark;
    RecordingClient client;
    client.stopAfterPrints = 1;
    benchmark.client = &client;
    benchmark.vecOpsRepetitions = 2;
    benchmark.runVecOpsTest();
    ASSERT_EQ(client.texts.size(), 1);
    EXPECT_TRUE(client.texts[0].startsWith(QStringLiteral("Running float tests for length 77:\n")));
}

TEST(VecOpsDriver, ResultLineFormat)
{
    QString text;
    QTextStream out(&text);
    CpuBenchmark::printVecOpsResults({ { "sum", 12.5, 2.5, 0.25, 1e-7 }, { "ln inline", 1.0, 0.0, 0.0, 0.0 } }, out);
    out.flush();
    EXPECT_EQ(text,
        QStringLiteral("sum      : C:   12.500ms Vec:    2.500ms ( 5.00x ) maxErr: 0.25 avgErr: 1e-07\n"
                       "ln inline: C:    1.000ms Vec:    0.000ms (  infx ) maxErr: 0 avgErr: 0\n"));
}

TEST(VecOpsDriver, FloatAndDoubleResultsShareRowsAndTables)
{
    std::map<QString, ExportData<float>> tables;
    ExportData<float> lengthTable;
    const VecOpsTestResult f { "sum", 4.0, 2.0, 0.0, 0.0 };
    const VecOpsTestResult d { "sum", 6.0, 0.0, 0.0, 0.0 };
    CpuBenchmark::exportVecOpsTestResult(f, tables, 1, 128, true);
    CpuBenchmark::exportVecOpsTestResult(d, tables, 1, 128, false);
    CpuBenchmark::exportVecOpsTestSummary(128, f, lengthTable, true);
    CpuBenchmark::exportVecOpsTestSummary(128, d, lengthTable, false);

    ASSERT_EQ(tables.size(), 1u);
    const ExportData<float>& op = tables.at(QStringLiteral("sum"));
    EXPECT_EQ(op.title, QStringLiteral("sum"));
    EXPECT_EQ(op.rowKeys, (std::vector<float> { 0.0f, 128.0f }));
    EXPECT_EQ(op.columns[0][1], 4.0f);
    EXPECT_EQ(op.columns[3][1], 0.0f);
    EXPECT_EQ(op.columns[2][1], 6.0f);

    EXPECT_EQ(lengthTable.columnNames.first(), QStringLiteral("length: 128"));
    EXPECT_EQ(lengthTable.rowLabels, (QStringList { QStringLiteral("sum") }));
    EXPECT_EQ(lengthTable.columns[2][0], 2.0f);
    EXPECT_EQ(lengthTable.columns[5][0], 0.0f); // a Vec time of 0 files ratio 0
}
