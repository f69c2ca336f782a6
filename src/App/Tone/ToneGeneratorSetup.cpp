/*
 * Joins the tone generator to the engine for as long as the setup object lives. The constructor
 * registers the dispatcher, the player and recorder makers and the step readers; the destructor
 * takes them back, because several of them point into this object. Sound rendering and custom step
 * reading are separate services that keep no state here.
 */
#include "App/Tone/ToneGeneratorSetup.h"

#include "App/Views/Session/WindowGuideSession.h"
#include "App/Views/Sliders/DocumentSliderPlayback.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "ToneGenerator/Engine/GeneratedSoundRenderer.h"
#include "ToneGenerator/Live/SoundGeneratorPlayer2.h"
#include "ToneGenerator/Window/Modulation/StepCurvePitchStepCounter.h"

ToneGeneratorSetup::ToneGeneratorSetup(AppEngine& engine)
    : m_engine(engine)
{
    // Installed before the implementation check, so custom steps can be read even when the rest of
    // the setup is skipped.
    Options::ToneGeneratorOptions::setCustomStepsReader(&ToneGeneratorSetup::readCustomSteps);
    AppEngineImplementation* implementation = engine.implementation();
    if (!implementation)
        return;
    ToneGeneratorControl& generator = implementation->toneGenerator();
    generator.setPlayerMaker(
        [&generator](DeviceOptionsManager& options) -> std::unique_ptr<ToneGeneratorPlayer> {
            // The player receives a pointer to the generator's playing settings, so the generator
            // must outlive the players made here.
            return std::make_unique<SoundGeneratorPlayer2>(&options, &generator.playingSettings());
        });
    m_dispatcher.setObserver(&generator);
    m_selection.activate(m_dispatcher);
    EngineDevices& devices = implementation->devices();
    devices.setToneSelectionOwner(&m_dispatcher);
    // The channel players made before the dispatcher was there are made again for it.
    devices.createTonePlayers();
    WindowGuideSession::installToneHost(&m_dispatcher);
    // The maker holds this object and its dispatcher, which is why the destructor removes it while
    // the engine is still current.
    implementation->setPlaybackCompanionMaker(
        [this](FileSession& session) { return DocumentSliderPlayback::make(session, m_dispatcher); });
    ToneGeneratorRecorderMaker::install(&m_recorderMaker);
    // Step counts of the generator's pitch curves come from its own step curve.
    Options::PitchStepCounter::install(&StepCurvePitchStepCounter::instance());
}

ToneGeneratorSetup::~ToneGeneratorSetup()
{
    // These global hooks are cleared even when the engine is already gone, since the dispatcher
    // and the recorder maker end with this object.
    Options::ToneGeneratorOptions::setCustomStepsReader(nullptr);
    Options::PitchStepCounter::install(nullptr);
    ToneGeneratorRecorderMaker::install(nullptr);
    WindowGuideSession::installToneHost(nullptr);
    // At the program's end the engine goes first; it leaves the dispatcher alone as it goes.
    if (AppEngine::current() != &m_engine)
        return;
    if (AppEngineImplementation* implementation = m_engine.implementation()) {
        implementation->setPlaybackCompanionMaker(nullptr);
        // Players stop before the dispatcher is taken away as selection owner, and the generator
        // stops before it loses its player maker.
        implementation->devices().stopTonePlayers();
        implementation->devices().setToneSelectionOwner(nullptr);
        implementation->toneGenerator().stop();
        implementation->toneGenerator().setPlayerMaker(nullptr);
    }
    m_dispatcher.clearPlayers();
    m_dispatcher.releaseOwner(&m_selection);
}

std::unique_ptr<SoundRenderer> ToneGeneratorSetup::makeSoundRenderer(
    int sampleRate, int channels, WaveViewLoadListener* progress)
{
    AppEngine* current = AppEngine::current();
    // Callers must expect null: without a current engine and its implementation there are no
    // settings to render from, and a rate of 0 or less is refused.
    if (!current || !current->implementation() || sampleRate <= 0)
        return nullptr;
    return std::make_unique<GeneratedSoundRenderer>(
        current->implementation()->toneGenerator().settings(), sampleRate, channels, progress);
}

std::vector<float> ToneGeneratorSetup::readCustomSteps(const XmlElement& sliderPart)
{
    SliderData sliders;
    sliders.readElement(sliderPart, true, true, false, false, false);
    std::vector<float> notes;
    // Bounded by both the count and the stored list: a count of 5 with 3 stored sliders gives 3
    // notes, in slider order.
    for (int i = 0; i < sliders.numSliders && i < static_cast<int>(sliders.sliders.size()); ++i)
        notes.push_back(sliders.sliders[static_cast<std::size_t>(i)].frequency);
    return notes;
}
