#pragma once

class MidiInstrumentCombo;

// The owner of a MidiInstrumentCombo: hears instrument changes and plays previews.
// Threads: main thread only.
class MidiInstrumentComboParent {
public:
    virtual ~MidiInstrumentComboParent() = default;
    virtual void onInstrumentChanged() = 0;
    virtual void stopInstrumentPreview(bool immediately) = 0;
    // isInstrument is false for the sine entry (program -1).
    virtual void previewInstrument(MidiInstrumentCombo* combo, bool isInstrument, int program) = 0;
};
