/*
 * Compares the new tone list with the one last applied and sends just the differences to channel
 * 0. setTones walks both lists in id order, and m_tones then holds the new state for the next
 * call. stopAll empties that state, so a following setTones strikes its tones afresh, while
 * retrigger leaves it alone. Without a device, none of these calls changes m_tones.
 */
#include "Audio/Midi/PianoMidiPlayer.h"

#include "Audio/Midi/MidiOutDevice.h"

#include <cstddef>

PianoMidiPlayer::PianoMidiPlayer(MidiOutDevice* device)
    : m_device(device)
{
}

void PianoMidiPlayer::setProgram(int program)
{
    if (m_device)
        m_device->programChange(0, program & 0xff);
}

void PianoMidiPlayer::setTones(const std::vector<ToneSelection>& tones)
{
    m_merged.clear();
    if (!m_device)
        return;
    const int velocity = velocityOf(m_velocity);
    // Of neighbouring tones with one id the first is stored, so m_tones keeps each id once.
    auto keep = [this](const ToneSelection& tone) {
        if (m_merged.empty() || m_merged.back().id != tone.id)
            m_merged.push_back(tone);
    };
    std::size_t held = 0;
    std::size_t wanted = 0;
    // A merge that relies on both lists being sorted by id: with 1 and 4 held and 2 and 4 wanted,
    // 1 is released, 2 is struck, and 4 is compared by note and bend.
    while (held < m_tones.size() || wanted < tones.size()) {
        if (wanted == tones.size() || (held < m_tones.size() && m_tones[held].id < tones[wanted].id)) {
            m_device->noteOff(0, m_tones[held++].midiNote());
        } else if (held == m_tones.size() || tones[wanted].id < m_tones[held].id) {
            strike(tones[wanted], velocity);
            keep(tones[wanted++]);
        } else {
            // A tone moved to another note would otherwise leave its old note hanging.
            const ToneSelection& before = m_tones[held++];
            const ToneSelection& after = tones[wanted];
            if (before.midiNote() != after.midiNote()) {
                m_device->noteOff(0, before.midiNote());
                strike(after, velocity);
            } else if (before.pitchBend() != after.pitchBend()) {
                m_device->pitchBend(0, after.pitchBend());
            }
            keep(tones[wanted++]);
        }
    }
    // Swapping keeps the storage of both vectors for reuse; the old list is cleared at the next
    // call.
    m_tones.swap(m_merged);
}

void PianoMidiPlayer::stopAll(bool /*immediate*/)
{
    if (!m_device)
        return;
    m_device->allSoundOff(0);
    m_tones.clear();
}

void PianoMidiPlayer::retrigger(const ToneSelection& tone)
{
    if (!m_device)
        return;
    m_device->noteOff(0, tone.midiNote());
    strike(tone, velocityOf(m_velocity));
}

void PianoMidiPlayer::strike(const ToneSelection& tone, int velocity)
{
    m_device->pitchBend(0, tone.pitchBend());
    m_device->noteOn(0, tone.midiNote(), velocity);
}
