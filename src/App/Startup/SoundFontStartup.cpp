/*
 * Runs the search on a pool thread and hands its result over through a future watcher. start()
 * produces a Found, the finished handler applies and offers it, and the destructor releases a
 * synthesizer that was not handed over.
 */
#include "App/Startup/SoundFontStartup.h"

#include "Audio/Midi/PreparedSynth.h"

#include <QtConcurrent/QtConcurrentRun>

SoundFontStartup::SoundFontStartup(double synthRate, std::function<void()> whenLocated)
    : m_synthRate(synthRate)
    , m_whenLocated(std::move(whenLocated))
{
    connect(&m_search, &QFutureWatcher<Found>::finished, this, [this] {
        const Found found = m_search.result();
        m_delivered = true;
        applySoundFontLocation(found.location);
        PreparedSynth::offer(found.location.path, m_synthRate, found.synth);
        if (m_whenLocated)
            m_whenLocated();
        PreparedSynth::discard();
    });
}

SoundFontStartup::~SoundFontStartup()
{
    // The finished handler needs the event loop, so a search may be complete while m_delivered is
    // still false; its synthesizer is then released here.
    m_search.waitForFinished();
    if (!m_delivered && m_search.future().isValid() && m_search.future().resultCount() > 0) {
        FluidSynthHandles synth = m_search.result().synth;
        PreparedSynth::release(synth);
    }
}

void SoundFontStartup::start()
{
    m_search.setFuture(QtConcurrent::run([rate = m_synthRate] {
        Found found { findSoundFont(), {} };
        if (rate > 0.0 && found.location.verified)
            found.synth = PreparedSynth::load(found.location.path, rate);
        return found;
    }));
}
