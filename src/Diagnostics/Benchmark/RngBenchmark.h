#pragma once

#include "Diagnostics/Benchmark/ExportData.h"

#include <QString>

#include <cstdint>
#include <vector>

class CpuBenchmark;

// Times Gaussian random generation per generator type and block size, printing through a
// CpuBenchmark's client and showing progress through its listener and step counters.
// Threads: main thread, as its benchmark.
class RngBenchmark {
public:
    static constexpr uint32_t kTotalNumbers = 5242880;
    static constexpr uint32_t kSeed = 12345;

    explicit RngBenchmark(CpuBenchmark& benchmark);

    void runRngTest();
    // Nanoseconds per number; 0 when no generator of the type can be made.
    double timeGaussianGeneration(int type, bool doublePrecision, uint32_t blockSize, uint32_t iterations);
    static QString getRngTypeName(int type);
    static const std::vector<uint32_t>& blockSizes();
    // totalNumbers / blockSize, at least 1.
    uint32_t iterationsFor(uint32_t blockSize) const;

    CpuBenchmark& benchmark;
    std::vector<int> rngTypes { 1, 2 };
    ExportData<double> rngExport;
    // Numbers generated per measurement.
    uint32_t totalNumbers = kTotalNumbers;
};
