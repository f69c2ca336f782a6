/*
 * Gives the filter and pitch tests an engine whose documents hold a filter list that the test can
 * edit directly. A test writes samples to a file and opens it, waits until the pitch track
 * settles, changes the list, tells the engine, and waits again for the new track.
 */
#pragma once

#include "../Document/PitchTrackWait.h"
#include "SessionFixture.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Pitch/PitchCache.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// Documents whose sliders carry a subtractive frequency filter list, over tone files written to a
// temp folder, and probes of their pitch tracks.
class FilterPitchTest : public ::testing::Test {
public:
    static constexpr int kRate = 44100;

protected:
    struct Sliders : SliderPartDouble {
        FrequencyFilterData* frequencyFilters() override { return &filters; }
        FrequencyFilterData filters { false };
    };

    using Probe = PitchProbe;

    FilterPitchTest()
    {
        std::filesystem::create_directories(temp.file("work"));
        environment.tempFolder = temp.file("work").string();
        environment.makeSliderPart = [] { return std::make_unique<Sliders>(); };
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<FakeAudioFactory>(false));
    }

    SessionHandle* openSamples(const std::string& name, const std::vector<float>& samples)
    {
        const auto path = temp.file(name);
        TestSupport::writeWav(path, samples, 1, kRate, TestSupport::SampleFormat::Float32);
        return openFileInNewWindow(engine, path.string(), nullptr);
    }
    static FrequencyFilterData& filters(SessionHandle& window)
    {
        // Holds only for documents made with this environment or a copy of it, whose
        // makeSliderPart returns Sliders; the cast itself checks nothing.
        return static_cast<Sliders*>(window.document().sliders())->filters;
    }
    // Until the track shows the probes and has finished computing; false when it never does.
    static bool settlesAt(PitchCache& cache, const std::vector<Probe>& probes)
    {
        // Matched twice: the probes may already agree while the track is still being computed, and
        // a later change would show only after settle.
        return runEventsUntil([&] { return matches(cache, probes); }) && settle(cache) && matches(cache, probes);
    }

    // Members are destroyed from the last to the first, so the engine goes before the environment
    // and before the folder that holds its files.
    TestSupport::TempDir temp;
    SessionEnvironment environment;
    AppEngine engine { false, true };
};
