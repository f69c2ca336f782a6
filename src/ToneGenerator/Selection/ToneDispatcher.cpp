/*
 * Keeps the tones sounding on each channel and passes changes on to the channel's player and the
 * registered sources. A change is made to a list under the lock, then play hands the whole list to
 * the player and tell informs the sources, both without the lock. The owner's lists hold what is
 * selected, m_sounding what is heard, and m_selectionSounds decides whether selecting a tone also
 * sounds it. The lists are searched by bisection, so they must stay sorted by id.
 */
#include "ToneGenerator/Selection/ToneDispatcher.h"

#include "Audio/Midi/TonePlayer.h"
#include "ToneGenerator/Selection/ToneSelectionView.h"

#include <algorithm>

namespace {

using ToneList = ToneDispatcher::ToneList;

// Finds the first entry whose id is not less than the given one, which is also where a new tone of
// that id belongs.
ToneList::iterator lowerBound(ToneList& list, int id)
{
    return std::lower_bound(
        list.begin(), list.end(), id, [](const ToneSelection& tone, int key) { return tone.id < key; });
}

bool containsId(const ToneList& list, int id)
{
    // The cast only lets the one search helper serve const lists; nothing is written through it.
    auto& mutableList = const_cast<ToneList&>(list);
    const auto it = lowerBound(mutableList, id);
    return it != mutableList.end() && it->id == id;
}

// Inserts at the sorted place; false when the id is there already.
bool insertSorted(ToneList& list, const ToneSelection& tone)
{
    const auto it = lowerBound(list, tone.id);
    if (it != list.end() && it->id == tone.id)
        return false;
    list.insert(it, tone);
    return true;
}

const ToneList& emptyList()
{
    // A static object, so that tones can return a reference that outlives the call.
    static const ToneList empty;
    return empty;
}

} // namespace

ToneDispatcher::ToneDispatcher() = default;
ToneDispatcher::~ToneDispatcher() = default;

bool ToneDispatcher::eraseById(ToneList& list, int id)
{
    const auto first = lowerBound(list, id);
    auto last = first;
    while (last != list.end() && last->id == id)
        ++last;
    if (first == last)
        return false;
    list.erase(first, last);
    return true;
}

// The channel must be valid here, as it indexes the arrays unchecked.
void ToneDispatcher::play(int channel)
{
    if (TonePlayer* player = m_players[size_t(channel)])
        player->setTones(m_sounding[size_t(channel)]);
}

void ToneDispatcher::tell(MidiInputSource* skipped, int channel, int change)
{
    // A view may unregister (or another register) while it is told.
    const std::vector<MidiInputSource*> sources = m_sources;
    for (MidiInputSource* source : sources) {
        // The copy fixes who is visited, and the search in the live list leaves out a source
        // removed by an earlier callback. A source added meanwhile is not told of this change.
        if (source == skipped || std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
            continue;
        // Selection views learn the owner, channel and kind of change; other sources only that
        // something changed.
        if (auto* view = dynamic_cast<ToneSelectionView*>(source))
            view->onTonesChanged(m_owner, channel, change);
        else
            source->onTonesChanged();
    }
}

void ToneDispatcher::addTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify)
{
    // An empty m_adding equals no id, so this stops only a nested call that adds the tone already
    // being added.
    if (!validChannel(channel) || m_adding == tone.id)
        return;
    if (m_observer)
        m_observer->onToneAdding(channel);
    // Only the outermost call owns the slot. A nested call for another id goes ahead but leaves
    // the slot alone, and the destructor frees it on every exit, including an exception.
    struct Guard {
        std::optional<int>& slot;
        bool owns;
        ~Guard()
        {
            if (owns)
                slot.reset();
        }
    } guard { m_adding, !m_adding.has_value() };
    if (guard.owns)
        m_adding = tone.id;

    bool inserted = false;
    {
        const std::lock_guard lock(m_mutex);
        inserted = insertSorted(m_sounding[size_t(channel)], tone);
    }
    // The focus moves only for a newly inserted tone; a retrigger leaves it where it was.
    if (inserted)
        m_focus[size_t(channel)] = tone;
    // The tone already sounds, so the player strikes it again and no source is told, whatever
    // notify says.
    if (!inserted) {
        if (TonePlayer* player = m_players[size_t(channel)])
            player->retrigger(tone);
        return;
    }
    if (notify) {
        play(channel);
        tell(sender, channel, ToneAdded);
    }
}

void ToneDispatcher::removeTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify)
{
    if (!validChannel(channel))
        return;
    // While the selection sounds, a tone still selected keeps sounding. setSelected gets past this
    // check because it erases the tone from the owner's list first.
    if (m_selectionSounds && m_owner && containsId(m_owner->lists[size_t(channel)], tone.id))
        return;
    bool empty = false;
    {
        const std::lock_guard lock(m_mutex);
        ToneList& list = m_sounding[size_t(channel)];
        if (!eraseById(list, tone.id))
            return;
        // Noted under the lock, so the observer hears how this removal left the list even if a
        // callback changes it before then.
        empty = list.empty();
    }
    if (notify) {
        play(channel);
        tell(sender, channel, ToneRemoved);
    }
    // The observer is told even when notify is false, but not when the tone was not sounding.
    if (m_observer)
        m_observer->onToneRemoved(channel, empty);
}

void ToneDispatcher::setSelected(MidiInputSource* sender, int channel, const ToneSelection& tone, bool select)
{
    if (!m_owner || !validChannel(channel))
        return;
    ToneList& list = m_owner->lists[size_t(channel)];
    bool changed = false;
    {
        const std::lock_guard lock(m_mutex);
        changed = select ? insertSorted(list, tone) : eraseById(list, tone.id);
    }
    if (!changed)
        return;
    // addTone and removeTone do their own playing and telling, so returning here avoids a second
    // notification.
    if (m_selectionSounds) {
        if (select)
            addTone(sender, channel, tone, true);
        else
            removeTone(sender, channel, tone, true);
        return;
    }
    tell(sender, channel, SelectionChanged);
}

void ToneDispatcher::setToneSelected(
    MidiInputSource* sender, int channel, const ToneSelection& tone, bool selected, bool exclusive)
{
    if (exclusive && selected && m_owner && validChannel(channel)) {
        // A copy, because setSelected erases from the owner's list during the loop. With ids 3, 5
        // and 8 selected, choosing 5 exclusively removes 3 and 8 and leaves 5 untouched.
        const ToneList others = m_owner->lists[size_t(channel)];
        for (const ToneSelection& other : others) {
            if (other.id != tone.id)
                setSelected(sender, channel, other, false);
        }
    }
    setSelected(sender, channel, tone, selected);
}

void ToneDispatcher::applySelection(MidiInputSource* sender, int channel, ToneSelectionLists* owner)
{
    if (!owner || owner != m_owner || !validChannel(channel))
        return;
    const ToneList& list = owner->lists[size_t(channel)];
    const std::vector<MidiInputSource*> sources = m_sources;
    for (MidiInputSource* source : sources) {
        auto* view = dynamic_cast<ToneSelectionView*>(source);
        // Views are asked in registration order until one returns true.
        if (view && view->applySelection(channel, list, owner))
            break;
    }
    {
        const std::lock_guard lock(m_mutex);
        // Copied after the views were asked, so changes they made to the list are heard too.
        m_sounding[size_t(channel)] = owner->lists[size_t(channel)];
    }
    play(channel);
    tell(sender, channel, SelectionChanged);
}

void ToneDispatcher::setSelectedTones(int channel, const std::vector<ToneSelection>& tones)
{
    if (!m_owner || !validChannel(channel))
        return;
    ToneList sorted;
    // Inserting one by one sorts the tones and keeps the first of equal ids: 7, 3, 7 becomes 3, 7.
    for (const ToneSelection& tone : tones)
        insertSorted(sorted, tone);
    {
        const std::lock_guard lock(m_mutex);
        m_owner->lists[size_t(channel)] = std::move(sorted);
    }
    tell(nullptr, channel, SelectionChanged);
}

void ToneDispatcher::playSelection()
{
    if (!m_owner)
        return;
    // From here on selecting or deselecting a tone also starts or stops it, until stopAll clears
    // the flag.
    m_selectionSounds = true;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        {
            const std::lock_guard lock(m_mutex);
            m_sounding[size_t(channel)] = m_owner->lists[size_t(channel)];
        }
        play(channel);
    }
    tell(nullptr, kAllChannels, SelectionChanged);
}

void ToneDispatcher::stopAll(bool immediate)
{
    // Cleared first, so sources told below already see that the selection no longer sounds. The
    // owner's lists are kept.
    m_selectionSounds = false;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        {
            const std::lock_guard lock(m_mutex);
            m_sounding[size_t(channel)].clear();
        }
        if (TonePlayer* player = m_players[size_t(channel)])
            player->stopAll(immediate);
    }
    tell(nullptr, kAllChannels, SelectionChanged);
}

void ToneDispatcher::stopChannel(int channel, bool notify)
{
    if (!validChannel(channel))
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_sounding[size_t(channel)].clear();
    }
    if (TonePlayer* player = m_players[size_t(channel)])
        player->stopAll(true);
    if (notify)
        tell(nullptr, kAllChannels, SelectionChanged);
}

void ToneDispatcher::replayChannels(MidiInputSource* sender, int change)
{
    // Only channels 0 and 1 are sent to their players again, though the sources are told of all
    // channels.
    play(0);
    play(1);
    tell(sender, kAllChannels, change);
}

void ToneDispatcher::clearSelection(bool notify)
{
    if (!m_owner)
        return;
    {
        const std::lock_guard lock(m_mutex);
        for (ToneList& list : m_owner->lists)
            list.clear();
    }
    if (notify)
        tell(nullptr, kAllChannels, SelectionChanged);
}

void ToneDispatcher::notifySources(MidiInputSource* sender, int channel, int change)
{
    tell(sender, channel, change);
}

void ToneDispatcher::notifyAll(int change)
{
    tell(nullptr, kAllChannels, change);
}

const ToneList& ToneDispatcher::tones(const ToneSelectionLists* owner, int channel) const
{
    // A null owner skips the ownership test and gets the sounding list. The result refers to the
    // live list and is read without the lock; selection returns a locked copy instead.
    if (!validChannel(channel) || (owner && owner != m_owner))
        return emptyList();
    return m_sounding[size_t(channel)];
}

void ToneDispatcher::setOwner(ToneSelectionLists* owner)
{
    {
        // The lock must end before the calls below, which take the same non-recursive mutex.
        const std::lock_guard lock(m_mutex);
        m_owner = owner;
    }
    if (m_selectionSounds)
        playSelection();
    else
        stopAll(false);
}

void ToneDispatcher::releaseOwner(ToneSelectionLists* owner)
{
    const std::lock_guard lock(m_mutex);
    // A former owner that releases itself late must not detach its successor.
    if (m_owner == owner)
        m_owner = nullptr;
}

void ToneDispatcher::setMarkedNote(int note)
{
    // exchange returns the previous note, so setting the same note again tells nobody.
    if (m_markedNote.exchange(note) != note)
        tell(nullptr, kMarkedNoteChannel, SelectionChanged);
}

void ToneDispatcher::setPlayer(int channel, TonePlayer* player)
{
    // Null detaches the player; the channel's list is still kept, but nothing plays it.
    if (validChannel(channel))
        m_players[size_t(channel)] = player;
}

void ToneDispatcher::clearPlayers()
{
    m_players.fill(nullptr);
}

ToneSelection ToneDispatcher::focusTone(int channel) const
{
    return validChannel(channel) ? m_focus[size_t(channel)] : ToneSelection();
}

TonePlayer* ToneDispatcher::channelPlayer(int channel) const
{
    return validChannel(channel) ? m_players[size_t(channel)] : nullptr;
}

void ToneDispatcher::addSource(MidiInputSource* source)
{
    // Each source is held once, so registering twice does not bring double notifications.
    if (source && std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void ToneDispatcher::removeSource(MidiInputSource* source)
{
    const auto it = std::find(m_sources.begin(), m_sources.end(), source);
    if (it != m_sources.end())
        m_sources.erase(it);
}

void ToneDispatcher::setNoteTone(int channel, int note, bool notify)
{
    // removeNoteTone clamps in the same way, so a note out of range is added and removed under the
    // same id: -5 becomes 0 in both.
    const int clamped = std::clamp(note, 0, ToneSelection::kMaxNote);
    addTone(nullptr, channel, ToneSelection::fromNote(clamped, clamped), notify);
}

void ToneDispatcher::removeNoteTone(int channel, int note, bool notify)
{
    const int clamped = std::clamp(note, 0, ToneSelection::kMaxNote);
    removeTone(nullptr, channel, ToneSelection::fromNote(clamped, clamped), notify);
}

std::vector<ToneSelection> ToneDispatcher::selection(int channel) const
{
    if (!validChannel(channel))
        return {};
    const std::lock_guard lock(m_mutex);
    // The returned copy is complete before the guard unlocks.
    return m_sounding[size_t(channel)];
}

std::vector<ToneSelection> ToneDispatcher::selectedTones() const
{
    const std::lock_guard lock(m_mutex);
    // Reads channel 0 of the owner's selection, not what sounds; without an owner it is empty.
    return m_owner ? m_owner->lists[0] : std::vector<ToneSelection>();
}
