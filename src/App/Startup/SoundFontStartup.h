#pragma once

#include "Audio/Midi/FluidSynthHandles.h"
#include "Audio/Midi/SoundFontFiles.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>

// Looks for the General MIDI sound font once the first picture is up: the first check of a file
// hashes all of its 140 MB, so the search runs on a pool thread. When the software synthesizer
// plays MIDI (a synthesizer rate above 0), the same thread loads a good file into a synthesizer
// too (PreparedSynth), which is offered while the callback runs. Back on the main thread the
// location is applied and the callback runs (it opens the MIDI devices, which take the offered
// synthesizer, and, without a good file, starts the download); an offer not taken then goes.
// Threads: made, started and destroyed on the main thread; the search and the load run on a pool
// thread.
class SoundFontStartup : public QObject {
public:
    SoundFontStartup(double synthRate, std::function<void()> whenLocated);
    // Waits for a search under way: it writes the platform settings and the log.
    ~SoundFontStartup() override;

    void start();

private:
    struct Found {
        SoundFontLocation location;
        FluidSynthHandles synth;
    };

    double m_synthRate;
    QFutureWatcher<Found> m_search;
    std::function<void()> m_whenLocated;
    // The search's synthesizer went to the offer (or there was none to hand on).
    bool m_delivered = false;
};
