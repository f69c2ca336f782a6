/*
 * Connects the slider files to SliderData, for layouts and for MIDI import. An import gathers the
 * notes in a MidiNoteCollector, takes the latest note end as the end of the display range and
 * restores the collected snapshot into the sliders. Both entry points return an empty result when
 * the sliders are not a SliderData.
 */
#include "Guides/Sliders/Files/SliderDataFileSupport.h"

#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "AudioFiles/Store/NoteSliderSnapshot.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <algorithm>

namespace {

// The MIDI reader's notes collected as slider entries; the finished set is sorted and its
// overlapping notes merged.
class MidiNoteCollector : public NoteSliderSnapshot {
public:
    void reset(bool noteSliderKind) override { snapshot.reset(noteSliderKind); }
    void addSlider(float frequencyHz, float begin, float end) override
    {
        SliderSnapshotEntry entry;
        entry.frequency = frequencyHz;
        entry.begin = begin;
        entry.end = end;
        snapshot.addSlider(entry);
    }
    void finalize(bool noteSliderKind) override
    {
        snapshot.temporal = noteSliderKind;
        snapshot.mergeOverlappingNotes(false);
        // Counted after the merge, which can leave fewer entries.
        snapshot.numSliders = static_cast<uint32_t>(snapshot.entries.size());
    }

    SliderDataSnapshot snapshot { true };
};

} // namespace

SliderDataFileSupport& SliderDataFileSupport::instance()
{
    static SliderDataFileSupport support;
    return support;
}

std::unique_ptr<LoadableFromXML> SliderDataFileSupport::makeLayoutPart(NoteSliderPart& sliders)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return nullptr;
    return std::make_unique<SliderData::LayoutFileProxy>(*data);
}

std::optional<double> SliderDataFileSupport::importMidiFile(NoteSliderPart& sliders, const QString& path)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return std::nullopt;
    MidiNoteCollector notes;
    // The leading colons reach the free function, which the member of the same name hides. A
    // failed read returns before the sliders are touched.
    if (!::importMidiFile(notes, path))
        return std::nullopt;
    // Note ends of 2, 7.5 and 6 give 7.5; a file without notes gives 0.
    double end = 0.0;
    for (const SliderSnapshotEntry& entry : notes.snapshot.entries)
        end = std::max(end, double(entry.end));
    notes.snapshot.displayFrom = 0.0f;
    notes.snapshot.displayTo = float(end);
    data->setDisplayRange(0.0, end, nullptr, true);
    data->restoreSnapshot(notes.snapshot);
    return end;
}
