#pragma once

#include "Analysis/Fft/FFT_d.h"
#include "Analysis/Fft/FFT_s.h"
#include "Diagnostics/Benchmark/ExportData.h"
#include "Diagnostics/Signals/TestToneRenderer.h"
#include "Diagnostics/VecOps/VecOpsTestResult.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class FileMarkerData;
class PitchAudioSource;
class QTextStream;
class SimpleAudioSource;
class SoundFile;
class WaveViewLoadListener;

// The CPU benchmark: times FFTs, the pitch track's recalculation and the vector operations on this
// machine and prints what it measured, line by line, to its client. Every test runs to completion
// on the calling thread; progress, client queries and cancel checks run between measured batches.
// Threads: main thread; the pitch test waits there for the pitch workers of the global pool. The
// client, the listener and the renderer factory's renderers are not owned; the test source is.
class CpuBenchmark {
public:
    class Client {
    public:
        virtual ~Client() = default;
        // Appends text (lines ending in "\n") to the output.
        virtual void print(const QString& text) = 0;
        // False once the user asked the run to stop.
        virtual bool keepRunning() = 0;
    };

    enum TestFileType { kFftTestFile = 0, kPitchTestFile = 1 };
    // Sample formats of the written test files.
    enum BitDepth { kBits16 = 0, kBits24 = 1, kBitsFloat = 2 };

    // Makes the tone generator of one rendering from a block length and the filter flag.
    using RendererFactory = std::function<std::unique_ptr<TestToneRenderer>(int blockLength, bool filterFlag)>;

    static constexpr int kFftTimeSlots = 12;
    static constexpr int kFftSizeSlots = 18;
    static constexpr double kPitchSignalSeconds = 3600.0;
    static constexpr double kFftSignalSeconds = 600.0;

    CpuBenchmark();
    ~CpuBenchmark();
    CpuBenchmark(const CpuBenchmark&) = delete;
    CpuBenchmark& operator=(const CpuBenchmark&) = delete;

    void runFFTTest();
    void runFFTTest_d();
    void runPitchCacheTest();
    void runVecOpsTest();

    void beginStep(const QString& title, int steps);
    bool keepRunning();
    bool reportProgress(double fraction);
    void onStartTests() { }
    void onFinishTests() { }

    // Loads the test signal from its file, generating the file first when it is missing; true
    // when testSource holds the signal.
    bool prepareTestFile(TestFileType type);
    static const TestToneSettings& geAscendingScaleOptions();
    static TestToneSettings getSlowRisingPitchOptions(bool applyFormantFilter, double duration);
    // Renders the settings into buffer, writes the file when a path is given, and answers the
    // rendering time in milliseconds. markerText receives the markers' XML when given.
    double timeSoundGeneration(const TestToneSettings& settings, std::vector<float>& buffer, int blockLength,
        const QString* path, int sampleRate, BitDepth depth, std::string* markerText, bool filterFlag,
        WaveViewLoadListener* progress);
    // A new WAV file opened for writing (its folder made, an earlier file removed); null on failure.
    static std::unique_ptr<SoundFile> createAndOpenFile(const QString& path, int sampleRate, int channels,
        BitDepth depth);
    // The notes of a stepped sequence as markers of a file of the given duration.
    bool makeNoteMarkers(const TestToneSettings& settings, double durationSeconds, int sampleRate,
        FileMarkerData& markers) const;

    // FFT timers (milliseconds per transform; the counter gets the number of transforms).
    double timeForwardFFT(FFT_s::Implementation type, int points, int& count);
    double timeForwardInverseFFT(FFT_s::Implementation type, int points, double forwardMs, int& count);
    double timeForwardFFT_d(FFT_d::Implementation type, int points, int log2Points);
    double timeForwardInverseFFT_d(FFT_d::Implementation type, int points, double forwardMs, int unused);
    static int getCompatibleSinglePrecision(int doubleType);
    static QString fftTypeName_s(int type);
    static QString fftTypeName_d(int type);

    // One series of the pitch test over a source; false when it was stopped.
    bool runPitchCacheTest(const PitchAudioSource& source, const QString& titlePattern,
        ExportData<float>& table, int firstColumn);

    static void printVecOpsResults(const std::vector<VecOpsTestResult>& results, QTextStream& out);
    static void exportVecOpsTestResult(const VecOpsTestResult& result, std::map<QString, ExportData<float>>& tables,
        int lengthIndex, int length, bool isFloat);
    static void exportVecOpsTestSummary(int length, const VecOpsTestResult& result, ExportData<float>& table,
        bool isFloat);

    QString pitchTestFilePath;
    QString fftTestFilePath;
    QString outputFolder;
    Client* client = nullptr;
    WaveViewLoadListener* listener = nullptr;
    int totalSteps = 1;
    int currentStep = 0;
    int sampleRate = 44100;
    std::unique_ptr<SimpleAudioSource> testSource;
    std::vector<FFT_s::Implementation> fftImplementations;
    std::vector<FFT_d::Implementation> fftImplementations_d;
    std::vector<std::vector<std::pair<double, double>>> fftTimes;
    ExportData<double> fftExport;

    // The tone generator of the test signals; without one a missing test file is reported as
    // unreadable.
    RendererFactory rendererFactory;
    // Lengths of generated test signals in seconds.
    double pitchSignalSeconds = kPitchSignalSeconds;
    double fftSignalSeconds = kFftSignalSeconds;
    // Repetitions of every timed vector operation.
    int vecOpsRepetitions = 1000000;

private:
    void print(const QString& text);
    bool listenerCancelled() const;
    bool clientStopped() const;
    // Reports percent = (fraction + currentStep) x 100 / totalSteps; false to stop.
    bool showProgress(double fraction);
};
