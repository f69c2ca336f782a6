#pragma once

#include <cstdint>

// The process table of running instances, as the engine needs it. The application object
// implements it. Threads: main thread only.
class InstanceProcessTable {
public:
    virtual ~InstanceProcessTable() = default;

    // Takes this run's lock for the app instance; false when another process holds it.
    virtual bool lockInstance(int64_t appInstanceId) = 0;
    // Whether the process that holds the app instance still runs.
    virtual bool isInstanceRunning(int64_t appInstanceId) = 0;
};
