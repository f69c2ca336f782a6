#pragma once

// What the staff view and the keyboard need of the holder of the tone selection: the tone lists
// of the channels, starting, stopping and selecting tones, the focus note, and the list of tone
// sources told when the tones change. The tone-selection layer implements it; tests use doubles.
//
// Threads: setTone, removeTone and setToneSelected run on the main thread; selection and
// focusNote may be called on the render thread and return copies taken under the holder's lock.

#include "Audio/Midi/ToneSelection.h"

#include <vector>

// A view that shows sounding tones; told on the thread that changed them.
class MidiInputSource {
public:
    virtual ~MidiInputSource() = default;
    virtual void onTonesChanged() = 0;
};

class ToneSelectionHost {
public:
    virtual ~ToneSelectionHost() = default;

    virtual void addToneSource(MidiInputSource* source) = 0;
    virtual void removeToneSource(MidiInputSource* source) = 0;
    // A copy of the channel's tones, sorted by identifier.
    virtual std::vector<ToneSelection> selection(int channel) const = 0;
    // The selected tones of the document (its first tone list).
    virtual std::vector<ToneSelection> selectedTones() const = 0;
    virtual void setTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify) = 0;
    virtual void removeTone(MidiInputSource* sender, int channel, const ToneSelection& tone, bool notify) = 0;
    virtual void setToneSelected(
        MidiInputSource* sender, int channel, const ToneSelection& tone, bool selected, bool exclusive)
        = 0;
    // The focus note index (0 for none), read atomically.
    virtual int focusNote() const = 0;
};
