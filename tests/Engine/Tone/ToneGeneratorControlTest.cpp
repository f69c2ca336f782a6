/*
 * Checks how the engine starts, switches, changes and stops the tone generator, with doubles in
 * place of the sound devices. The audio factory double supplies a recorder that notes its source,
 * and a maker given to the control supplies a generator that counts calls. Tests call the engine,
 * set the playing flag of the generator's output by hand, and read the mode, the recorder's source
 * and the copy of the settings that plays. A generator has to be installed before a start can
 * succeed. The last tests use the same fixture for rulers shared between windows, slider selection
 * and recording the generator.
 */
#include "EngineFixture.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Playback/PlayerListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Devices/ToneGeneratorRecorder.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace {

// The tone generator's recorder: it records what the chosen player renders.
struct ToneRecorderDouble : FakeRecorder, ToneGeneratorRecorder, PlayerListener {
    // Counts each call, also one that names the same player again, so a test can tell that no call
    // was made from a call that changed nothing.
    void setSource(PlayerBase* player) override
    {
        source = player;
        ++sourceChanges;
    }
    void setOwner(void*) override { }
    void onPlayerOutput(PlayerBase*, const float*, int, int) override { }
    bool isListening() const override { return true; }
    PlayerBase* source = nullptr;
    int sourceChanges = 0;
};

// Gives the recorder to the caller and keeps borrowed pointers to it: one in the base class and
// one of the derived type, which gives tests the source and the count. A further call would point
// both at the new recorder.
struct ToneAudioFactory : FakeAudioFactory {
    ToneAudioFactory()
        : FakeAudioFactory(false)
    {
    }
    std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        auto made = std::make_unique<ToneRecorderDouble>();
        recorder = made.get();
        toneRecorder = made.get();
        return made;
    }
    ToneRecorderDouble* toneRecorder = nullptr;
};

// Stands for the generator without making sound. Starting and stopping only count: neither touches
// the output's playing flag, so a test decides when the output counts as sounding.
struct GeneratorDouble : ToneGeneratorPlayer {
    explicit GeneratorDouble(DeviceOptionsManager& options)
        : output(&options, nullptr)
    {
    }
    PlayerBase* outputPlayer() override { return &output; }
    void prepare(int rate, int value) override
    {
        preparedRate = rate;
        preparedValue = value;
    }
    void start(float g) override
    {
        ++starts;
        gain = g;
    }
    void stop(bool) override { ++stops; }
    void setGain(float g) override { gain = g; }
    void updateResonances() override { }
    bool changeFundamental() override
    {
        ++glides;
        return true;
    }
    void restartWithFade() override { ++fadedRestarts; }
    // Set its playing flag to imitate a sounding output, and clear it again before the test ends.
    StuckPlayer output;
    int preparedRate = 0;
    int preparedValue = 0;
    int starts = 0;
    int stops = 0;
    int glides = 0;
    int fadedRestarts = 0;
    float gain = 0.0f;
};

class ToneGeneratorControlTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, which leaves audioFactory null. The engine then
    // owns the factory, so audio is valid only as long as the engine keeps it.
    void SetUp() override
    {
        auto audioFactory = std::make_unique<ToneAudioFactory>();
        audio = audioFactory.get();
        engine.createImplementation(std::make_unique<DocumentFactoryDouble>(engine), std::move(audioFactory));
    }
    void TearDown() override { engine.shutdown(); }
    // Needs the implementation that SetUp creates, so it can't be used before that or once the
    // engine has dropped it.
    ToneGeneratorControl& control() { return engine.implementation()->toneGenerator(); }
    // Hands over a maker rather than a generator. The generator pointer is set when the maker
    // runs, so it can still be null after this call; the player itself belongs to whoever called
    // the maker.
    void installGenerator()
    {
        control().setPlayerMaker([this](DeviceOptionsManager& options) {
            auto made = std::make_unique<GeneratorDouble>(options);
            generator = made.get();
            return made;
        });
    }

    AppEngine engine { false, true };
    ToneAudioFactory* audio = nullptr;
    GeneratorDouble* generator = nullptr;
};

// With no maker the start reports failure and leaves the mode at Off.
TEST_F(ToneGeneratorControlTest, WithoutAGeneratorStartFails)
{
    EXPECT_FALSE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
}

// Mode 1 is Preset and mode 2 is Live. While the output plays, a start in the other mode is
// refused and changes nothing, but one in the same mode is accepted.
TEST_F(ToneGeneratorControlTest, OtherModeWaitsUntilTheOutputIsIdle)
{
    installGenerator();
    engine.getDeviceOptions().playbackVolume = 0.5f;
    engine.getDeviceOptions().vowelChartVolume = 0.8f;
    ASSERT_TRUE(engine.startToneGenerator(2));
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->preparedValue, 100);
    EXPECT_GT(generator->preparedRate, 0);
    // Both volumes enter as squares: 0.5 gives 0.25 and 0.8 gives 0.64, so the gain is 0.16.
    EXPECT_FLOAT_EQ(generator->gain, 0.25f * 0.64f);
    EXPECT_EQ(audio->toneRecorder->source, &generator->output) << "the recorder takes the generated tone";

    generator->output.playing = true;
    EXPECT_FALSE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Live);
    // The refused start did not reach the generator.
    EXPECT_EQ(generator->starts, 1);
    EXPECT_TRUE(engine.startToneGenerator(2)) << "the same mode starts again";

    generator->output.playing = false;
    EXPECT_TRUE(engine.startToneGenerator(1));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Preset);

    engine.stopToneGenerator();
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
    // Only the explicit stop is counted; changing from Live to Preset on an idle output did not
    // stop the generator.
    EXPECT_EQ(generator->stops, 1);
}

TEST_F(ToneGeneratorControlTest, RecorderSourceFollowsTheRequestedKind)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    EngineDevices& devices = engine.implementation()->devices();
    ToneRecorderDouble& recorder = *audio->toneRecorder;
    // Kind 5 records the generator's own output, 6 and 7 the sources of channels 0 and 1. The
    // order makes each request a real change from the one before.
    const std::pair<int, PlayerBase*> cases[] = {
        { 6, devices.channelSource(0) },
        { 5, &generator->output },
        { 7, devices.channelSource(1) },
    };
    for (const auto& [kind, source] : cases) {
        // Cleared so that a source left from the previous case can't pass for the expected one.
        recorder.source = nullptr;
        engine.setToneGeneratorRecorderSource(kind);
        EXPECT_EQ(recorder.source, source) << kind;
    }
    const int changes = recorder.sourceChanges;
    engine.setToneGeneratorRecorderSource(4);
    EXPECT_EQ(recorder.sourceChanges, changes) << "other kinds do nothing";
}

// The recorder turns to a channel when a tone is added there, and back to the generator only if
// two conditions hold: the flag says that no tone is left, and the generator's output is playing.
// Each condition is tried without the other first.
TEST_F(ToneGeneratorControlTest, StartedTonesBecomeTheRecordedSource)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    ToneRecorderDouble& recorder = *audio->toneRecorder;
    EngineDevices& devices = engine.implementation()->devices();
    control().onToneAdding(1);
    EXPECT_EQ(recorder.source, devices.channelSource(1));
    const int changes = recorder.sourceChanges;
    control().onToneAdding(2);
    EXPECT_EQ(recorder.sourceChanges, changes);
    control().onToneRemoved(0, true);
    EXPECT_EQ(recorder.sourceChanges, changes) << "the generator's output is not playing";
    generator->output.playing = true;
    control().onToneRemoved(0, false);
    EXPECT_EQ(recorder.sourceChanges, changes) << "tones still sound on the channel";
    control().onToneRemoved(0, true);
    EXPECT_EQ(recorder.source, &generator->output);
    // Cleared so that the shutdown in TearDown meets an idle output.
    generator->output.playing = false;
}

// The general stop covers the generator too, though neither a recording nor a playback is running.
TEST_F(ToneGeneratorControlTest, StoppingRecordingAndPlaybackSilencesTheGenerator)
{
    installGenerator();
    ASSERT_TRUE(engine.startToneGenerator(2));
    generator->output.playing = true;
    engine.stopRecordingAndPlayback(true);
    EXPECT_EQ(generator->stops, 1);
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
    generator->output.playing = false;
}

// A change is passed on only while the generator is on and its output plays. With the first
// argument true the tone glides to the new fundamental; with false it restarts with a fade.
TEST_F(ToneGeneratorControlTest, SettingsChangesReachOnlyASoundingGenerator)
{
    installGenerator();
    // Comes before the first start, when no generator has been started yet, and must do nothing.
    engine.updateToneGeneratorPlayer(true, false);
    ASSERT_TRUE(engine.startToneGenerator(2));
    engine.updateToneGeneratorPlayer(true, false);
    // Adding the two counts checks both ways of changing at once: neither was used.
    EXPECT_EQ(generator->glides + generator->fadedRestarts, 0) << "the output does not play";

    generator->output.playing = true;
    engine.updateToneGeneratorPlayer(true, false);
    engine.updateToneGeneratorPlayer(false, false);
    EXPECT_EQ(generator->glides, 1);
    EXPECT_EQ(generator->fadedRestarts, 1);

    engine.stopToneGenerator();
    engine.updateToneGeneratorPlayer(false, false);
    EXPECT_EQ(generator->fadedRestarts, 1) << "the generator is off";
    generator->output.playing = false;
}

// The player plays a copy taken at the start and at each change, faded by the engine's fade time
// rather than the generator's own.
TEST_F(ToneGeneratorControlTest, ThePlayerPlaysACopyFadedByTheEnginesFadeTime)
{
    installGenerator();
    // The option is in milliseconds and the crossfade in seconds, so 120 becomes 0.12 in the copy
    // and replaces the 1.0 set on the next line.
    engine.getOptions().fadeInOutTimeMs2 = 120;
    control().settings().crossfadeDuration = 1.0;
    control().settings().numHarmonics = 1;
    ASSERT_TRUE(engine.startToneGenerator(2));
    EXPECT_DOUBLE_EQ(control().playingSettings().crossfadeDuration, 0.12);
    EXPECT_EQ(control().playingSettings().numHarmonics, 1);

    control().settings().numHarmonics = 3;
    EXPECT_EQ(control().playingSettings().numHarmonics, 1) << "taken only with a change";
    generator->output.playing = true;
    engine.updateToneGeneratorPlayer(false, false);
    EXPECT_EQ(control().playingSettings().numHarmonics, 3);
    EXPECT_DOUBLE_EQ(control().playingSettings().crossfadeDuration, 0.12);
    EXPECT_DOUBLE_EQ(control().settings().crossfadeDuration, 1.0) << "the settings keep their own";

    // The second argument stands for a change of the resonances: the resized filter list has to
    // reach the copy as well.
    control().settings().defaultNode.filters.resize(2);
    engine.updateToneGeneratorPlayer(false, true);
    EXPECT_EQ(control().playingSettings().defaultNode.filters.size(), 2u);
    generator->output.playing = false;
}

// The vowel chart's tone: a named preset with a sound of its own, at a frequency of the note
// sliders, kept apart from the generator window's settings.
class VowelToneTest : public ToneGeneratorControlTest {
protected:
    // Gives the preset and the current settings different values throughout: 7 harmonics against
    // 1, 220 Hz against 110 Hz, three filters against two. A check can then tell which of them a
    // playing value came from.
    void SetUp() override
    {
        ToneGeneratorControlTest::SetUp();
        // The preset table is one object shared by the whole process, so its content is saved
        // before the test preset goes in. Only the base class part is copied, as that is the type
        // of the member.
        m_savedPresets = ToneGeneratorPresetTable::instance();
        Options::ToneGeneratorOptions vowel;
        vowel.numHarmonics = 7;
        vowel.applyFormantFilter = true;
        vowel.fundamentalFrom = 220.0;
        vowel.defaultNode.setFiltersFromFrequencies({ 500.0, 1500.0, 2500.0 }, 100.0);
        std::string name = "Vowel test";
        ToneGeneratorPresetTable::instance().addSchema(name, vowel, true);
        engine.getOptions().vowelChartProfile = name;
        engine.getOptions().vowelChartPlayFundamental = 75.0;

        Options::ToneGeneratorOptions& live = control().settings();
        live.numHarmonics = 1;
        live.applyFormantFilter = false;
        live.fundamentalFrom = 110.0;
        live.defaultNode.setFiltersFromFrequencies({ 300.0, 2300.0 }, 80.0);
        installGenerator();
    }
    void TearDown() override
    {
        // The cast makes the assignment write back just the base part that SetUp saved. Without
        // this the test preset would remain for later tests.
        static_cast<ToneGeneratorProfileBase&>(ToneGeneratorPresetTable::instance()) = m_savedPresets;
        ToneGeneratorControlTest::TearDown();
    }
    using ToneGeneratorProfileBase
        = SchemaManager<Options::ToneGeneratorOptions, IsCategorized, TranslateNames>;
    // Lists disabled filters too, in their stored order.
    static std::vector<double> frequencies(const Options::ToneGeneratorOptions& options)
    {
        std::vector<double> out;
        for (const Options::FilterParam& filter : options.defaultNode.filters)
            out.push_back(filter.frequency);
        return out;
    }

    ToneGeneratorProfileBase m_savedPresets;
};

// The fundamental is the focused slider's frequency or, when that is 0, the 75 Hz set for the
// vowel chart; the preset's own 220 Hz is not used. Harmonics come from the preset if it is found,
// and resonances from the current settings in each case.
TEST_F(VowelToneTest, ThePresetSoundsAtTheFocusedSliderOrAtTheVowelFundamental)
{
    struct Case {
        const char* what;
        bool document;
        float slider;
        const char* preset;
        double fundamental;
        int harmonics;
    };
    const Case cases[] = {
        { "no document", false, 0.0f, "Vowel test", 75.0, 7 },
        { "a document without sliders", true, 0.0f, "Vowel test", 75.0, 7 },
        { "the document's slider", true, 196.0f, "Vowel test", 196.0, 7 },
        { "no preset of that name: the current settings", true, 196.0f, "", 196.0, 1 },
    };
    DocumentDouble* document = nullptr;
    for (const Case& c : cases) {
        // The first case needs an engine without a document. The first case that wants one creates
        // it, and the later cases go on using it.
        if (c.document && !document) {
            document = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
            engine.activateSession(document, false);
        }
        if (document)
            document->sliderFrequency = c.slider;
        engine.getOptions().vowelChartProfile = c.preset;
        EXPECT_FLOAT_EQ(engine.getSelectedSliderFrequency(), c.slider) << c.what;
        ASSERT_TRUE(engine.startToneGenerator(1)) << c.what;
        const Options::ToneGeneratorOptions& playing = control().playingSettings();
        EXPECT_DOUBLE_EQ(playing.fundamentalFrom, c.fundamental) << c.what;
        EXPECT_EQ(playing.numHarmonics, c.harmonics) << c.what;
        // The preset's three filters at 500, 1500 and 2500 Hz give way to the two current ones.
        EXPECT_EQ(frequencies(playing), (std::vector<double> { 300.0, 2300.0 }))
            << c.what << ": the current resonances";
        EXPECT_DOUBLE_EQ(control().settings().fundamentalFrom, 110.0) << c.what << ": the settings stay";
        EXPECT_EQ(control().settings().numHarmonics, 1) << c.what;
        // The start alone is not enough: the fundamental is reported only while the output plays,
        // and as 0 otherwise.
        EXPECT_DOUBLE_EQ(engine.getToneFundamental(), 0.0) << c.what << ": nothing sounds yet";
        generator->output.playing = true;
        EXPECT_DOUBLE_EQ(engine.getToneFundamental(), c.fundamental) << c.what;
        engine.stopToneGenerator();
        EXPECT_DOUBLE_EQ(engine.getToneFundamental(), 0.0) << c.what;
        generator->output.playing = false;
    }
    // In Live mode the reported fundamental stays 0 even though the output plays, and the
    // harmonics come from the current settings.
    ASSERT_TRUE(engine.startToneGenerator(2));
    generator->output.playing = true;
    EXPECT_DOUBLE_EQ(engine.getToneFundamental(), 0.0) << "the live tone is not the vowel chart's";
    EXPECT_EQ(control().playingSettings().numHarmonics, 1);
    generator->output.playing = false;
}

// Starts from the sounding preset and applies three changes in turn: new resonances, a new
// fundamental, then the full settings. The 7 harmonics of the preset show that the first two leave
// the rest alone; the third replaces them.
TEST_F(VowelToneTest, WhileItSoundsEachChangeReachesOnlyWhatItNames)
{
    ASSERT_TRUE(engine.startToneGenerator(1));
    generator->output.playing = true;
    EngineEvents listener;
    int changes = 0;
    // No call registers it, so constructing the listener is what connects it. It counts through a
    // reference, and changes is declared first so that it outlives the listener.
    struct Counter : AppEngineListener {
        explicit Counter(int& n)
            : count(n)
        {
        }
        void onToneGeneratorChanged(int) override { ++count; }
        int& count;
    } other(changes);

    // Starts at 0 so that the rise to 2 can be seen.
    engine.getOptions().analyzerDisplayType().resonanceLoadType = 0;
    // Writes the two frequencies both to the settings and to the playing copy. The first argument
    // names the listener that the change comes from.
    engine.setVowelResonances(&listener, 400.0, 1800.0);
    EXPECT_EQ(frequencies(control().settings()), (std::vector<double> { 400.0, 1800.0 }));
    EXPECT_EQ(frequencies(control().playingSettings()), (std::vector<double> { 400.0, 1800.0 }))
        << "the sounding tone glides to the vowel";
    EXPECT_EQ(control().playingSettings().numHarmonics, 7) << "and keeps its preset";
    EXPECT_EQ(engine.getOptions().analyzerDisplayType().resonanceLoadType, 2) << "two resonance rulers";
    EXPECT_EQ(changes, 1) << "the other listeners hear of it";

    control().settings().fundamentalFrom = 250.0;
    control().settings().fundamentalTo = 500.0;
    // Takes over both ends of the fundamental, 250 and 500, and nothing else.
    engine.updateToneGeneratorPlayer(true, false);
    EXPECT_DOUBLE_EQ(control().playingSettings().fundamentalFrom, 250.0);
    EXPECT_DOUBLE_EQ(control().playingSettings().fundamentalTo, 500.0);
    EXPECT_EQ(control().playingSettings().numHarmonics, 7);
    EXPECT_EQ(generator->glides, 1);

    // Copies everything, so the preset's 7 harmonics give way to the 1 of the current settings.
    engine.updateToneGeneratorPlayer(false, false);
    EXPECT_EQ(control().playingSettings().numHarmonics, 1) << "all of the settings";
    EXPECT_EQ(generator->fadedRestarts, 1);
    generator->output.playing = false;
}

// A node with no filters gets two, even when the second frequency is 0, and the first of them is
// enabled. The call also accepts null for the listener. A ruler setting of 5 is already above 2
// and is not lowered.
TEST_F(VowelToneTest, AVowelGivesANodeWithoutResonancesTheFirstTwo)
{
    control().settings().defaultNode.filters.clear();
    engine.getOptions().analyzerDisplayType().resonanceLoadType = 5;
    engine.setVowelResonances(nullptr, 350.0, 0.0);
    ASSERT_EQ(control().settings().defaultNode.filters.size(), 2u);
    EXPECT_DOUBLE_EQ(control().settings().defaultNode.filters[0].frequency, 350.0);
    EXPECT_TRUE(control().settings().defaultNode.filters[0].enabled);
    EXPECT_EQ(engine.getOptions().analyzerDisplayType().resonanceLoadType, 5) << "more rulers stay shown";
}

// The active window holds 500, the other one 900 and the shared rulers 1200. Switching sharing on
// replaces the latter two by 500; switching it off does not bring the 900 back.
TEST_F(ToneGeneratorControlTest, SharedRulersStartFromTheActiveWindowsAndEveryWindowKeepsThem)
{
    auto* first = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
    auto* second = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
    engine.activateSession(first, false);
    first->rulers.addFreeRuler(500.0f);
    second->rulers.addFreeRuler(900.0f);
    engine.getDefaultRulerData().addFreeRuler(1200.0f);
    int changes = 0;
    struct Counter : AppEngineListener {
        explicit Counter(int& n)
            : count(n)
        {
        }
        void onToneGeneratorChanged(int) override { ++count; }
        int& count;
    } listener(changes);
    const auto values = [](const RulerData& rulers) {
        std::vector<float> out;
        for (const RulerData::Ruler& ruler : rulers.freeRulers)
            out.push_back(ruler.value);
        return out;
    };

    engine.setSharedRulers(true);
    EXPECT_TRUE(engine.getOptions().syncRulersAcrossWindows);
    EXPECT_EQ(values(engine.getDefaultRulerData()), std::vector<float> { 500.0f });
    // Read through the engine as well as from the document itself, since the two could differ
    // while rulers are shared.
    EXPECT_EQ(values(engine.getRulerData(second)), std::vector<float> { 500.0f }) << "shown in every window";
    EXPECT_EQ(values(second->rulers), std::vector<float> { 500.0f });
    EXPECT_EQ(changes, 1);
    // Asking for the state that already holds must not notify the listeners again; the count moves
    // on to 2 only when sharing is switched off.
    engine.setSharedRulers(true);
    EXPECT_EQ(changes, 1) << "no change, no news";

    engine.setSharedRulers(false);
    EXPECT_FALSE(engine.getOptions().syncRulersAcrossWindows);
    EXPECT_EQ(values(engine.getRulerData(second)), std::vector<float> { 500.0f }) << "each window keeps them";
    EXPECT_EQ(values(engine.getRulerData(first)), std::vector<float> { 500.0f });
    EXPECT_EQ(changes, 2);
}

TEST_F(ToneGeneratorControlTest, SelectAllSlidersSelectsThoseOfTheActiveWindow)
{
    // No window exists yet, so this call has nothing to select and must simply return.
    engine.selectAllSliders();
    auto* first = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
    auto* second = static_cast<DocumentDouble*>(engine.createSession(true, nullptr, nullptr));
    // The window created last is made active explicitly, and the first one then shows that the
    // selection does not spread to other windows.
    engine.activateSession(second, false);
    engine.selectAllSliders();
    EXPECT_EQ(second->sliderSelections, 1);
    EXPECT_EQ(first->sliderSelections, 0);
}

// Calling with true starts a recording from the generator, or stops the one that runs; calling
// with false leaves a running one alone. Without a generator among the inputs, nothing starts.
TEST_F(ToneGeneratorControlTest, RecordSwitchesToTheGeneratorInputAndStopsOnlyWhenAsked)
{
    engine.recordToneGenerator(true);
    EXPECT_FALSE(engine.isRecording()) << "no tone generator input: nothing happens";

    DeviceOptionsManager& options = engine.getDeviceOptions();
    DeviceOptionsManager::DeviceList inputs;
    inputs.push_back(std::make_unique<DeviceInfoPortAudio>(QStringLiteral("mic"), 0, 48000, 0));
    inputs.push_back(std::make_unique<DeviceInfoSoundGenerator>(options));
    options.setInputDevices(std::move(inputs));
    // Selects the microphone, so that the generator can be the input afterwards only if the call
    // switched to it.
    options.setSelectedInputIndex(0);
    engine.recordToneGenerator(true);
    EXPECT_TRUE(options.isSoundGeneratorInput());
    ASSERT_TRUE(engine.isRecording());
    engine.recordToneGenerator(false);
    EXPECT_TRUE(engine.isRecording());
    engine.recordToneGenerator(true);
    EXPECT_FALSE(engine.isRecording());
}

} // namespace
