#pragma once

#include "Session/Sliders/SliderFileSupport.h"

// The documents' slider files over SliderData: its layout-file part and the MIDI import into a
// snapshot that the sliders restore. Sliders of another kind get no part and no import.
// Threads: main thread only. One instance for the program.
class SliderDataFileSupport : public SliderFileSupport {
public:
    static SliderDataFileSupport& instance();

    std::unique_ptr<LoadableFromXML> makeLayoutPart(NoteSliderPart& sliders) override;
    std::optional<double> importMidiFile(NoteSliderPart& sliders, const QString& path) override;
};
