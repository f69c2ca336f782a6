#pragma once

#include "App/Tone/SliderToneFollower.h"
#include "Core/Xml/XmlElement.h"
#include "Engine/States/SoundRenderer.h"
#include "ToneGenerator/Recorder/ToneGeneratorInputRecorderMaker.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"

#include <memory>
#include <vector>

class AppEngine;
class WaveViewLoadListener;

// Joins the tone generator to the engine and the views for the rest of the run: one dispatcher of
// the sounding tones for the engine's players, MIDI input, the keyboard, the staff view and remote
// control, holding the program's tone selection; the note sliders that sound along with a playback
// on that dispatcher and follow the tones played; the live player as the generator's player over
// the engine's current generator
// settings; the generator as the "Sound Generator" recording input; and the reader of the note
// sliders that presets keep for "Use note sliders".
// Threads: main thread. Made once at start-up, after the engine's implementation; it outlives the
// windows, and at the program's end the engine too.
class ToneGeneratorSetup {
public:
    explicit ToneGeneratorSetup(AppEngine& engine);
    ~ToneGeneratorSetup();
    ToneGeneratorSetup(const ToneGeneratorSetup&) = delete;
    ToneGeneratorSetup& operator=(const ToneGeneratorSetup&) = delete;

    ToneDispatcher& dispatcher() { return m_dispatcher; }

    // The documents' renderer of generated sound: the current engine's generator preset at the
    // document's rate and channels, reporting to progress (may be null); null without an engine.
    static std::unique_ptr<SoundRenderer> makeSoundRenderer(
        int sampleRate, int channels, WaveViewLoadListener* progress);
    // The notes (Hz) of the note sliders stored in a preset's "CustomSteps", in slider order.
    static std::vector<float> readCustomSteps(const XmlElement& sliderPart);

private:
    AppEngine& m_engine;
    // The tones selected on the keyboard and those of the active document's note sliders.
    ToneSelectionLists m_selection;
    ToneDispatcher m_dispatcher;
    // After the dispatcher: it goes first.
    SliderToneFollower m_sliderTones { m_dispatcher };
    ToneGeneratorInputRecorderMaker m_recorderMaker;
};
