#pragma once

#include "Guides/Piano/ToneSelectionHost.h"

#include <vector>

class ToneDispatcher;
class ToneSelectionLists;

// A view that shows or edits selected and sounding tones and wants to know
// which owner, channel and change a notification is about. It registers with
// the dispatcher when constructed and unregisters when destroyed, which must
// happen before its owner is destroyed.
// Threads: main thread only.
class ToneSelectionView : public MidiInputSource {
public:
    ToneSelectionView(ToneDispatcher* dispatcher, ToneSelectionLists* owner);
    ~ToneSelectionView() override;
    ToneSelectionView(const ToneSelectionView&) = delete;
    ToneSelectionView& operator=(const ToneSelectionView&) = delete;

    // Offered a replaced selection list of a channel; true ends the offer.
    virtual bool applySelection(int channel, const std::vector<ToneSelection>& list, ToneSelectionLists* owner);
    // Channel 5 stands for all channels; change 0 selection, 1 added, 2 removed.
    virtual void onTonesChanged(ToneSelectionLists* owner, int channel, int change) = 0;
    // The dispatcher tells this view through the overload above.
    void onTonesChanged() final;

    ToneDispatcher* dispatcher() const { return m_dispatcher; }
    ToneSelectionLists* owner() const { return m_owner; }

private:
    ToneDispatcher* m_dispatcher;
    ToneSelectionLists* m_owner;
};
