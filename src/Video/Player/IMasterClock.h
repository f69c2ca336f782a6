#pragma once

// The clock a video view follows: a time in seconds and whether it runs.
// Threads: any thread may ask.
class IMasterClock {
public:
    virtual ~IMasterClock() = default;
    virtual double currentTime() = 0;
    virtual bool isActive() = 0;
};
