/*
 * Passes the tones a SliderPlayback asks for on to the engine's tone dispatcher. The factory
 * decides whether a playback gets a companion at all; after that the ticks go to m_playback, which
 * calls back through the private tone target methods.
 */
#include "App/Views/Sliders/DocumentSliderPlayback.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"

std::unique_ptr<PlaybackCompanion> DocumentSliderPlayback::make(FileSession& session, ToneDispatcher& tones)
{
    auto* window = dynamic_cast<SessionHandle*>(&session);
    // The cast gives null both for a document without sliders and for slider data of another type.
    auto* sliders = window ? dynamic_cast<SliderData*>(window->document().sliders()) : nullptr;
    if (!sliders || !sliders->options.playbackPlay)
        return nullptr;
    return std::make_unique<DocumentSliderPlayback>(*sliders, tones);
}

// m_playback takes this object as its target while it is still being built; m_tones is declared
// earlier and so is already bound.
DocumentSliderPlayback::DocumentSliderPlayback(SliderData& sliders, ToneDispatcher& tones)
    : m_tones(tones)
    , m_playback(*this, sliders)
{
}

void DocumentSliderPlayback::setTone(int channel, const ToneSelection& tone, bool notify)
{
    m_tones.addTone(nullptr, channel, tone, notify);
}

void DocumentSliderPlayback::removeTone(int channel, const ToneSelection& tone, bool notify)
{
    m_tones.removeTone(nullptr, channel, tone, notify);
}

void DocumentSliderPlayback::clearChannel(int channel, bool notify)
{
    m_tones.stopChannel(channel, notify);
}
