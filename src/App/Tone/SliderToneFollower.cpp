/*
 * Carries played tones over to the note sliders of the open document windows. A change on a
 * channel makes onTonesChanged collect the engine's windows and hand each one to follow, which
 * picks a slider and a frequency by one of two rules or leaves the window alone. The held tones
 * are read from the dispatcher, not from the change passed in.
 */
#include "App/Tone/SliderToneFollower.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"

namespace {

// The piano's channel and the channel the sliders sound on.
constexpr int kPianoChannel = 0;
constexpr int kSliderChannel = 1;

} // namespace

SliderToneFollower::SliderToneFollower(ToneDispatcher& dispatcher)
    : ToneSelectionView(&dispatcher, nullptr)
{
}

float SliderToneFollower::singleTone(int channel) const
{
    const std::vector<ToneSelection> tones = dispatcher()->selection(channel);
    return tones.size() == 1 ? tones.front().frequency : 0.0f;
}

void SliderToneFollower::onTonesChanged(ToneSelectionLists*, int channel, int)
{
    AppEngine* engine = AppEngine::current();
    AppEngineImplementation* implementation = engine ? engine->implementation() : nullptr;
    if (!implementation || !engine->isIdle())
        return;
    // A window may close while it follows (its view redraws): the list is walked as it was.
    std::vector<SessionHandle*> windows;
    for (const auto& session : implementation->sessions()) {
        if (auto* window = dynamic_cast<SessionHandle*>(session.get()))
            windows.push_back(window);
    }
    for (SessionHandle* window : windows)
        follow(*window, channel);
}

void SliderToneFollower::follow(SessionHandle& window, int channel)
{
    AppEngine& engine = window.document().engine();
    auto* sliders = dynamic_cast<SliderData*>(window.document().sliders());
    if (!sliders)
        return;
    const Options::KalventGraphOptions& options = engine.getOptions();
    SliderLine* target = nullptr;
    float frequency = 0.0f;
    // Requiring exactly one piano tone keeps the frequency from being the 0 that singleTone
    // returns for silence or a chord. If any part of this condition fails, the second rule is
    // still tried.
    if (engine.getActiveSession() == &window && channel == kPianoChannel && options.pianoSetsActiveSlider
        && sliders->numSliders > 0 && dispatcher()->selection(kPianoChannel).size() == 1) {
        target = sliders->focusedSlider() ? sliders->focusedSlider() : sliders->sliderAt(0);
        frequency = singleTone(kPianoChannel);
    } else if (options.remoteControlSingleSlider && window.viewData().activationFlag
        && sliders->numSliders == 1) {
        const float piano = singleTone(kPianoChannel);
        const float slider = singleTone(kSliderChannel);
        // Zero means no single tone, so it must not win as the lower one. Piano 440 and slider 220
        // give 220; piano 0 and slider 330 give 330; piano 440 and slider 0 give 440. With both 0
        // the target stays null.
        frequency = piano == 0.0f || (slider > 0.0f && slider < piano) ? slider : piano;
        target = frequency > 0.0f ? sliders->sliderAt(0) : nullptr;
    }
    if (!target)
        return;
    sliders->setFundamental(target, false, frequency);
    sliders->changed = true;
    if (MainView* view = window.viewListener())
        view->requestRedraw();
    // Sent after the slider is set, so listeners find the new frequency, and sent even when the
    // window has no view to redraw.
    engine.notifySlidersChanged();
}
