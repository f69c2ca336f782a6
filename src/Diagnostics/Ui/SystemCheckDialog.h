#pragma once

#include "Diagnostics/Benchmark/CpuBenchmark.h"
#include "Diagnostics/Benchmark/RngBenchmark.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class AppEngine;
class DeviceOptionsManager;
class FileProgressDialog;
class NumericEditWidget;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class RecordingTimingTests;

// The modal "System Check" window: CPU benchmarks and the recording timing check, run with a
// progress window and Cancel; what a run prints goes to the "Results" tab and, at its end, into
// the log as one entry.
// Threads: main thread only; the event loop runs only through explicit event processing (print,
// the progress window, the recording loop), so Cancel and closing act during a run through the
// atomic running flag. The engine and the recording tests are not owned.
class SystemCheckDialog : public QDialog, public CpuBenchmark::Client {
public:
    enum CpuTest { kFftSingle = 0, kFftDouble, kPitchTrack, kVecOps, kRandomNumbers, kCpuTestCount };

    // samplesFolder ends in "/"; the two test signals live there. engine may be null.
    SystemCheckDialog(AppEngine* engine, const QString& samplesFolder, QWidget* parent = nullptr);
    ~SystemCheckDialog() override;

    void print(const QString& text) override;
    bool keepRunning() override { return m_running.load(std::memory_order_acquire); }

    // Runs the tests of the current page (the last test page from "Results").
    void onClickRunTests();
    void onClickCancel() { m_running.store(false, std::memory_order_release); }
    void reject() override;

    int runCount() const { return m_runCount; }
    CpuBenchmark& benchmark() { return m_benchmark; }
    RngBenchmark& rngBenchmark() { return m_rngBenchmark; }
    FileProgressDialog* progressWindow() const { return m_progress; }
    void setRecordingTests(RecordingTimingTests* tests) { m_recordingTests = tests; }

    // What the recording timing check reads.
    const std::vector<QTreeWidgetItem*>& deviceItems(int backend) const { return m_deviceItems[backend]; }
    DeviceOptionsManager& deviceOptions(int backend) { return *m_deviceOptions[backend]; }
    QListWidget* samplingRates() const { return m_samplingRates; }
    QListWidget* channels() const { return m_channels; }
    QListWidget* bitDepths() const { return m_bitDepths; }
    int durationSeconds() const;
    QTabWidget* tabs() const { return m_tabWidget; }
    QListWidget* cpuTests() const { return m_cpuBenchmarks; }
    QPushButton* runButton() const { return m_runTestsButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QTextEdit* results() const { return m_resultsEdit; }

    static const QStringList& backendNames();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpForm();
    void loadDevices();
    void loadFormats();
    void loadCpuTests();
    void onChangeActivePage(int index);
    void runCpuTests();

    AppEngine* m_engine;
    int m_runCount = 0;
    std::vector<QTreeWidgetItem*> m_deviceItems[2];
    std::unique_ptr<DeviceOptionsManager> m_deviceOptions[2];
    std::chrono::steady_clock::time_point m_runStart;
    std::atomic<bool> m_running { false };
    FileProgressDialog* m_progress = nullptr;
    QWidget* m_lastTestPage = nullptr;
    QString m_runLog;
    CpuBenchmark m_benchmark;
    RngBenchmark m_rngBenchmark;
    RecordingTimingTests* m_recordingTests = nullptr;

    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_introPage = nullptr;
    QWidget* m_cpuBenchmarkPage = nullptr;
    QWidget* m_recordingTimingPage = nullptr;
    QWidget* m_resultsPage = nullptr;
    QListWidget* m_cpuBenchmarks = nullptr;
    QTreeWidget* m_inputDevices = nullptr;
    NumericEditWidget* m_duration = nullptr;
    QListWidget* m_samplingRates = nullptr;
    QListWidget* m_channels = nullptr;
    QListWidget* m_bitDepths = nullptr;
    QTextEdit* m_resultsEdit = nullptr;
    QPushButton* m_runTestsButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
