#pragma once

#include "SessionFixture.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Playback/PlayerSource.h"
#include "EngineDoubles.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QMutexLocker>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

// A player that renders only when the test asks, on the test's thread, as the output thread
// would: under the player mutex.
class PullPlayer : public PlayerBase {
public:
    PullPlayer(DeviceOptionsManagerBase* options, QBasicMutex* mutex)
        : PlayerBase(options, mutex, FilePlayback, 0)
    {
    }
    void start(bool) override { playing = true; }
    void stop(bool) override { playing = false; }
    bool isPlaying(bool) override { return playing; }
    // frames of the stream's channels; empty while the player has no source.
    std::vector<float> pull(int frames, int channels)
    {
        std::vector<float> out(size_t(frames) * size_t(channels), 0.0f);
        QMutexLocker lock(m_mutex);
        if (!m_source)
            return {};
        for (int done = 0; done < frames; done += kBlock) {
            const int block = std::min(kBlock, frames - done);
            m_source->render(out.data() + size_t(done) * size_t(channels), block * channels, block);
        }
        return out;
    }
    static constexpr int kBlock = 512;
    bool playing = false;
};

// The fake devices, with a pull player for file playback.
class PullAudioFactory : public FakeAudioFactory {
public:
    PullAudioFactory()
        : FakeAudioFactory(false)
    {
    }
    std::unique_ptr<PlayerBase> createPlayer(DeviceOptionsManager& options, QBasicMutex* mutex, int kind) override
    {
        if (kind != PlayerBase::FilePlayback)
            return FakeAudioFactory::createPlayer(options, mutex, kind);
        auto made = std::make_unique<PullPlayer>(&options, mutex);
        player = made.get();
        return made;
    }
    PullPlayer* player = nullptr;
};

// The real engine over documents whose sliders carry a frequency filter list, with a file player
// that renders only when the test pulls.
class PulledPlaybackTest : public ::testing::Test {
protected:
    struct Sliders : SliderPartDouble {
        FrequencyFilterData* frequencyFilters() override { return &filters; }
        FrequencyFilterData filters { false };
    };

    PulledPlaybackTest()
    {
        std::filesystem::create_directories(temp.file("work"));
        environment.tempFolder = temp.file("work").string();
        environment.makeSliderPart = [] { return std::make_unique<Sliders>(); };
        auto devices = std::make_unique<PullAudioFactory>();
        audio = devices.get();
        engine.createImplementation(std::make_unique<SessionFactory>(engine, environment), std::move(devices));
        engine.getOptions().playbackSpeed = 1.0;
    }

    FrequencyFilterData& filters(SessionHandle& window)
    {
        return static_cast<Sliders*>(window.document().sliders())->filters;
    }

    TestSupport::TempDir temp;
    SessionEnvironment environment;
    AppEngine engine { false, true };
    PullAudioFactory* audio = nullptr;
};
