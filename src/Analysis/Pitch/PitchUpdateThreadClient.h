#pragma once

// What a pitch worker reports to its pitch cache.
// Threads: both operations are called on the worker's pool thread.
class PitchUpdateThreadClient {
public:
    virtual ~PitchUpdateThreadClient() = default;
    // Slices [startSlice, endSlice) of the worker's local track are ready; isFinished marks the
    // job's last report, isFirstUpdate its first.
    virtual void updateThreadHasNewData(bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID,
        int startSlice, int endSlice)
        = 0;
    // The job has returned, after its last report or after it was stopped.
    virtual void threadHasFinished(unsigned updateID) = 0;
};
