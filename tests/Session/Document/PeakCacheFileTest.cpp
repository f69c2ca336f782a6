// The documents' wave summary and the cache files of opened files, over a real cache folder and
// marker database: the peak cache file is written when the summary is computed at opening, read
// at the next opening while it is valid, and computed again when it is not; stopping the
// sessions' threads ends the pitch computation and lets them save their cache files.
#include "PitchTrackWait.h"
#include "SessionFixture.h"

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "Analysis/Pitch/PitchCache.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Engine/Facade/AppEngine.h"
#include "Markers/Database/MarkerDB.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Operations/FileSessionOperations.h"
#include "TestSupport/PeakCacheLayout.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// How the summaries write their peak cache files: with their own writer, with one that writes
// the file's layout itself, or as the program's files once were (with a tag and a hash after the
// last level).
enum class Writer { Own, Layout, FormerTrailer };

// The real summary, with what the cache folder did with it counted.
class CountingSummary : public DocumentWaveSummary, private CacheGeneratorBase {
public:
    CountingSummary(FileManager& store, const Writer& writer)
        : real(store)
        , writer(writer)
    {
    }

    CacheGeneratorBase& cacheGenerator() override { return *this; }
    void reset(int channels) override { real.reset(channels); }
    bool initialize(WaveViewLoadListener* listener) override
    {
        ++builds;
        return real.initialize(listener);
    }
    void setStore(FileManager& store) override { real.setStore(store); }
    void framesInserted(const FrameRange& range) override { real.framesInserted(range); }
    void framesRemoved(const FrameRange& range) override { real.framesRemoved(range); }
    void rangeReplaced(const FrameRange& range, int32_t newLength) override { real.rangeReplaced(range, newLength); }
    void framesChanged(const FrameRange& range) override { real.framesChanged(range); }
    void croppedTo(const FrameRange& range) override { real.croppedTo(range); }
    void framesAppended(int32_t count) override { real.framesAppended(count); }

    StoreWaveSummary real;
    const Writer& writer;
    int builds = 0;
    int reads = 0;
    int refusals = 0;
    std::string written;

private:
    CacheGeneratorBase& inner() { return real.cacheGenerator(); }
    const CacheGeneratorBase& inner() const { return const_cast<CountingSummary*>(this)->inner(); }

    int cacheKind() const override { return inner().cacheKind(); }
    bool generate(bool* deferred, WaveViewLoadListener* listener) override
    {
        ++builds;
        return inner().generate(deferred, listener);
    }
    bool readCacheFile(const char* path) override
    {
        const bool taken = inner().readCacheFile(path);
        ++(taken ? reads : refusals);
        return taken;
    }
    void writeCacheFile(const char* path) override
    {
        written = path;
        if (writer == Writer::Layout) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << TestSupport::peakCacheLayout(real.data());
            return;
        }
        inner().writeCacheFile(path);
        if (writer == Writer::FormerTrailer)
            std::ofstream(path, std::ios::binary | std::ios::app) << "TSVC" << std::string(8, '\x5a');
    }
    QString cacheFilePath(const CacheFileEntryBase& entry) const override { return inner().cacheFilePath(entry); }
    bool isCacheValid(const CacheFileEntryBase& entry) const override { return inner().isCacheValid(entry); }
    void setCacheValid(CacheFileEntryBase& entry, bool valid) override { inner().setCacheValid(entry, valid); }
};

// A stereo 16-bit WAV: a tone of the given frequency, the right channel at a quarter of the left.
void writeStereoTone(const std::filesystem::path& path, double hertz, int frames)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * hertz * i / kRate));
        samples[size_t(i) * 2] = v;
        samples[size_t(i) * 2 + 1] = v / 4;
    }
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

std::vector<std::filesystem::path> filesEndingWith(const std::filesystem::path& folder, const std::string& ending)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    return files;
}

class PeakCacheFileTest : public ::testing::Test {
protected:
    PeakCacheFileTest()
    {
        EXPECT_TRUE(database.openOrCreateFileMarkerDB(temp.file("markers.db").c_str(), false));
        cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
        std::filesystem::create_directories(temp.file("work"));
        SessionEnvironment environment;
        environment.tempFolder = temp.file("work").string();
        environment.cacheFolder = &cacheFolder;
        environment.cacheDatabase = &database;
        environment.makeSliderPart = [] { return std::make_unique<SliderPartDouble>(); };
        environment.makeWaveSummary
            = [this](FileManager& store) { return std::make_unique<CountingSummary>(store, writer); };
        auto sessions = std::make_unique<SessionFactory>(engine, std::move(environment));
        factory = sessions.get();
        engine.createImplementation(std::move(sessions), std::make_unique<FakeAudioFactory>(false));
        WarningPresenter::install(&warnings);
    }
    ~PeakCacheFileTest() override { WarningPresenter::install(nullptr); }

    SessionHandle* open(const std::filesystem::path& path) { return openFileInNewWindow(engine, path.string(), nullptr); }
    static CountingSummary& summaryOf(SessionHandle& window)
    {
        auto* summary = dynamic_cast<CountingSummary*>(window.document().waveSummary());
        EXPECT_NE(summary, nullptr);
        return *summary;
    }
    std::vector<std::filesystem::path> peakFiles() const { return filesEndingWith(temp.file("cache"), ".pf.bin"); }
    // Opens the file, lets its pitch track finish and closes it again.
    void openAndClose(const std::filesystem::path& path, const std::function<void(SessionHandle&)>& check)
    {
        SessionHandle* window = open(path);
        ASSERT_NE(window, nullptr);
        check(*window);
        runEventsUntil([&] { return !window->document().pitchCache().isUpdating(); });
        engine.closeSession(window);
    }

    TestSupport::TempDir temp;
    Writer writer = Writer::Own;
    WarningsDouble warnings;
    MarkerDB database;
    AudioCacheFolder cacheFolder { nullptr, &database };
    AppEngine engine { false, true };
    SessionFactory* factory = nullptr;
};

} // namespace

TEST_F(PeakCacheFileTest, ASecondOpeningReadsThePeakCacheFileOfTheFirst)
{
    const auto path = temp.file("voice.wav");
    writeStereoTone(path, 330.0, kRate);
    std::vector<float> firstMaxima;
    std::string firstFile;
    openAndClose(path, [&](SessionHandle& window) {
        const CountingSummary& summary = summaryOf(window);
        EXPECT_EQ(summary.builds, 1);
        EXPECT_EQ(summary.reads, 0);
        ASSERT_FALSE(summary.written.empty());
        EXPECT_TRUE(std::filesystem::exists(summary.written));
        firstFile = summary.written;
        WaveViewData& data = const_cast<CountingSummary&>(summary).real.data();
        EXPECT_EQ(data.frameCount(), uint32_t(kRate));
        EXPECT_EQ(data.channelCount(), 2);
        firstMaxima = data.channel(1).levels[0].maximum;
    });
    ASSERT_EQ(peakFiles().size(), 1u);

    openAndClose(path, [&](SessionHandle& window) {
        CountingSummary& summary = summaryOf(window);
        EXPECT_EQ(summary.reads, 1);
        EXPECT_EQ(summary.builds, 0);
        EXPECT_EQ(summary.refusals, 0);
        WaveViewData& data = summary.real.data();
        EXPECT_EQ(data.frameCount(), uint32_t(kRate));
        EXPECT_EQ(data.channel(1).levels[0].maximum, firstMaxima);
    });
    // The file is the same one, not a second copy.
    ASSERT_EQ(peakFiles().size(), 1u);
    EXPECT_EQ(peakFiles().front(), std::filesystem::path(firstFile));
}

// The file of a stereo summary of a second at 44.1 kHz, in the file's layout: the header, then per
// channel five levels of 4 bytes of count and 16 bytes per entry.
std::uintmax_t layoutSize()
{
    std::uintmax_t size = 20;
    for (int k = 0; k < 5; ++k)
        size += 2 * (4 + 16 * std::uintmax_t(kRate / (256 << (2 * k))));
    return size;
}

// A file that a writer of the layout alone made is read at the next opening, and so is one of the
// former kind: reading ends with the last level, what follows it is not looked at.
TEST_F(PeakCacheFileTest, AFileInTheLayoutIsTrustedAlsoWithTheFormerTrailer)
{
    const struct {
        const char* name;
        Writer writer;
        std::uintmax_t size;
    } cases[] = {
        { "layout", Writer::Layout, layoutSize() },
        { "former", Writer::FormerTrailer, layoutSize() + 12 },
    };
    double hertz = 330.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = temp.file(std::string(c.name) + ".wav");
        writeStereoTone(path, hertz += 110.0, kRate);
        writer = c.writer;
        std::vector<float> built;
        std::string file;
        openAndClose(path, [&](SessionHandle& window) {
            EXPECT_EQ(summaryOf(window).builds, 1);
            built = summaryOf(window).real.data().channel(0).levels[0].maximum;
            file = summaryOf(window).written;
        });
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(std::filesystem::file_size(file), c.size);
        writer = Writer::Own;
        openAndClose(path, [&](SessionHandle& window) {
            CountingSummary& summary = summaryOf(window);
            EXPECT_EQ(summary.reads, 1);
            EXPECT_EQ(summary.refusals, 0);
            EXPECT_EQ(summary.builds, 0);
            EXPECT_EQ(summary.real.data().channel(0).levels[0].maximum, built);
        });
    }
}

TEST_F(PeakCacheFileTest, AnUnusablePeakCacheFileIsComputedAgainAndRewritten)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& peaks, const std::filesystem::path& audio)> spoil;
    };
    const std::vector<Case> cases {
        { "truncated", [](const auto& peaks, const auto&) {
             std::filesystem::resize_file(peaks, std::filesystem::file_size(peaks) / 2);
         } },
        { "empty", [](const auto& peaks, const auto&) { std::filesystem::resize_file(peaks, 0); } },
        { "another frame count", [](const auto& peaks, const auto&) {
             std::fstream file(peaks, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(12);
             file.put('\x7f');
         } },
        // Audio of the same length and layout but other samples: the summary no longer fits it.
        { "the audio rewritten", [](const auto&, const auto& audio) { writeStereoTone(audio, 550.0, kRate); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = temp.file(std::string("take-") + std::to_string(&c - cases.data()) + ".wav");
        writeStereoTone(path, 330.0, kRate);
        std::string peaks;
        openAndClose(path, [&](SessionHandle& window) { peaks = summaryOf(window).written; });
        ASSERT_FALSE(peaks.empty());
        c.spoil(peaks, path);

        std::vector<float> recomputed;
        openAndClose(path, [&](SessionHandle& window) {
            CountingSummary& summary = summaryOf(window);
            EXPECT_EQ(summary.builds, 1);
            EXPECT_EQ(summary.reads, 0);
            EXPECT_FALSE(summary.written.empty());
            EXPECT_EQ(summary.real.data().frameCount(), uint32_t(kRate));
            recomputed = summary.real.data().channel(0).levels[0].maximum;
        });
        // What was computed again is read at the next opening.
        openAndClose(path, [&](SessionHandle& window) {
            CountingSummary& summary = summaryOf(window);
            EXPECT_EQ(summary.reads, 1);
            EXPECT_EQ(summary.builds, 0);
            EXPECT_EQ(summary.real.data().channel(0).levels[0].maximum, recomputed);
        });
    }
}

TEST_F(PeakCacheFileTest, StopAllThreadsEndsThePitchComputation)
{
    // Long enough that its pitch track is still being computed when the stop comes.
    const auto path = temp.file("long.wav");
    writeStereoTone(path, 220.0, kRate * 240);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    PitchCache& pitch = window->document().pitchCache();
    ASSERT_TRUE(pitch.isUpdating());
    FileSessionOperations::StopAllThreads stop;
    engine.applyToAllSessions(stop);
    EXPECT_FALSE(pitch.isUpdating());
    EXPECT_LT(pitch.progressPercent(), 100.0);
    // The incomplete track is never saved as the file's pitch cache.
    FileSessionOperations::SaveCacheFiles save;
    engine.applyToAllSessions(save);
    EXPECT_TRUE(filesEndingWith(temp.file("cache"), ".pc.bin").empty());
}

TEST_F(PeakCacheFileTest, StoppingTheSessionsStopsTheirThreadsAndSavesTheirCacheFiles)
{
    const auto first = temp.file("first.wav");
    const auto second = temp.file("second.wav");
    writeStereoTone(first, 330.0, kRate * 240);
    writeStereoTone(second, 440.0, kRate / 2);
    SessionHandle* busy = open(first);
    SessionHandle* done = open(second);
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(done, nullptr);
    // The finished track saves its file itself once its last report is merged.
    ASSERT_TRUE(runEventsUntil([&] { return filesEndingWith(temp.file("cache"), ".pc.bin").size() == 1; }));
    ASSERT_TRUE(busy->document().pitchCache().isUpdating());
    for (const auto& file : filesEndingWith(temp.file("cache"), ".bin"))
        std::filesystem::remove(file);

    factory->stopSessions();

    EXPECT_FALSE(busy->document().pitchCache().isUpdating());
    // Both peak cache files are written again; of the pitch tracks only the finished one.
    EXPECT_EQ(peakFiles().size(), 2u);
    EXPECT_EQ(filesEndingWith(temp.file("cache"), ".pc.bin").size(), 1u);
}

TEST_F(PeakCacheFileTest, TheResampledCopyOfThePrimaryStoreIsMadeWithThePitchWorkersStopped)
{
    const auto path = temp.file("long.wav");
    writeStereoTone(path, 220.0, kRate * 240);
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    FileSessionImplementation& document = window->document();
    ASSERT_TRUE(document.pitchCache().isUpdating());

    const std::unique_ptr<FileManager> copy = document.resampledCopyOfPrimary(22050, nullptr);

    EXPECT_FALSE(document.pitchCache().isUpdating());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSampleRate(), 22050u);
    // The converter may leave out a few frames of its filter's delay at the end.
    EXPECT_NEAR(copy->getEndFrame(), 22050 * 240, 22050 / 10);
}

namespace {

// Counts the progress of an open and cancels at the report given (0: never).
struct LoadListenerDouble : WaveViewLoadListener {
    explicit LoadListenerDouble(int cancelAt)
        : cancelAt(cancelAt)
    {
    }
    void startProgressById(int) override { ++starts; }
    bool isCancelled() const override { return cancelled; }
    bool setProgress(double, double) override
    {
        ++reports;
        cancelled = cancelled || reports == cancelAt;
        return !cancelled;
    }
    void finish(bool) override { }

    int cancelAt;
    int starts = 0;
    int reports = 0;
    bool cancelled = false;
};

} // namespace

TEST_F(PeakCacheFileTest, TheSummaryBuildAtOpeningReportsToTheOpensListener)
{
    const auto path = temp.file("voice.wav");
    writeStereoTone(path, 330.0, kRate * 2);
    LoadListenerDouble listener(0);
    SessionHandle* window = openFileInNewWindow(engine, path.string(), &listener);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(listener.starts, 1);
    EXPECT_GT(listener.reports, 1);
    EXPECT_EQ(peakFiles().size(), 1u);
    runEventsUntil([&] { return !window->document().pitchCache().isUpdating(); });
}

TEST_F(PeakCacheFileTest, ACancelledSummaryBuildFailsTheOpenAndWritesNoCacheFile)
{
    const auto path = temp.file("voice.wav");
    writeStereoTone(path, 330.0, kRate * 2);
    LoadListenerDouble listener(1);
    EXPECT_EQ(openFileInNewWindow(engine, path.string(), &listener), nullptr);
    EXPECT_TRUE(listener.cancelled);
    EXPECT_EQ(listener.reports, 1) << "the build stops at the cancel";
    EXPECT_EQ(engine.getActiveSession(), nullptr) << "the new window is closed again";
    QCoreApplication::processEvents();
    EXPECT_TRUE(filesEndingWith(temp.file("cache"), ".bin").empty());

    // A window that opens the file without cancelling builds the summary and writes its file.
    SessionHandle* window = open(path);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(summaryOf(*window).builds, 1);
    EXPECT_EQ(summaryOf(*window).real.data().frameCount(), uint32_t(kRate * 2));
    EXPECT_EQ(peakFiles().size(), 1u);
    runEventsUntil([&] { return !window->document().pitchCache().isUpdating(); });
}

TEST_F(PeakCacheFileTest, ACancelledOpenInAWindowLeavesItAnEmptyDocument)
{
    const auto path = temp.file("voice.wav");
    writeStereoTone(path, 330.0, kRate * 2);
    auto* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
    ASSERT_NE(window, nullptr);
    LoadListenerDouble listener(1);
    EXPECT_FALSE(window->openFile(path.string(), &listener));
    FileSessionImplementation& document = window->document();
    EXPECT_EQ(document.primaryStore().getEndFrame(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(summaryOf(*window).real.data().frameCount(), 0u);
    engine.closeSession(window);
    EXPECT_TRUE(filesEndingWith(temp.file("cache"), ".bin").empty())
        << "nothing written when the window goes";
}
