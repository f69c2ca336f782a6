/*
 * Measures the time per random number for each configured generator type, over a range of block
 * sizes and in both precisions. runRngTest walks the sizes, times all types in float and then in
 * double, and files each figure in rngExport, where the float columns come before the double ones.
 * The owning benchmark supplies the client for output, the listener for progress and the step
 * counter that both loops set. Stop requests are looked at between measurements, never within one.
 */
#include "Diagnostics/Benchmark/RngBenchmark.h"

#include "Analysis/Random/RandomGenerator.h"
#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Engine/Documents/WaveViewLoadListener.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

// Only a reference is kept, so the owner must outlive this object.
RngBenchmark::RngBenchmark(CpuBenchmark& owner)
    : benchmark(owner)
{
}

QString RngBenchmark::getRngTypeName(int type)
{
    switch (type) {
    case 1: return QStringLiteral("IPP");
    case 2: return QStringLiteral("MTRand");
    case 3: return QStringLiteral("Std");
    default: return QStringLiteral("Unknown");
    }
}

const std::vector<uint32_t>& RngBenchmark::blockSizes()
{
    // Built once and shared, so the returned reference stays valid. The step count in runRngTest
    // assumes these nine sizes.
    static const std::vector<uint32_t> sizes = { 64, 256, 1024, 4096, 16384, 65536, 262144, 1048576, 2621440 };
    return sizes;
}

// Keeps the amount of work about equal for all sizes: by default 81920 rounds of 64 numbers, or 2
// rounds of 2621440. The block size must not be 0.
uint32_t RngBenchmark::iterationsFor(uint32_t blockSize) const { return std::max<uint32_t>(1, totalNumbers / blockSize); }

double RngBenchmark::timeGaussianGeneration(int type, bool doublePrecision, uint32_t blockSize, uint32_t iterations)
{
    CpuBenchmark::Client* client = benchmark.client;
    // Each measurement creates its own generator from the same seed, so none depends on the ones
    // before it.
    std::unique_ptr<RandomGenerator> generator = createRNG(kSeed, type, 0.0, 1.0);
    if (!generator) {
        if (client)
            client->print(QStringLiteral("  %1: not available\n").arg(getRngTypeName(type)));
        return 0.0;
    }
    const int count = static_cast<int>(blockSize);
    std::vector<float> floats;
    std::vector<double> doubles;
    if (doublePrecision)
        doubles.assign(blockSize, 0.0);
    else
        floats.assign(blockSize, 0.0f);
    const auto fill = [&] {
        if (doublePrecision)
            generator->fill(doubles.data(), count);
        else
            generator->fill(floats.data(), count);
    };
    // One untimed fill keeps first-use costs of the generator and the buffer out of the result.
    fill();
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t i = 0; i < iterations; ++i)
        fill();
    const auto end = std::chrono::steady_clock::now();
    // The count is multiplied as double, which avoids 32-bit overflow. For 81920 rounds of 64
    // numbers, 10485760 ns give 2 ns per number. Iterations must be at least 1, as iterationsFor
    // ensures.
    const double ns = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count())
        / (static_cast<double>(iterations) * blockSize);
    if (client)
        client->print(QStringLiteral("  %1-%2: %3 ns/sample\n")
                          .arg(getRngTypeName(type), doublePrecision ? QStringLiteral("double") : QStringLiteral("float"),
                              QString::number(ns, 'f', 2)));
    return ns;
}

void RngBenchmark::runRngTest()
{
    CpuBenchmark::Client* client = benchmark.client;
    if (!client)
        return;
    const int n = static_cast<int>(rngTypes.size());
    const std::vector<uint32_t>& sizes = blockSizes();
    // One float and one double column per type, with a row per block size.
    rngExport.setSize(2 * n, static_cast<int>(sizes.size()), false);
    rngExport.valueFormat = QStringLiteral("0.00000");
    rngExport.valueLabel = QStringLiteral("Time per sample (ns)");
    rngExport.title = QStringLiteral("Random Number Generator Performance");
    rngExport.columnNames[0].clear();
    for (int i = 0; i < n; ++i) {
        const QString name = getRngTypeName(rngTypes[static_cast<std::size_t>(i)]);
        rngExport.columnNames[1 + i] = name + QStringLiteral("-float");
        // Name 0 heads the row keys, so names sit one place after their columns. With two types,
        // the second type's double values are in column 3 and their name is at index 4.
        rngExport.columnNames[1 + n + i] = name + QStringLiteral("-double");
    }

    // Nine block sizes in two precisions make 18 measurements per type.
    benchmark.beginStep(QCoreApplication::translate("QObject", "Timing random number generators"), 18 * n);
    // After a measurement: the progress and the stop checks, outside the measured time.
    const auto goOn = [this] {
        WaveViewLoadListener* listener = benchmark.listener;
        // The step just finished counts as done, so step 17 of 36 reports 50 percent. A false
        // return from the listener ends the test.
        if (listener && !listener->setProgress((benchmark.currentStep + 1) * 100.0 / benchmark.totalSteps, 100.0))
            return false;
        if (benchmark.client && !benchmark.client->keepRunning())
            return false;
        return !(listener && listener->isCancelled());
    };
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const uint32_t block = sizes[s];
        const uint32_t iterations = iterationsFor(block);
        rngExport.rowKeys[s] = block;
        client->print(QStringLiteral("RNG Benchmark for %1 samples (%2 iterations):\n").arg(block).arg(iterations));
        client->print(QStringLiteral("Single precision:\n"));
        for (int i = 0; i < n; ++i) {
            rngExport.columns[static_cast<std::size_t>(i)][s]
                = timeGaussianGeneration(rngTypes[static_cast<std::size_t>(i)], false, block, iterations);
            benchmark.currentStep = 2 * n * static_cast<int>(s) + i;
            // Stopping here keeps the values measured so far in rngExport.
            if (!goOn())
                return;
        }
        client->print(QStringLiteral("Double precision:\n"));
        for (int i = 0; i < n; ++i) {
            rngExport.columns[static_cast<std::size_t>(n + i)][s]
                = timeGaussianGeneration(rngTypes[static_cast<std::size_t>(i)], true, block, iterations);
            // Each size takes 2 * n steps, float first. With two types, the second type at size
            // index 3 is step 13 in float and 15 in double.
            benchmark.currentStep = n + 2 * n * static_cast<int>(s) + i;
            if (!goOn())
                return;
        }
        client->print(QStringLiteral("\n"));
    }
}
