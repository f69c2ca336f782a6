#pragma once

#include "Audio/Midi/ToneSelection.h"
#include "Engine/Tone/ToneDispatcherObserver.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "ToneGenerator/Selection/ToneSelectionLists.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

class TonePlayer;

// The engine's one hub of sounding tones: the current owner of the selection,
// what sounds on each of the four channels, the player of each channel, the
// registered views (told of every change in registration order, the view that
// caused it skipped) and the engine as observer. While the selection sounds,
// the sounding lists follow the owner's lists; otherwise tones sound while
// held (addTone, removeTone).
//
// To the engine it is the ToneSelectionOwner that MIDI input and the players
// reach; to the keyboard, staff and remote control it is their ToneSelectionHost.
//
// Threads: every operation runs on the main thread (MIDI input is queued there
// by the engine). selection, selectedTones and focusNote may also be called on
// the render thread: list changes and those copies take the dispatcher's lock,
// which is never held while players, views or the observer are called.
// Nothing passed in is owned.
class ToneDispatcher : public ToneSelectionOwner, public ToneSelectionHost {
public:
    using Observer = ToneDispatcherObserver;
    using ToneList = std::vector<ToneSelection>;
    static constexpr int kChannelCount = ToneSelectionLists::kChannelCount;
    static constexpr int kAllChannels = 5;
    // The channel of marked-note notifications.
    static constexpr int kMarkedNoteChannel = 3;
    enum Change { SelectionChanged = 0, ToneAdded = 1, ToneRemoved = 2 };

    ToneDispatcher();
    ~ToneDispatcher() override;
    ToneDispatcher(const ToneDispatcher&) = delete;
    ToneDispatcher& operator=(const ToneDispatcher&) = delete;

    void addTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify);
    void removeTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify) override;
    // Adds the tone to or removes it from the current owner's list.
    void setSelected(MidiInputSource* sender, int channel, const ToneSelection& tone, bool select);
    // The owner's list of the channel was replaced: offered to the views, then sounded.
    void applySelection(MidiInputSource* sender, int channel, ToneSelectionLists* owner);
    void playSelection() override;
    void stopAll(bool immediate);
    void stopChannel(int channel, bool notify);
    void replayChannels(MidiInputSource* sender, int change);
    void clearSelection(bool notify);
    void notifySources(MidiInputSource* sender, int channel, int change);
    void notifyAll(int change);

    // The sounding list, or an empty one for an owner that is not current.
    const ToneList& tones(const ToneSelectionLists* owner, int channel) const;
    void setOwner(ToneSelectionLists* owner);
    void releaseOwner(ToneSelectionLists* owner);
    ToneSelectionLists* owner() const { return m_owner; }
    bool selectionSounds() const { return m_selectionSounds; }
    // The channel's focus tone: the tone last added to it (the empty tone before any).
    ToneSelection focusTone(int channel) const;

    void setMarkedNote(int note);
    int markedNote() const { return m_markedNote.load(); }

    void setPlayer(int channel, TonePlayer* player);
    void clearPlayers();
    void setObserver(Observer* observer) { m_observer = observer; }

    void addSource(MidiInputSource* source);
    void removeSource(MidiInputSource* source);

    // Erases the run of entries with the id; whether one was there.
    static bool eraseById(ToneList& list, int id);

    // ToneSelectionOwner: the engine's side.
    void stopAllTones(bool immediate) override { stopAll(immediate); }
    void setChannelPlayer(int channel, TonePlayer* player) override { setPlayer(channel, player); }
    TonePlayer* channelPlayer(int channel) const override;
    void clearChannelPlayers() override { clearPlayers(); }
    void setNoteTone(int channel, int note, bool notify) override;
    void removeNoteTone(int channel, int note, bool notify) override;
    // The current owner's list of the channel becomes the tones, sorted and each id once; the
    // sources are told.
    void setSelectedTones(int channel, const std::vector<ToneSelection>& tones) override;
    void resetSelection() override { clearSelection(true); }

    // ToneSelectionHost: the views' side.
    void addToneSource(MidiInputSource* source) override { addSource(source); }
    void removeToneSource(MidiInputSource* source) override { removeSource(source); }
    std::vector<ToneSelection> selection(int channel) const override;
    std::vector<ToneSelection> selectedTones() const override;
    void setTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify) override
    {
        addTone(sender, channel, tone, notify);
    }
    void setToneSelected(
        MidiInputSource* sender, int channel, const ToneSelection& tone, bool selected, bool exclusive) override;
    int focusNote() const override { return markedNote(); }

private:
    static bool validChannel(int channel) { return channel >= 0 && channel < kChannelCount; }
    void play(int channel);
    void tell(MidiInputSource* skipped, int channel, int change);

    ToneSelectionLists* m_owner = nullptr;
    std::array<ToneList, kChannelCount> m_sounding;
    bool m_selectionSounds = false;
    std::vector<MidiInputSource*> m_sources;
    std::array<TonePlayer*, kChannelCount> m_players {};
    Observer* m_observer = nullptr;
    std::array<ToneSelection, kChannelCount> m_focus {};
    std::optional<int> m_adding; // the id an addTone call is adding
    std::atomic<int> m_markedNote { 0 };
    mutable std::mutex m_mutex;
};
