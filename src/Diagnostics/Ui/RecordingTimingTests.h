#pragma once

class SystemCheckDialog;

// The recording timing check that the system check dialog runs from its "Recording Timing" page:
// it reads the checked devices, formats and duration of the dialog, records each combination and
// prints what it measured through the dialog (CpuBenchmark::Client).
// Threads: main thread, inside the dialog's run.
class RecordingTimingTests {
public:
    virtual ~RecordingTimingTests() = default;
    virtual void runRecordingTests(SystemCheckDialog& dialog) = 0;
};
