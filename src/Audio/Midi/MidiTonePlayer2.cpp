/*
 * Turns successive tone lists into note and bend calls by comparing each new list with the one
 * held. The comparison is a merge, so both lists must be in ascending id order. Surviving and new
 * tones gather in m_merged, which then becomes the held list. Free channels form a linked list
 * through m_nextChannel, headed by m_freeHead.
 */
#include "Audio/Midi/MidiTonePlayer2.h"

#include "Audio/Midi/MidiOutDevice.h"

#include <algorithm>
#include <cstddef>

namespace {

// Each entry names the free channel after its index. Entry 8 holds 10, so channel 9, General
// MIDI's percussion channel counted from 0, is passed over; 16 marks the end.
constexpr std::array<int, 16> startChannels { 1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 11, 12, 13, 14, 15, 16 };
constexpr int lastChannel = 15;

} // namespace

MidiTonePlayer2::MidiTonePlayer2(MidiOutDevice* device)
    : m_device(device)
{
    resetChannels();
}

void MidiTonePlayer2::resetChannels()
{
    m_nextChannel = startChannels;
    m_freeHead = 1;
    m_sentProgram.fill(-1);
}

void MidiTonePlayer2::sendProgram(int channel, int program)
{
    m_device->programChange(channel, program & 0xff);
    m_sentProgram[static_cast<size_t>(channel)] = program;
}

void MidiTonePlayer2::setProgram(int program)
{
    m_program = program;
    if (!m_device)
        return;
    for (int channel = 1; channel <= 14; ++channel)
        sendProgram(channel, program);
}

void MidiTonePlayer2::setTones(const std::vector<ToneSelection>& tones)
{
    m_merged.clear();
    if (!m_device)
        return;
    std::size_t held = 0;
    std::size_t wanted = 0;
    while (held < m_tones.size() || wanted < tones.size()) {
        // With ids 1 and 3 held and 2 and 3 wanted, 1 is removed, 2 starts on the channel just
        // freed, and 3 is updated.
        if (wanted == tones.size() || (held < m_tones.size() && m_tones[held].id < tones[wanted].id)) {
            const ToneSelection& removed = m_tones[held++];
            m_device->noteOff(removed.channel, removed.midiNote());
            m_nextChannel[static_cast<size_t>(removed.channel)] = m_freeHead;
            m_freeHead = removed.channel;
        } else if (held == m_tones.size() || tones[wanted].id < m_tones[held].id) {
            startTone(tones[wanted++]);
        } else {
            ++held;
            updateTone(tones[wanted++]);
        }
    }
    m_tones.swap(m_merged);
}

void MidiTonePlayer2::startTone(const ToneSelection& tone)
{
    const int channel = m_freeHead;
    // A tone dropped here stays out of the held list, so the next setTones that still contains it
    // tries again.
    if (channel > lastChannel)
        return;
    // A repeated id is skipped before it can take a channel.
    if (!m_merged.empty() && m_merged.back().id == tone.id)
        return;
    m_freeHead = m_nextChannel[static_cast<size_t>(channel)];
    const int program = tone.kind == 1 && m_alternateProgram >= 0 ? m_alternateProgram : m_program;
    // Differs when, for example, the channel last served a tone with the alternate program.
    if (program >= 0 && program != m_sentProgram[static_cast<size_t>(channel)])
        sendProgram(channel, program);
    // Bent before the note-on, so that the note starts at its exact pitch.
    m_device->pitchBend(channel, tone.pitchBend());
    m_device->noteOn(channel, tone.midiNote(), velocityOf(m_velocity));
    ToneSelection started = tone;
    started.channel = channel;
    m_merged.push_back(started);
}

void MidiTonePlayer2::updateTone(const ToneSelection& tone)
{
    const auto held = std::find_if(
        m_tones.begin(), m_tones.end(), [&](const ToneSelection& t) { return t.id == tone.id; });
    if (held == m_tones.end())
        return;
    const int channel = held->channel;
    const int oldNote = held->midiNote();
    const int newNote = tone.midiNote();
    // While the note number stays the same, the bend alone moves the pitch, without a new attack.
    if (oldNote != newNote)
        m_device->noteOff(channel, oldNote);
    m_device->pitchBend(channel, tone.pitchBend());
    if (oldNote != newNote)
        m_device->noteOn(channel, newNote, velocityOf(m_velocity));
    *held = tone;
    // The copied tone carries the caller's channel value, so the one it really sounds on is put
    // back.
    held->channel = channel;
    if (m_merged.empty() || m_merged.back().id != tone.id)
        m_merged.push_back(*held);
}

void MidiTonePlayer2::stopAll(bool /*immediate*/)
{
    if (m_device) {
        for (int channel = 1; channel <= lastChannel; ++channel)
            m_device->allSoundOff(channel);
    }
    m_tones.clear();
    resetChannels();
}

void MidiTonePlayer2::retrigger(const ToneSelection& tone)
{
    if (!m_device)
        return;
    const auto held = std::find_if(
        m_tones.begin(), m_tones.end(), [&](const ToneSelection& t) { return t.id == tone.id; });
    if (held == m_tones.end())
        return;
    // Only the id of the argument matters; note and channel come from the held tone.
    m_device->noteOff(held->channel, held->midiNote());
    m_device->noteOn(held->channel, held->midiNote(), velocityOf(m_velocity));
}
