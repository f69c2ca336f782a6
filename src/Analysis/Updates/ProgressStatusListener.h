#pragma once

// What a long analysis needs of a progress display: the percentage done and
// whether to go on. Progress dialogs implement it.
//
// Threads: called on the thread that runs the analysis.
class ProgressStatusListener {
public:
    virtual ~ProgressStatusListener() = default;

    // percent from 0 to 100; false asks the operation to stop.
    virtual bool updateProgressStatus(double percent) = 0;
};
