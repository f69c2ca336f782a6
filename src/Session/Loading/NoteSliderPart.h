#pragma once

#include "Audio/Midi/ToneSelection.h"
#include "AudioFiles/Formats/FileFormatData.h"
#include "Core/Xml/LoadableFromXML.h"

#include <functional>
#include <memory>
#include <vector>

class FrequencyFilterData;
class RulerData;

// The note sliders of a document as the document reads them from a file's embedded settings.
// The note-slider layer implements it. Main thread only.
class NoteSliderPart : public LoadableFromXML {
public:
    // Sliders bound to time ranges (note-sequence mode).
    virtual bool hasNoteSequence() const = 0;
    // The time of the last entry of the active list in seconds; 0 when it is empty. Comes from
    // the file: it may be any value, NaN and infinities included.
    virtual double lastActiveEntrySeconds() const = 0;
    // The channel set-up and video orientation stored for the file.
    virtual FileFormatData& fileFormat() = 0;
    // The frequency filter bands drawn over the sliders; null for sliders without them.
    virtual FrequencyFilterData* frequencyFilters() { return nullptr; }
    // The rulers of the frequency axis; null for sliders without them.
    virtual RulerData* frequencyRulers() { return nullptr; }
    // The frequency (Hz) of the focused slider, else of the first slider in use; 0 without one.
    virtual float activeSliderFrequency() const { return 0.0f; }
    // Every slider becomes selected.
    virtual void selectAll() { }
    // Whether the selected harmonics sound (and show as sounding).
    virtual void setPlaySelected(bool /*on*/) { }
    // The tones the sliders sound on a channel; false for a channel they do not sound on.
    virtual bool collectTones(int /*channel*/, std::vector<ToneSelection>& /*out*/) { return false; }
    // A new document's number of sliders in use (a mode without a count keeps its sliders).
    virtual void setSliderCount(int count) { (void)count; }
    // The document's time selection as its window shows it: its ends as columns of the window's
    // frequency view and as seconds ([0, 0] and columns 0 for none). Sliders that select by range
    // select those it holds.
    virtual void takeTimeSelection(int firstColumn, int lastColumn, double startSeconds, double endSeconds)
    {
        (void)firstColumn;
        (void)lastColumn;
        (void)startSeconds;
        (void)endSeconds;
    }
    // A copy of every field; null where the sliders cannot be copied.
    virtual std::unique_ptr<NoteSliderPart> clone() const { return nullptr; }
};

using NoteSliderPartMaker = std::function<std::unique_ptr<NoteSliderPart>()>;
