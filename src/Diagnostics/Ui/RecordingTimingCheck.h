#pragma once

#include "Diagnostics/Ui/RecordingTimingTests.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class DeviceOptionsManager;
class RecorderBase;
class QTreeWidgetItem;

// The recording timing check of the system check dialog: for every checked device of both
// backends and every checked rate, channel type and bit depth that the device can record, it
// records for the dialog's duration and prints each buffer's arrival and a summary of frames
// received against the elapsed time.
// Threads: main thread, inside the dialog's run; each recording's buffers arrive on its
// recorder's audio thread into a BenchmarRecorderClient.
class RecordingTimingCheck : public RecordingTimingTests {
public:
    struct RecordingTest {
        int backend = 0; // 0 "Backend P" (PortAudio), 1 "Backend R" (RtAudio)
        QString deviceName;
        uint32_t sampleRate = 0;
        int channelType = 0; // 0 Mono, 1 Stereo
        int bitDepth = 0; // 0 16-bit, 1 24-bit, 2 32-bit float
    };

    RecordingTimingCheck();
    ~RecordingTimingCheck() override;

    void runRecordingTests(SystemCheckDialog& dialog) override;

    // Rebuilds the list of tests from the dialog's choices and prints its size.
    void updateTestCount(SystemCheckDialog& dialog);
    const std::vector<RecordingTest>& tests() const { return m_tests; }
    static QString formatText(const RecordingTest& test);

private:
    void iterateDevices(SystemCheckDialog& dialog, int backend, int& counter, int total);
    void countTestsPerDevice(SystemCheckDialog& dialog, int backend, const QString& deviceName);
    void runRecordingTest(SystemCheckDialog& dialog, size_t index);

    std::vector<RecordingTest> m_tests;
    std::unique_ptr<RecorderBase> m_probe;
    double m_testDuration = 0.0;
    std::chrono::steady_clock::time_point m_runStart;
};
