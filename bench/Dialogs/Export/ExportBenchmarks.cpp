// An hour of 48 kHz stereo exported as the audio export dialog does it (under the progress
// dialog, through a temporary file and a rename) against the document's own call alone, per
// format: wall time and peak resident memory.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Dialogs/Export/Audio/ExportFileReplacement.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Export/AudioExportOptions.h"
#include "TestSupport/QuietEngineAudio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSeconds = 3600;

// One document holding an hour of a 48 kHz stereo recording.
struct Document {
    // Builds the recording through the store's own recording calls. The order matters: the engine
    // gets its session factory and device format first, the window opens a new file, the samples
    // are appended and synced, and only then is the take registered and the export target made on
    // the window.
    Document()
    {
        environment.tempFolder = dir.path().toStdString();
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<QuietEngineAudio>());
        engine.getDeviceOptions().inputSamplingRate2 = 48000;
        engine.getDeviceOptions().inputBitDepthType = Float32;
        engine.getDeviceOptions().inputChannelFormat3 = Stereo;
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        window->createNewFile();
        FileManager& store = window->fileManager();
        store.createRecordingFile();
        std::vector<float> second(2 * 48000);
        // A repeatable signal between -0.25 and just under 0.25 that jumps from sample to sample.
        // Sample 0 is -0.25; for sample 1, 7919 % 2000 is 1919, which gives about 0.23.
        for (size_t i = 0; i < second.size(); ++i)
            second[i] = 0.25f * float((i * 7919) % 2000) / 1000.0f - 0.25f;
        // Appends the same second 3600 times. At 96,000 floats a second this is 1,382,400,000
        // bytes of samples, while only one second is held in the buffer here.
        for (int s = 0; s < kSeconds; ++s)
            store.appendInput(second.data(), uint32_t(second.size() * sizeof(float)), nullptr, false);
        store.syncFiles(true, false);
        window->registerRecordedTake(0);
        target = std::make_unique<SessionExportTarget>(*window);
    }
    // The target was built on the window and so goes first; the window was built on the engine and
    // the environment, which are members declared before it and are destroyed later.
    ~Document()
    {
        target.reset();
        window.reset();
    }
    // Declared first, so it is destroyed last and the temporary folder is removed after the engine
    // and the session are gone.
    QTemporaryDir dir;
    SessionEnvironment environment;
    AppEngine engine { false, true };
    std::unique_ptr<SessionHandle> window;
    std::unique_ptr<SessionExportTarget> target;
};

// Widgets for the progress dialog; offscreen without a display.
QApplication& application()
{
    // Qt reads the platform when the QApplication is constructed, so the variable must be set
    // before that. A platform chosen by the caller is left as it is.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv throughout its life, so these have to
    // be static like the application itself.
    static int argc = 1;
    static char name[] = "bench_DialogsExport";
    static char* argv[] = { name, nullptr };
    static QApplication app(argc, argv);
    return app;
}

// The hour of audio is recorded on the first call and shared by both benchmarks. Each calls this
// while making its path, before its loop, so the recording is not timed.
Document& document()
{
    application();
    static Document instance;
    return instance;
}

Options::AudioExportOptions optionsFor(int format)
{
    Options::AudioExportOptions options;
    options.format = format;
    options.bitDepth = 24;
    return options;
}

// ru_maxrss is in kilobytes on Linux, hence the division by 1024. It is the high-water mark of the
// whole process and never falls, so a later benchmark reports at least the figure of an earlier
// one, with the building of the document included.
void reportPeakMemory(benchmark::State& state)
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_DocumentCall(benchmark::State& state)
{
    const int format = int(state.range(0));
    const Options::AudioExportOptions options = optionsFor(format);
    const std::string path = (document().dir.path() + QStringLiteral("/direct.")
        + Options::AudioExportOptions::extensionOf(format)).toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(document().target->exportEdited(path, nullptr, options, {}));
    // Both iterations write to the same path; the file is removed once, outside the timing.
    QFile::remove(QString::fromStdString(path));
    reportPeakMemory(state);
}

void BM_ThroughDialogPath(benchmark::State& state)
{
    const int format = int(state.range(0));
    const Options::AudioExportOptions options = optionsFor(format);
    const QString path
        = document().dir.path() + QStringLiteral("/dialog.") + Options::AudioExportOptions::extensionOf(format);
    for (auto _ : state) {
        // The dialog is made anew for each export, so its construction and destruction count
        // towards the time, as they do when a user exports.
        FileProgressDialog progress(FileProgressDialog::SaveFile, nullptr, true);
        progress.setFileName(path);
        // The callback writes to the file name it is handed, not to path, and passes the dialog as
        // the progress receiver where BM_DocumentCall passes null.
        benchmark::DoNotOptimize(ExportFileReplacement::writeThroughTemporary(path, [&](const std::string& file) {
            return document().target->exportEdited(file, &progress, options, {});
        }));
    }
    QFile::remove(path);
    reportPeakMemory(state);
}

// WAV and FLAC: the formats whose encoders are fast enough for the wrapping to show.
BENCHMARK(BM_DocumentCall)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();
// A fixed count of two stops the library from repeating an export that takes seconds to settle its
// own count. Real time is used because waiting for the disk and work on other threads would not
// show in this thread's CPU time.
BENCHMARK(BM_ThroughDialogPath)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

} // namespace
