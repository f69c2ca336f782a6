/*
 * Times the plain C and the vectorised form of a set of operations, in float and in double, for
 * three vector lengths. Each pass runs a tester, prints its results as aligned text and files them
 * in two kinds of table. One kind has a table per operation with a row per length, the other a
 * table per length with a row per operation. The float pass and the double pass fill different
 * columns of the same rows, so the table helpers must keep values that are already there.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Diagnostics/VecOps/VecOpsTesterDouble.h"
#include "Diagnostics/VecOps/VecOpsTesterFloat.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The loop in runVecOpsTest and its step count of 6 rely on there being three lengths.
constexpr int kLengths[] = { 77, 128, 512 };

// Width and precision are passed as arguments to the format. A width of 8 and precision of 3 turn
// 1.5 into "1.500" after three spaces. Longer text is cut to the buffer.
QString fixed(int width, int precision, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
    return QString::fromLatin1(text);
}

} // namespace

void CpuBenchmark::printVecOpsResults(const std::vector<VecOpsTestResult>& results, QTextStream& out)
{
    // The longest name sets the column width, so the padding below cannot be negative: names of 3
    // and 8 characters get 5 and 0 spaces.
    std::size_t width = 0;
    for (const VecOpsTestResult& result : results)
        width = std::max(width, result.name.size());
    for (const VecOpsTestResult& result : results) {
        out << QString::fromStdString(result.name) << QString(static_cast<qsizetype>(width - result.name.size()), QLatin1Char(' '))
            << ": "
            << "C: " << fixed(8, 3, result.timeC) << "ms "
            << "Vec: " << fixed(8, 3, result.timeVec) << "ms "
            << "(" << fixed(5, 2, result.timeC / result.timeVec) << "x ) "
            << "maxErr: " << QString::number(result.maxErr, 'g', 6) << " avgErr: " << QString::number(result.avgErr, 'g', 6)
            << "\n";
    }
}

// Stores one result in the table of its operation, which the map creates on first use. The row is
// lengthIndex, so both precisions of a length meet in one row.
void CpuBenchmark::exportVecOpsTestResult(const VecOpsTestResult& result, std::map<QString, ExportData<float>>& tables,
    int lengthIndex, int length, bool isFloat)
{
    ExportData<float>& table = tables[QString::fromStdString(result.name)];
    // Missing column names mark a new table. There are five names for four value columns because
    // the first one heads the row keys.
    if (table.columnNames.isEmpty()) {
        table.columnNames = { QStringLiteral("Length"), QStringLiteral("C-float"), QStringLiteral("Vec-float"),
            QStringLiteral("C-double"), QStringLiteral("Vec-double") };
        table.valueLabel = QStringLiteral("time (ms)");
        table.title = QString::fromStdString(result.name);
        table.columns.resize(4);
    }
    const std::size_t rows = static_cast<std::size_t>(lengthIndex) + 1;
    // Rows are only ever added, filled with 0, so the double pass keeps what the float pass
    // stored.
    if (table.rowKeys.size() < rows)
        table.rowKeys.resize(rows, 0.0f);
    for (std::vector<float>& column : table.columns)
        if (column.size() < rows)
            column.resize(rows, 0.0f);
    const std::size_t row = static_cast<std::size_t>(lengthIndex);
    // Float uses columns 0 and 1, double 2 and 3. A double result for length 128 (index 1) goes to
    // row 1, columns 2 and 3.
    const std::size_t c = isFloat ? 0 : 2;
    table.rowKeys[row] = static_cast<float>(length);
    table.columns[c][row] = static_cast<float>(result.timeC);
    table.columns[c + 1][row] = static_cast<float>(result.timeVec);
}

// Stores one result in the table of its length, with the operation name as the row's identity. A
// repeated name and precision overwrites the earlier values.
void CpuBenchmark::exportVecOpsTestSummary(int length, const VecOpsTestResult& result, ExportData<float>& table, bool isFloat)
{
    if (table.columnNames.isEmpty()) {
        table.columnNames = { QStringLiteral("length: ") + QString::number(length), QStringLiteral("C-float"),
            QStringLiteral("Vec-float"), QStringLiteral("ratio-float"), QStringLiteral("C-double"),
            QStringLiteral("Vec-double"), QStringLiteral("ratio-double") };
        table.valueLabel = QStringLiteral("time (ms)");
        table.columns.resize(6);
    }
    const QString name = QString::fromStdString(result.name);
    qsizetype row = table.rowLabels.indexOf(name);
    // A new operation extends labels, keys and every column together, so that one row index fits
    // them all.
    if (row < 0) {
        table.rowLabels.append(name);
        row = table.rowLabels.size() - 1;
        table.rowKeys.push_back(0.0f);
        for (std::vector<float>& column : table.columns)
            column.push_back(0.0f);
    }
    const std::size_t r = static_cast<std::size_t>(row);
    // Each precision takes three neighbouring columns: C time, vector time and their ratio. For
    // double, 6 ms against 1.5 ms puts 4 in column 5; a vector time of 0 gives a ratio of 0.
    const std::size_t c = isFloat ? 0 : 3;
    table.columns[c][r] = static_cast<float>(result.timeC);
    table.columns[c + 1][r] = static_cast<float>(result.timeVec);
    table.columns[c + 2][r] = result.timeVec > 0.0 ? static_cast<float>(result.timeC / result.timeVec) : 0.0f;
}

void CpuBenchmark::runVecOpsTest()
{
    if (!client)
        return;
    // Six steps: three lengths, each in float and in double.
    beginStep(QCoreApplication::translate("QObject", "Timing vector operations"), 6);
    uint32_t seed = 42;
    std::vector<ExportData<float>> lengthTables;
    std::map<QString, ExportData<float>> operationTables;
    const auto progress = [this](double fraction) { return reportProgress(fraction); };

    for (int k = 0; k < 3; ++k) {
        const int length = kLengths[k];
        lengthTables.emplace_back();
        // This reference holds for one iteration only, as the next emplace_back may move the
        // tables.
        ExportData<float>& lengthTable = lengthTables.back();
        {
            QString text;
            QTextStream out(&text);
            out << "Running float tests for length " << length << ":\n";
            VecOpsTesterFloat tester;
            tester.repetitionCount = vecOpsRepetitions;
            // Float passes are steps 0, 2 and 4, double passes 1, 3 and 5. The step is set before
            // the run that reports progress.
            currentStep = 2 * k;
            tester.runTests(length, seed, progress);
            // Checked before the results are used, so a stopped pass is neither printed nor
            // stored.
            if (!keepRunning())
                return;
            printVecOpsResults(tester.results, out);
            for (const VecOpsTestResult& result : tester.results) {
                exportVecOpsTestResult(result, operationTables, k, length, true);
                exportVecOpsTestSummary(length, result, lengthTable, true);
            }
            out.flush();
            print(text);
        }
        {
            QString text;
            QTextStream out(&text);
            out << "Running double tests for length " << length << ":\n";
            VecOpsTesterDouble tester;
            tester.repetitionCount = vecOpsRepetitions;
            currentStep = 2 * k + 1;
            // The seed is even for float (42, 44, 46), and setting its lowest bit gives double 43,
            // 45 and 47, so no two passes share a seed.
            tester.runTests(length, seed | 1u, progress);
            if (!keepRunning())
                return;
            printVecOpsResults(tester.results, out);
            for (const VecOpsTestResult& result : tester.results) {
                exportVecOpsTestResult(result, operationTables, k, length, false);
                exportVecOpsTestSummary(length, result, lengthTable, false);
            }
            out.flush();
            print(text);
        }
        seed += 2;
    }
}
