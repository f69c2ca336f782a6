#pragma once

// What the kernel reports about memory: the bytes that can still be given out
// without swapping (/proc/meminfo "MemAvailable") and the pressure stall
// averages of /proc/pressure/memory.

#include <QString>

#include <cstdint>

namespace MemoryStatus {

// Bytes available; 0 when they cannot be read.
uint64_t availableMemoryBytes();
// "MemAvailable:  123 kB" in meminfo text, in bytes; 0 when absent.
uint64_t parseMemAvailable(const QString& meminfoText);

struct PressureAverages {
    bool valid = false;
    double someAvg10 = 0.0; // percent of time some task stalled on memory
    double fullAvg10 = 0.0; // percent of time all tasks stalled
};
PressureAverages parsePressure(const QString& pressureText);

} // namespace MemoryStatus
