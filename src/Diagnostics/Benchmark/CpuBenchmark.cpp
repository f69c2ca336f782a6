/*
 * Prepares the benchmark's test signals and carries its progress and stop requests. A signal is
 * described by tone settings, rendered block by block into memory, written as a mono WAV file with
 * its note markers as the comment string, and then loaded into testSource, which the timing
 * methods read. A file that already exists skips the rendering. Steps are opened with beginStep,
 * and progress inside a step is scaled by totalSteps and currentStep. Stop requests come from two
 * independent places, the client and the listener, and either may be absent.
 */
#include "Diagnostics/Benchmark/CpuBenchmark.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Diagnostics/Signals/SimpleAudioSource.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Markers/Lists/FileMarkerDBXMLContent.h"
#include "Markers/Lists/FileMarkerData.h"
#include "Profiles/Profile.h"
#include "Settings/Guides/Line.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kNotePoints = 1000;
// Every rendering gets the same seed, so that repeated runs start from equal conditions.
constexpr uint32_t kRenderSeed = 42;
// Frames written between two progress reports, and so the longest stretch of saving before a
// cancel is noticed.
constexpr int64_t kFileBlockFrames = 1024 * 1024;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

// The generator settings of the slowly rising pitch signal.
const char* const kSlowRisingPitchXml = R"(<ToneGeneratorOptions name="slow vibrato ascending" readOnly="false" isDefault="false" description="ascending scale with continuous pitch" category="Basic Waveforms" waveformType="0" fundamentalType="4" duration="7.0" addToEndOfFile="true" fundamentalFrom="110.0" fundamentalTo="220.0" returnToStart="false" limitToOneOctave="true" transitionFraction="50.0" breathiness="10.0" overtoneNumberType="1" numHarmonics="12" maxHarmonicFrequency="24000" overtoneSpacingType="0" addFactor="1.0" lacunarity="2.0" overtoneAmplitudeType="2" harmonicAmplitudeDelta="-6.0" applyFormantFilter="true" magnitudeType="0" fromMagnitude="0.0" toMagnitude="-100.0" normalizationInterval="0.25" compressDynamicRange="false" selectedModifier="4" releaseVersion="7">
<DefaultNode timeFraction="0.0" smoothness="20.0" color="0"><Filters>
<Filter enabled="true" frequency="573.0" bandwidth="53.0"/>
<Filter enabled="true" frequency="2165.0" bandwidth="97.0"/>
<Filter enabled="true" frequency="2500.0" bandwidth="109.0"/>
<Filter enabled="true" frequency="2700.0" bandwidth="117.0"/>
<Filter enabled="true" frequency="2900.0" bandwidth="125.0"/>
<Filter enabled="false" frequency="3500.0" bandwidth="150.0"/>
</Filters></DefaultNode>
<SineWaveParams><SineWaveParam enabled="true" frequency="5.0" amplitude="50.0" target="0"/></SineWaveParams>
<GradientParams>
<GradientParam enabled="true" type="0" returnToStart="false" isLog="true" from="100.0" to="50.118723362727224" stepSize="0.0" target="1"/>
<GradientParam enabled="true" type="0" returnToStart="false" isLog="false" from="100.0" to="70.0" stepSize="0.0" target="2"/>
<GradientParam enabled="true" type="1" returnToStart="false" isLog="false" from="50.0" to="100.0" stepSize="0.0" target="3"/>
</GradientParams>
</ToneGeneratorOptions>)";

// The 16-bit case leaves the switch to share the last return, which also serves a value outside
// the enum.
int soundFormat(CpuBenchmark::BitDepth depth)
{
    switch (depth) {
    case CpuBenchmark::kBits24: return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case CpuBenchmark::kBitsFloat: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    case CpuBenchmark::kBits16: break;
    }
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

} // namespace

CpuBenchmark::CpuBenchmark() = default;

// Defined here, where SimpleAudioSource is complete: the header only declares it, and testSource's
// unique_ptr needs the full type to delete it.
CpuBenchmark::~CpuBenchmark() = default;

void CpuBenchmark::print(const QString& text)
{
    if (client)
        client->print(text);
}

bool CpuBenchmark::listenerCancelled() const { return listener && listener->isCancelled(); }

bool CpuBenchmark::clientStopped() const { return client && !client->keepRunning(); }

void CpuBenchmark::beginStep(const QString& title, int steps)
{
    // At least 1, because showProgress divides by it.
    totalSteps = std::max(1, steps);
    currentStep = 0;
    if (listener)
        listener->startLoading(title, true);
}

bool CpuBenchmark::keepRunning()
{
    if (clientStopped())
        return false;
    return !listenerCancelled();
}

// With totalSteps 14, currentStep 3 and fraction 0.5 the listener gets (0.5 + 3) x 100 / 14 = 25
// percent. Without a listener the answer is true, so that a run with only a client goes on.
bool CpuBenchmark::showProgress(double fraction)
{
    if (!listener)
        return true;
    // Callers may pass more than 1: measureWindows steps past its last window before it reports.
    // Unclamped, the bar would run into the next step.
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    const double percent = (clamped + currentStep) * 100.0 / totalSteps;
    return listener->setProgress(percent, 100.0);
}

// Reports first and asks afterwards, so a stop requested while the listener handles the progress
// is seen in the same call.
bool CpuBenchmark::reportProgress(double fraction)
{
    if (!showProgress(fraction))
        return false;
    if (clientStopped())
        return false;
    return !listenerCancelled();
}

// Built on the first call and shared from then on; prepareTestFile takes a copy before it changes
// the duration.
const TestToneSettings& CpuBenchmark::geAscendingScaleOptions()
{
    static const TestToneSettings settings = [] {
        TestToneSettings s;
        const FrequencyConverter& converter = FrequencyConverter::getInstance();
        s.waveformType = 0;
        s.fundamentalType = 10;
        s.fundamentalFrom = converter.getNearestTemperedFrequency(16.0);
        s.fundamentalTo = converter.getNearestTemperedFrequency(8372.0);
        s.magnitudeType = 2;
        s.breathiness = 0.0;
        s.overtoneNumberType = 1;
        s.harmonicAmplitudeDelta = -3.0;
        s.noiseOnTarget0 = true;
        s.gradientOnTarget1 = true;
        s.gradientFrom = 10.0;
        s.gradientTo = 50.0;
        s.durationSeconds = kFftSignalSeconds;
        s.workingWindowSeconds = 0.002;
        return s;
    }();
    return settings;
}

// The fields repeat values that also stand in the XML text, such as 110 to 220 for the fundamental
// and 5.0 and 50.0 for the vibrato, so a change to one has to be made in the other too.
TestToneSettings CpuBenchmark::getSlowRisingPitchOptions(bool applyFormantFilter, double duration)
{
    TestToneSettings s;
    s.optionsXml = QString::fromUtf8(kSlowRisingPitchXml);
    s.waveformType = 0;
    s.fundamentalType = 4;
    s.fundamentalFrom = 110.0;
    s.fundamentalTo = 220.0;
    s.transitionFraction = 50.0;
    s.breathiness = 10.0;
    s.overtoneNumberType = 1;
    s.harmonicAmplitudeDelta = -6.0;
    s.vibratoRateHz = 5.0;
    s.vibratoExtentCents = 50.0;
    s.applyFormantFilter = applyFormantFilter;
    s.durationSeconds = duration;
    return s;
}

bool CpuBenchmark::prepareTestFile(TestFileType type)
{
    const bool pitch = type == kPitchTestFile;
    TestToneSettings settings = pitch ? getSlowRisingPitchOptions(true, pitchSignalSeconds) : geAscendingScaleOptions();
    if (!pitch)
        settings.durationSeconds = fftSignalSeconds;
    // A reference to the member: a default path chosen below is kept, and later calls use it even
    // if outputFolder has changed since.
    QString& path = pitch ? pitchTestFilePath : fftTestFilePath;
    if (path.isEmpty()) {
        const QString folder = outputFolder.isEmpty() ? IO::tempPath() : outputFolder;
        path = IO::withTrailingSlash(folder)
            + (pitch ? QStringLiteral("slowRisingPitchTestFile.wav") : QStringLiteral("fftTestFile.wav"));
    }

    // An existing file is taken whatever length or rate is set now, so new settings take effect
    // only where no file exists yet. With neither a file nor a factory, the code goes on to the
    // load, which reports the failure.
    if (IO::fileExists(path)) {
        print(QStringLiteral("Loading existing file '%1'.\n").arg(path));
    } else if (rendererFactory) {
        print(QStringLiteral("Generating new test file '%1' ...\n").arg(path));
        beginStep(Texts::tr("Generating the test file"), 1);
        std::vector<float> scratch;
        std::string markerText;
        const double ms = timeSoundGeneration(settings, scratch, pitch ? 0 : 1024, &path, sampleRate, kBits16,
            &markerText, false, listener);
        // The returned time does not tell a cancelled rendering from a finished one, so both
        // sources are asked here.
        if (clientStopped() || listenerCancelled())
            return false;
        const double duration = settings.durationSeconds;
        // The speed is signal time over rendering time: 600 s rendered in 30000 ms gives 600 x
        // 1000 / 30000 = 20x.
        print(QStringLiteral("Generated %1 s of sound in %2 s (Speed: %3x)\n")
                  .arg(QString::number(duration), QString::number(ms / 1000.0), QString::number(duration * 1000.0 / ms)));
    }

    beginStep(Texts::tr("Loading the test file"), 1);
    testSource = std::make_unique<SimpleAudioSource>();
    if (testSource->loadFile(path, listener))
        return true;
    // A load that ended because of a stop request is not reported as an unreadable file.
    if (!clientStopped() && !listenerCancelled())
        print(QStringLiteral("Could not read the test file '%1'.\n").arg(path));
    return false;
}

std::unique_ptr<SoundFile> CpuBenchmark::createAndOpenFile(const QString& path, int rate, int channels, BitDepth depth)
{
    const QByteArray utf8 = path.toUtf8();
    IO::createParentFolder(utf8.constData());
    IO::removeFile(path);
    // A file that is still there could not be removed; giving up here avoids writing over it.
    if (IO::fileExists(path))
        return nullptr;
    auto file = std::make_unique<SoundFile>();
    // Cleared first, since libsndfile takes the rate, channels and format of a new file from this
    // struct.
    file->info() = SF_INFO {};
    file->info().samplerate = rate;
    file->info().channels = channels;
    file->info().format = soundFormat(depth);
    if (!file->open(utf8.constData(), SFM_WRITE))
        return nullptr;
    return file;
}

// Asks a renderer of its own for the note sequence, apart from the one that made the sound. On
// false, no marker has been added.
bool CpuBenchmark::makeNoteMarkers(
    const TestToneSettings& settings, double durationSeconds, int rate, FileMarkerData& markers) const
{
    if (!rendererFactory || !settings.useScaleSteps())
        return false;
    const std::unique_ptr<TestToneRenderer> renderer = rendererFactory(0, false);
    std::vector<TestToneNote> notes;
    int glide = 0;
    if (!renderer || !renderer->noteSequence(settings, kNotePoints, notes, glide) || notes.empty())
        return false;
    // Half the glide as a fraction of the whole sequence. A glide of 21 gives 20 / 999 / 2, about
    // 0.01, which moves the inner boundaries of a 600 s file about 6 s later.
    const double h = (glide - 1) / static_cast<double>(kNotePoints - 1) / 2.0;
    const double secondsPerFrame = rate < 1 ? 0.0 : 1.0 / rate;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The first marker is pinned to 0 and the last to the full duration. In between, a note's
        // end uses the same formula as the next note's start, so the markers meet without gaps.
        const double start = i == 0 ? 0.0 : (h + notes[i].startFraction) * durationSeconds;
        const double end = i + 1 < notes.size() ? (h + notes[i + 1].startFraction) * durationSeconds : durationSeconds;
        // 1200 cents double the frequency: from 110 Hz, a note at 1200 cents is 220 Hz.
        const double frequency = settings.fundamentalFrom * std::pow(2.0, notes[i].cents / 1200.0);
        char label[Line::kLabelBufferSize] = {};
        Line::formatLabel(true, true, true, static_cast<int>(i), label, false, -1, static_cast<float>(frequency), 0.0f);
        markers.addMarker(start, end, secondsPerFrame, label, -1, 0);
    }
    return true;
}

// The measured time covers the rendering and the copying into buffer, but not startJob, the
// markers or the file. Without a renderer the result is 0 and buffer is left empty.
double CpuBenchmark::timeSoundGeneration(const TestToneSettings& settings, std::vector<float>& buffer, int blockLength,
    const QString* path, int rate, BitDepth depth, std::string* markerText, bool filterFlag,
    WaveViewLoadListener* progress)
{
    using Clock = std::chrono::steady_clock;
    buffer.clear();
    const std::unique_ptr<TestToneRenderer> renderer = rendererFactory ? rendererFactory(blockLength, filterFlag) : nullptr;
    if (!renderer)
        return 0.0;
    const int64_t total = renderer->startJob(settings, rate, kRenderSeed);
    // Reserved before the clock starts, to keep reallocation out of the timing. A negative total
    // becomes 0, as the cast would turn it into a huge size.
    buffer.reserve(static_cast<std::size_t>(std::max<int64_t>(total, 0)));

    const auto start = Clock::now();
    for (;;) {
        const int frames = renderer->renderNextBuffer(progress);
        if (frames <= 0)
            break;
        const float* block = renderer->buffer();
        // Never copies more than the renderer's buffer holds, even if the frame count is larger.
        buffer.insert(buffer.end(), block, block + std::min(frames, renderer->bufferLength()));
    }
    const auto end = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    // After a cancel, buffer holds only part of the signal, so neither markers nor a file are made
    // from it.
    if (progress && progress->isCancelled())
        return ms;

    if (markerText && settings.useScaleSteps()) {
        FileMarkerData markers;
        // Taken from the samples really rendered: 26460000 mono samples at 44100 Hz are 600 s.
        const double duration = rate > 0 ? static_cast<double>(buffer.size()) / rate : settings.durationSeconds;
        if (makeNoteMarkers(settings, duration, rate, markers)) {
            FileMarkerDBXMLContent stamp(markers, true);
            Profile profile;
            // The profile is handed a pointer, so markers is declared before it and outlives it.
            profile.addElement(&markers);
            profile.saveObjectsToProfile(true, true);
            profile.saveToXMLString(*markerText, true);
        }
    }

    if (!path)
        return ms;
    const std::unique_ptr<SoundFile> file = createAndOpenFile(*path, rate, 1, depth);
    if (!file)
        return ms;
    // libsndfile keeps a WAV file's strings only when they are set before the audio.
    if (markerText && !markerText->empty())
        sf_set_string(file->handle(), SF_STR_COMMENT, markerText->c_str());
    const int64_t frames = static_cast<int64_t>(buffer.size());
    if (progress) {
        progress->startLoading(Texts::tr("Saving the sound file"), true);
        for (int64_t done = 0; done < frames;) {
            const int64_t n = std::min(kFileBlockFrames, frames - done);
            file->writef_float(buffer.data() + done, n);
            done += n;
            // A cancel removes the partial file, which prepareTestFile would otherwise load as a
            // complete one next time. It is closed first, since an open file cannot be deleted on
            // every platform.
            if (!progress->setProgress(static_cast<double>(done) * 100.0 / static_cast<double>(frames), 100.0)) {
                file->close();
                IO::removeFile(*path);
                return ms;
            }
        }
    } else if (frames > 0) {
        file->writef_float(buffer.data(), frames);
    }
    file->close();
    return ms;
}
