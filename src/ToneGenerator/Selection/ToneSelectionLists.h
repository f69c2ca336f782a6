#pragma once

#include "Audio/Midi/ToneSelection.h"

#include <array>
#include <vector>

class ToneDispatcher;

// The tones that a document (or the generator's fundamental page) has
// selected: one list per channel, each sorted by id with each id once.
// Threads: main thread; the dispatcher changes the lists under its own lock.
class ToneSelectionLists {
public:
    static constexpr int kChannelCount = 4;

    virtual ~ToneSelectionLists();

    // Makes this the dispatcher's current owner; true.
    virtual bool activate(ToneDispatcher& dispatcher);

    std::array<std::vector<ToneSelection>, kChannelCount> lists;
};
