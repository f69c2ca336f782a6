/*
 * Sets up an AppEngine over document and audio doubles and drives it from a test. makeEngine() has
 * to run before impl() or newDocument(), because it creates the implementation they work on. The
 * engine then owns both factories, while the documents and audio pointers merely let a test look
 * into them. playToEnd() takes the place of the render window, and EngineEvents stores
 * notifications for later checks.
 */
#pragma once

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Core/Listeners/DeviceChangeListener.h"
#include "Core/Listeners/InputLevelListener.h"
#include "Core/Listeners/RecordingStatusListener.h"
#include "DocumentDouble.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "EngineDoubles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <vector>

// Records what the engine tells its listeners, and on which thread the levels came.
struct EngineEvents : AppEngineListener, RecordingStatusListener, InputLevelListener {
    void onActiveSessionChanged(FileSession* session) override { active.push_back(session); }
    void onSelectionChanged(FileSession*) override { ++selections; }
    void onAnalyzerSettingsChanged() override { ++analyzerChanges; }
    void onDataModified(FileSession* session) override { modified.push_back(session); }
    void recordingStatusChanged(bool recording) override { recordingStatus.push_back(recording); }
    void inputLevelChanged(int64_t timeNs, float level, float peak) override
    {
        if (QThread::currentThread() != mainThread)
            ++offMainThread;
        levels.push_back({ timeNs, level, peak });
    }

    struct Level {
        int64_t timeNs;
        float level;
        float peak;
    };
    // Taken when the object is built, so it must be built on the test's main thread;
    // inputLevelChanged() compares its caller's thread with it.
    QThread* mainThread = QThread::currentThread();
    std::vector<FileSession*> active;
    std::vector<FileSession*> modified;
    std::vector<bool> recordingStatus;
    std::vector<Level> levels;
    int selections = 0;
    int analyzerChanges = 0;
    int offMainThread = 0;
};

class EngineTest : public ::testing::Test {
protected:
    void makeEngine(bool realPlayer = false, bool stuckPlayer = false)
    {
        auto factory = std::make_unique<DocumentFactoryDouble>(engine);
        // The raw pointer has to be taken before the move below, which leaves the unique_ptr
        // empty.
        documents = factory.get();
        auto audio = std::make_unique<FakeAudioFactory>(realPlayer, stuckPlayer);
        this->audio = audio.get();
        engine.createImplementation(std::move(factory), std::move(audio));
        // Created here but not registered with the engine; a test that wants the events does that
        // itself.
        events = std::make_unique<EngineEvents>();
    }
    AppEngineImplementation& impl() { return *engine.implementation(); }
    // The device options list one input device, which records at the rate.
    void useOneInputDevice(int rate)
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = rate;
        DeviceOptionsManager::DeviceList inputs;
        inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("input"), 8, rate, 0));
        options.setInputDevices(std::move(inputs));
    }
    DocumentDouble* newDocument()
    {
        // The unchecked cast relies on makeEngine() having installed the document factory double.
        return static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
    }
    // Ticks like the render window until the engine is idle again; false when it still plays.
    bool playToEnd(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        // The time limit keeps a player that never finishes from hanging the test. Queued Qt
        // events are delivered by hand, as no event loop runs here, and the 16 ms pause gives
        // about 60 ticks a second.
        while (!engine.isIdle() && clock.elapsed() < limitMs) {
            engine.tick(engine.getElapsedNs());
            QCoreApplication::processEvents();
            QThread::msleep(16);
        }
        return engine.isIdle();
    }

    AppEngine engine { false, true };
    DocumentFactoryDouble* documents = nullptr;
    FakeAudioFactory* audio = nullptr;
    std::unique_ptr<EngineEvents> events;
};
