// Opens a project folder as File > Open does: the fuzzer's bytes are its "project.xml", written
// beside the media that the program's own saves put there, and opened through the document's
// openProject, which builds the wave summary. An opened project's tracks are then read as playback
// reads them. Three folders are made at start by real saves, and every input is opened in each:
// a plain WAV document, an imported take over the original (a second track, the take's source
// outside the folder), and such a take with silence inserted (a generated file the folder embeds).
// An open, whatever it returns, must leave every file of the folders as it was.
// With TSV_WRITE_PROJECT_SEEDS=<folder> the saves' own project.xml files are also written there:
// they are the seeds in fuzz/seeds/OpenProjectFolder.
#include "App/Views/Session/StoreWaveSummary.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/QuietEngineAudio.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 8000;
constexpr int kFrames = 2000;
// Playback reads stop here: the checks bound a document by its files, but placements may still
// lead it with up to 2^31 frames of nothing.
constexpr int32_t kLongestRead = 1 << 20;

void writeTone(const fs::path& path, double frequency)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        std::abort();
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i)
        samples[size_t(i)] = 0.5f * float(std::sin(2.0 * M_PI * frequency * i / kRate));
    sf_writef_float(file, samples.data(), kFrames);
    sf_close(file);
}

using Listing = std::map<std::string, std::tuple<uintmax_t, fs::file_time_type>>;

Listing listingOf(const fs::path& folder)
{
    Listing listing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            listing[entry.path().string()] = { entry.file_size(), entry.last_write_time() };
    }
    return listing;
}

void readAsPlayback(FileManager& store)
{
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
    std::vector<float> buffer(4096 * 2);
    int32_t position = 0;
    while (position < kLongestRead
        && store.readPlaybackBlock(buffer.data(), static_cast<int32_t>(buffer.size()), position)) {
    }
    const int32_t frames = std::min(store.getEndFrame(), kLongestRead);
    std::vector<float> mono(static_cast<size_t>(frames) + 1);
    store.readFrames(mono.data(), -1, frames + 1, true, false);
}

struct World {
    World()
    {
        if (!root.isValid())
            std::abort();
        const fs::path top(root.path().toStdString());
        fs::create_directories(top / "work");
        cacheFolder.setParentFolder(QString::fromStdString((top / "cache").string()));
        environment.tempFolder = (top / "work").string();
        environment.cacheFolder = &cacheFolder;
        environment.makeSliderPart = [] { return std::make_unique<SliderData>(); };
        environment.makeWaveSummary = &StoreWaveSummary::make;
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<QuietEngineAudio>());

        const fs::path voice = top / "voice.wav";
        const fs::path take = top / "take.wav";
        writeTone(voice, 440.0);
        writeTone(take, 660.0);
        const char* seeds = std::getenv("TSV_WRITE_PROJECT_SEEDS");
        const auto save = [&](const char* name, auto edit) {
            const fs::path folder = top / (std::string(name) + ".tqproj");
            SessionHandle window(engine, environment, nullptr);
            if (!window.openFile(voice.string(), nullptr))
                std::abort();
            edit(window);
            if (!window.saveProject(folder.string(), nullptr, false))
                std::abort();
            if (seeds)
                fs::copy_file(folder / "project.xml", fs::path(seeds) / (std::string(name) + ".xml"),
                    fs::copy_options::overwrite_existing);
            folders.push_back(folder);
        };
        save("plain", [](SessionHandle&) { });
        save("take", [&](SessionHandle& window) {
            if (!window.addTake(take.string(), nullptr))
                std::abort();
        });
        save("take-silence", [&](SessionHandle& window) {
            if (!window.addTake(take.string(), nullptr))
                std::abort();
            window.setSelection(FrameRange(kFrames / 2, kFrames / 2));
            window.insertSilence(0.05);
        });
    }

    QTemporaryDir root;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    std::vector<fs::path> folders;
};

World* world = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const fs::path& folder : world->folders) {
        std::ofstream(folder / "project.xml", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        const Listing before = listingOf(folder);
        {
            SessionHandle window(world->engine, world->environment, nullptr);
            if (window.openProject(folder.string(), nullptr)) {
                readAsPlayback(window.document().primaryStore());
                if (FileManager* second = window.document().secondStore())
                    readAsPlayback(*second);
            }
        }
        if (listingOf(folder) != before)
            std::abort();
    }
    return 0;
}
