#pragma once

// The program's main window, made by the program's factory over an engine with recorder and
// player doubles and the program's views, shown and through its start-up.

#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionEnvironment.h"
#include "TestSupport/TempDir.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Window/LayoutApp.h"

#include <gtest/gtest.h>

class FakeAudioFactory;
class SessionDatabase;
class SessionHandle;

#include <filesystem>
#include <functional>
#include <memory>

namespace ProgramWindowTest {

bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000);

// A mono 16-bit WAV file of a 1 kHz tone.
void writeTone(const std::filesystem::path& path, double seconds = 1.0);

} // namespace ProgramWindowTest

class ProgramWindowFixture : public ::testing::Test {
protected:
    enum class Sliders { None, Program };
    // With Sliders::Program the documents get the program's own note sliders and slider files; with
    // a database their rows and markers go there, as the program's go to its marker database.
    explicit ProgramWindowFixture(Sliders sliders = Sliders::None, SessionDatabase* database = nullptr);
    ~ProgramWindowFixture() override;

    // Makes, shows and starts the window.
    void start();
    // Opens the file into a document window and waits until its view has a range; null when it
    // does not open.
    SessionHandle* openDocument(const std::filesystem::path& file);
    // Whether the window's action of the command id exists and is enabled once the actions are
    // brought up to date.
    bool enabled(int id);
    // Triggers the window's action of the command, which must exist and be enabled once the
    // actions are brought up to date, and lets the events it posted run once.
    void trigger(int id);

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    LayoutApp app { engine };
    EngineRhiServices services { engine };
    WindowViewFactory factory;
    BuilderPaneLayout layout;
    std::unique_ptr<MainWindow> window;
    // The engine's recorder and player doubles.
    FakeAudioFactory* audio = nullptr;
};
